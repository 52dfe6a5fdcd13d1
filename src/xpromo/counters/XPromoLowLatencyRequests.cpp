/*
 * Builds the counter service's addresses and sends its calls, all through SendRequest, while the
 * predicted-bid request takes the backend client instead. The environment is looked up again for
 * each address, so a call follows the server in force when it is made. No state is kept between
 * calls; what an answer needs travels in its callback.
 */
#include "xpromo/counters/XPromoLowLatencyRequests.h"

#include "core/facade/ServerAccess.h"
#include "platform/data/Json.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"

namespace xpromo {

using core::Zudorova;

std::string XPromoLowLatencyRequests::BaseUrl(bool live) {
    const auto& hosts = eng::DeviceConfig::Current().hosts;
    if (!hosts) return {};
    const std::string& host = live ? hosts->countersLive : hosts->countersTest;
    return host.empty() ? std::string() : "https://" + host + ":" + std::to_string(PORT) + "/";
}

namespace {
// Without a server object the test host is chosen, so nothing reaches the live counters before the
// environment is known.
std::string Base() {
    auto* server = Zudorova::Server();
    return XPromoLowLatencyRequests::BaseUrl(server && server->GetIsLiveEnvironment());
}
}  // namespace

std::string XPromoLowLatencyRequests::GetRequestEnvironmentURL(bool read) {
    std::string base = Base();
    return base.empty() ? base : base + (read ? "read" : "write");
}

std::string XPromoLowLatencyRequests::GetCreativeReadURL() {
    std::string base = Base();
    return base.empty() ? base : base + "creative-read";
}

void XPromoLowLatencyRequests::SendXPromoReadRequest(const eng::Table& payload, TextCallback success,
                                                     TextCallback error) {
    SendRequest(GetRequestEnvironmentURL(true), "PUT", payload, std::move(success), std::move(error));
}

void XPromoLowLatencyRequests::SendCreativeReadRequest(const eng::Table& payload, TextCallback success,
                                                       TextCallback error) {
    SendRequest(GetCreativeReadURL(), "PUT", payload, std::move(success), std::move(error));
}

void XPromoLowLatencyRequests::SendXPromoWriteRequest(const eng::Table& payload, TextCallback success,
                                                      TextCallback error) {
    SendRequest(GetRequestEnvironmentURL(false), "PUT", payload, std::move(success), std::move(error));
}

// `error` is called without a check for being empty, unlike the text callbacks in SendRequest, so
// callers must pass a real function.
void XPromoLowLatencyRequests::SendXPromoPredictRequest(const eng::Table& payload, backend::AnswerCallback success,
                                                        std::function<void()> error) {
    backend::XPromoPredictRequest::XPromoOptions options;
    options.prediction = payload;
    std::string key = backend::XPromoPredictRequest::RequestXPromoPredict(
        options, [error](const backend::ErrorTable&) { error(); }, std::move(success), nullptr);
    // Without a backend client the request goes nowhere; the asker still hears that nothing came.
    if (key.empty()) error();
}

// The body is encoded whole as JSON, nested records as objects, so that no id or text can change its shape.
void XPromoLowLatencyRequests::SendRequest(const std::string& address, const std::string& method,
                                           const eng::Table& body, TextCallback success, TextCallback error) {
    // A body that cannot be encoded becomes empty text, and the request is still sent.
    std::string text = eng::Json::Encode(eng::Value(body)).value_or(std::string());
    eng::HttpRequest request{
        method, address, {{"Accept", "application/json"}, {"Content-Type", "application/json"}}, text};
    // The address and the text are captured as copies because the request is moved away and the
    // failure message needs both later.
    eng::Http::Send(std::move(request), [address, text, success = std::move(success),
                                         error = std::move(error)](const eng::HttpResponse& response) {
        // The whole 2xx range is success, so a 204 reaches `success` with whatever body it has,
        // possibly empty; a 304 goes to `error`.
        if (response.status >= 200 && response.status < 300) {
            if (success) success(response.body);
        } else if (error) {
            error(response.statusText + "\n" + response.body + "\n" + address + "\n" + text);
        }
    });
}

}  // namespace xpromo
