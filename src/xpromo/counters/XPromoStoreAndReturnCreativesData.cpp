/*
 * Counts showings and clicks per creative in a map that is loaded once and written back on every
 * event. Add is the one place that changes the counts after loading. The getters and the
 * click-through rate go through Find, so asking about a creative never creates an entry for it.
 */
#include "xpromo/counters/XPromoStoreAndReturnCreativesData.h"

#include "core/facade/Vantrel.h"
#include "core/utils/JsonSerializer.h"

namespace xpromo {

XPromoStoreAndReturnCreativesData::XPromoStoreAndReturnCreativesData() {
    eng::Value saved = core::JsonSerializer::JsonDecode(Vantrel::GetString(SAVE_KEY));
    if (const eng::Table* table = saved.AsTable())
        for (const auto& [id, counters] : *table) m_playerCreativesPersistentCounter[id] = Xpromo::FromValue(counters);
}

// The first event of a creative creates its entry. The whole map is then encoded and saved again,
// so the cost of one event grows with the number of creatives stored.
void XPromoStoreAndReturnCreativesData::Add(const std::string& creativeId, bool isRewarded, bool click) {
    Interstitial& part = m_playerCreativesPersistentCounter[creativeId].Part(isRewarded);
    (click ? part.clicks : part.impressions) += 1;
    eng::Table table;
    for (const auto& [id, counters] : m_playerCreativesPersistentCounter) table.Set(id, counters.ToValue());
    Vantrel::SetString(SAVE_KEY, ToJsonText(eng::Value(std::move(table))));
}

// The pointer leads into the map and is null when nothing is found, so callers must check it
// before use.
const Xpromo* XPromoStoreAndReturnCreativesData::Find(const std::string& creativeId) const {
    if (creativeId.empty()) return nullptr;
    auto it = m_playerCreativesPersistentCounter.find(creativeId);
    return it == m_playerCreativesPersistentCounter.end() ? nullptr : &it->second;
}

int32_t XPromoStoreAndReturnCreativesData::GetCreativeImpressionCounter(const std::string& creativeId,
                                                                        bool isReward) const {
    const Xpromo* c = Find(creativeId);
    return c ? c->Part(isReward).impressions : 0;
}

int32_t XPromoStoreAndReturnCreativesData::GetCreativeClicksCounter(const std::string& creativeId,
                                                                    bool isReward) const {
    const Xpromo* c = Find(creativeId);
    return c ? c->Part(isReward).clicks : 0;
}

float XPromoStoreAndReturnCreativesData::CreativeCTR(const std::string& creativeId,
                                                     std::optional<bool> isRewarded) const {
    const Xpromo* c = Find(creativeId);
    if (!c) return 0;
    int32_t clicks = 0, impressions = 0;
    // Counts are summed before dividing, so the busier ad type weighs more. With 1 click in 20
    // plain showings and 2 in 10 rewarded ones, both together give 3 / 30 = 0.1, not the 0.125
    // average of the two rates.
    for (bool rewarded : {false, true}) {
        if (isRewarded && *isRewarded != rewarded) continue;
        clicks += c->Part(rewarded).clicks;
        impressions += c->Part(rewarded).impressions;
    }
    return impressions > 0 ? float(clicks) / float(impressions) : 0.0f;
}

}  // namespace xpromo
