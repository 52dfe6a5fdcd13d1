/*
 * Asks for predicted bids with a record from the write structure and hands the result to one
 * callback. A missing record, a failed request and an answer without predictions all arrive there
 * as none, which lets the owner end its wait in each case.
 */
#include "xpromo/counters/XPromoPredictWriteRequest.h"

#include "backend/requests/BaseOptions.h"
#include "xpromo/counters/XPromoLowLatencyRequests.h"

namespace xpromo {

XPromoPredictWriteRequest::XPromoPredictWriteRequest(StructureCallback callback,
                                                     LowLatencyClientWriteStructure& writeServerStructure)
    : m_serverDataStructureCallBack(std::move(callback)), m_writeServerStructure(writeServerStructure) {}

std::optional<eng::Table> XPromoPredictWriteRequest::GetDataForPredictRequest(
    const std::string& adType, const std::optional<std::string>& adLocation, bool noFill, double cost,
    const std::string& creativeId) const {
    return m_writeServerStructure.ReturnXPromoPredictStructure(adType, adLocation, noFill, cost, creativeId);
}

void XPromoPredictWriteRequest::DoXPromoPredictRequest(const std::string& adType,
                                                       const std::optional<std::string>& adLocation, bool noFill,
                                                       double cost, const std::string& creativeId) {
    auto record = GetDataForPredictRequest(adType, adLocation, noFill, cost, creativeId);
    if (!record) {
        // Runs before this method returns, so the caller must have its own state in order before
        // asking.
        if (m_serverDataStructureCallBack) m_serverDataStructureCallBack(std::nullopt);
        return;
    }
    auto alive = Alive();
    XPromoLowLatencyRequests::SendXPromoPredictRequest(
        *record,
        [this, alive](const backend::Answer& answer) {
            // The token is tested first because the callback is a member: once this object is
            // gone, reading it would be invalid.
            if (!alive.lock() || !m_serverDataStructureCallBack) return;
            // A null answer is turned into an empty list, so it takes the same path as an answer
            // with no hits.
            auto hits = answer ? backend::requests::Hits<backend::XPromoPredict>(*answer) : Predictions{};
            m_serverDataStructureCallBack(hits.empty() ? std::nullopt : std::optional<Predictions>(std::move(hits)));
        },
        [this, alive] {
            if (alive.lock() && m_serverDataStructureCallBack) m_serverDataStructureCallBack(std::nullopt);
        });
}

}  // namespace xpromo
