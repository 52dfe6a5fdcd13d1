/*
 * Sends the service's view of the player, together with the session's pending showing records, to
 * the counter service. The body is built from the read and write structures, which this object
 * only refers to and which must outlive it. A non-empty answer first clears the sent records and
 * is then decoded for the callback.
 */
#include "xpromo/counters/XPromoWriteRequest.h"

#include "platform/data/Json.h"
#include "xpromo/counters/XPromoLowLatencyRequests.h"

namespace xpromo {

XPromoWriteRequest::XPromoWriteRequest(StructureCallback callback, LowLatencyClientReadStructure& readServerStructure,
                                       LowLatencyClientWriteStructure& writeServerStructure)
    : m_serverDataStructureCallBack(std::move(callback)),
      m_readServerStructure(readServerStructure),
      m_writeServerStructure(writeServerStructure) {}

eng::Table XPromoWriteRequest::GetDataForWriteRequest() const {
    eng::Table body = GetPlayerAndGameID(true);
    eng::Table creatives;
    for (const auto& [id, counters] : m_readServerStructure.GetPlayerCreatives()) creatives.Set(id, counters.ToValue());
    eng::Table lowLatency;
    // A default player fills the gap when the body is built directly; DoServerWriteRequest never
    // sends without a player.
    lowLatency.Set("player", m_readServerStructure.GetCurrentPlayerData().value_or(Player{}).ToValue());
    lowLatency.Set("player_creative", std::move(creatives));
    body.Set("low_latency_data", std::move(lowLatency));
    // With no pending records the "impressions" key is left out altogether.
    if (!m_writeServerStructure.SessionImpressions().empty()) {
        eng::List impressions;
        for (const Impression& record : m_writeServerStructure.SessionImpressions())
            impressions.push_back(record.ToValue());
        body.Set("impressions", std::move(impressions));
    }
    return body;
}

void XPromoWriteRequest::DoServerWriteRequest() {
    if (!m_readServerStructure.GetCurrentPlayerData()) return;
    // Marks the last record this write carries. If it is 7 and records 8 and 9 arrive while the
    // write is out, the cleaning is told to stop at 7.
    std::optional<uint64_t> lastSent = m_writeServerStructure.LastImpressionSerial();
    auto alive = Alive();
    XPromoLowLatencyRequests::SendXPromoWriteRequest(
        GetDataForWriteRequest(),
        [this, alive, lastSent](const std::string& text) {
            // An empty answer counts as no confirmation: the records stay for the next write.
            if (!alive.lock() || text.empty()) return;
            // Cleaning comes before decoding, so a non-empty answer that can't be decoded still
            // clears the records, and only the callback is skipped.
            if (lastSent) m_writeServerStructure.CleanSessionImpressionData(*lastSent);
            auto answer = eng::Json::Decode(text);
            if (m_serverDataStructureCallBack && answer && answer->IsTable())
                m_serverDataStructureCallBack(*answer->AsTable());
        },
        nullptr);
}

}  // namespace xpromo
