#pragma once

#include "xpromo/counters/XPromoRequestBase.h"

#include <functional>
#include <optional>
#include <string>

namespace xpromo {

class XPromoLowLatencyCountersManager;

/// Reads the player's counters from the counter service, all of them or one creative's. Each read answers
/// the callback it was sent with: none when it failed.
class XPromoReadRequest : public XPromoRequestBase {
public:
    using StructureCallback = std::function<void(const std::optional<eng::Table>&)>;

    /// Sends the first read at once.
    XPromoReadRequest(StructureCallback callback, XPromoLowLatencyCountersManager& manager);

    void DoServerReadRequest(StructureCallback callback);
    void DoServerCreativeReadRequest(StructureCallback callback, const std::string& creativeId);
    /// Identity and the local counters of every stored creative.
    eng::Table GetDataForReadRequest() const;
    /// The device id and the one creative, with zero counters.
    eng::Table GetDataForCreativeReadRequest(const std::string& creativeId) const;

    /// The last answer, as handed on.
    const std::optional<eng::Table>& LastResponse() const { return m_serverReadResponse; }

private:
    void Send(bool creative, const eng::Table& body, StructureCallback callback);
    /// An empty answer, or one with a value that is neither text nor object, reaches nobody.
    void SuccessCallback(const std::string& text, const StructureCallback& callback);

    XPromoLowLatencyCountersManager& m_xpromoLowLatencyCountersManager;
    std::optional<eng::Table> m_serverReadResponse;
};

}  // namespace xpromo
