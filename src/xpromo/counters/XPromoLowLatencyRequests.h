#pragma once

#include "backend/requests/ServiceRequests.h"
#include "platform/data/Value.h"

#include <functional>
#include <string>

namespace xpromo {

/// Sends the three calls of the low-latency counter service ("read", "creative-read", "write", each a PUT of
/// a JSON body) and the predicted-bid request, which goes through the backend client. Each call carries its
/// own callbacks; several may be out at once.
class XPromoLowLatencyRequests {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr int PORT = 743;

    /// The service's base address, "https://host:743/", from the live or the test host of the device
    /// settings; empty without hosts, when nothing is sent and every call fails.
    static std::string BaseUrl(bool live);
    /// The read or the write address of the environment in force.
    static std::string GetRequestEnvironmentURL(bool read);
    static std::string GetCreativeReadURL();

    /// `success` gets the answer's text; `error` a text naming the failure, the answer, the address and the
    /// body, for transport failures and error statuses alike.
    static void SendXPromoReadRequest(const eng::Table& payload, TextCallback success, TextCallback error);
    static void SendCreativeReadRequest(const eng::Table& payload, TextCallback success, TextCallback error);
    static void SendXPromoWriteRequest(const eng::Table& payload, TextCallback success, TextCallback error);
    /// POST "xpromo/predict" through the backend queue, forced and not kept on disk.
    static void SendXPromoPredictRequest(const eng::Table& payload, backend::AnswerCallback success,
                                         std::function<void()> error);

private:
    static void SendRequest(const std::string& address, const std::string& method, const eng::Table& body,
                            TextCallback success, TextCallback error);
};

}  // namespace xpromo
