/*
 * Builds and sends the two kinds of counter read and turns their answers into nested tables of
 * texts. Both public reads build a body and meet in Send, which picks the endpoint and wires the
 * handlers. A usable answer passes through SuccessCallback, which stores it and hands it to the
 * callback sent with that read.
 */
#include "xpromo/counters/XPromoReadRequest.h"

#include "platform/data/Json.h"
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"
#include "xpromo/counters/XPromoLowLatencyRequests.h"

namespace xpromo {

XPromoReadRequest::XPromoReadRequest(StructureCallback callback, XPromoLowLatencyCountersManager& manager)
    : m_xpromoLowLatencyCountersManager(manager) {
    // The manager reference is already bound here, which matters because building the body reads
    // its stored creatives.
    DoServerReadRequest(std::move(callback));
}

void XPromoReadRequest::DoServerReadRequest(StructureCallback callback) {
    Send(false, GetDataForReadRequest(), std::move(callback));
}

void XPromoReadRequest::DoServerCreativeReadRequest(StructureCallback callback, const std::string& creativeId) {
    Send(true, GetDataForCreativeReadRequest(creativeId), std::move(callback));
}

eng::Table XPromoReadRequest::GetDataForReadRequest() const {
    eng::Table body = GetPlayerAndGameID(false);
    eng::Table creatives;
    for (const auto& [id, counters] : m_xpromoLowLatencyCountersManager.GetStoredCreatives())
        creatives.Set(id, counters.ToValue());
    body.Set("creative_ids", std::move(creatives));
    return body;
}

eng::Table XPromoReadRequest::GetDataForCreativeReadRequest(const std::string& creativeId) const {
    eng::Table body;
    // Only the device id is taken from the identity table; the player and game ids stay out of
    // this body.
    body.Set("player_idfv", GetPlayerAndGameID(false)["player_idfv"]);
    eng::Table creatives;
    creatives.Set(creativeId, Xpromo{}.ToValue());
    body.Set("creative_ids", std::move(creatives));
    return body;
}

void XPromoReadRequest::Send(bool creative, const eng::Table& body, StructureCallback callback) {
    // The handlers hold a weak token, so a pending answer doesn't keep this object alive. The
    // token has to be checked before `this` is touched.
    auto alive = Alive();
    auto success = [this, alive, callback](const std::string& text) {
        if (alive.lock()) SuccessCallback(text, callback);
    };
    auto error = [alive, callback](const std::string&) {
        if (alive.lock() && callback) callback(std::nullopt);
    };
    if (creative)
        XPromoLowLatencyRequests::SendCreativeReadRequest(body, success, error);
    else
        XPromoLowLatencyRequests::SendXPromoReadRequest(body, success, error);
}

void XPromoReadRequest::SuccessCallback(const std::string& text, const StructureCallback& callback) {
    if (text.empty()) return;
    auto decoded = eng::Json::Decode(text);
    if (!decoded) return;
    auto copy = ParseRecursive(*decoded);
    if (!copy) return;
    // Stored before the callback runs, so the callback already finds this answer in LastResponse.
    m_serverReadResponse = copy;
    if (callback) callback(copy);
}

}  // namespace xpromo
