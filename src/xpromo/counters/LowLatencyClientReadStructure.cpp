#include "xpromo/counters/LowLatencyClientReadStructure.h"

namespace xpromo {

void LowLatencyClientReadStructure::SetPlayerReadDataStructure(const std::optional<eng::Table>& table) {
    if (!table) return;
    if (const eng::Value* player = table->Find("player"); player && player->IsTable())
        m_playerDataStructure = Player::FromValue(*player);
    const eng::Value* creatives = table->Find("player_creative");
    if (!creatives || !creatives->IsTable()) return;
    for (const auto& [id, value] : *creatives->AsTable()) {
        Xpromo decoded = Xpromo::FromValue(value);
        auto [it, added] = m_playerCreatives.try_emplace(id, decoded);
        if (added) continue;
        // A creative known here already gets the service's counts on top of those counted since.
        for (bool rewarded : {false, true}) {
            if (!value[rewarded ? "reward" : "interstitial"].IsTable()) continue;
            it->second.Part(rewarded).clicks += decoded.Part(rewarded).clicks;
            it->second.Part(rewarded).impressions += decoded.Part(rewarded).impressions;
        }
    }
}

void LowLatencyClientReadStructure::AddCreativeDataFromReadRequest(const eng::Table& table) {
    if (!m_playerDataStructure) m_playerDataStructure.emplace();
    SetPlayerReadDataStructure(table);
}

void LowLatencyClientReadStructure::CountFamily(bool own, bool isRewarded, bool click) {
    if (!m_playerDataStructure) m_playerDataStructure.emplace();
    Xpromo& family = own ? m_playerDataStructure->xpromo : m_playerDataStructure->mediator;
    family.Part(isRewarded).Count(click);
}

void LowLatencyClientReadStructure::CountCreative(const std::string& creativeId, bool isRewarded, bool click) {
    Interstitial& part = m_playerCreatives[creativeId].Part(isRewarded);
    (click ? part.clicks : part.impressions) += 1;
    SetCreativeCTR(creativeId, isRewarded);
}

void LowLatencyClientReadStructure::AddCreativeDataImpressions(const std::string& creativeId, bool isRewarded) {
    CountCreative(creativeId, isRewarded, false);
}

void LowLatencyClientReadStructure::AddCreativeDataClicks(const std::string& creativeId, bool isRewarded) {
    CountCreative(creativeId, isRewarded, true);
}

void LowLatencyClientReadStructure::SetCreativeCTR(const std::string& creativeId, bool isRewarded) {
    auto it = m_playerCreatives.find(creativeId);
    if (it == m_playerCreatives.end()) return;
    Interstitial& part = it->second.Part(isRewarded);
    if (part.impressions > 0) part.ctr = float(part.clicks) / float(part.impressions);
}

eng::Table LowLatencyClientReadStructure::ReturnClientReadAndWriteStructureAsHashTable() const {
    eng::Table creatives;
    for (const auto& [id, counters] : m_playerCreatives) creatives.Set(id, ToJsonText(counters.ToValue()));
    eng::Table out;
    out.Set("player", ToJsonText(m_playerDataStructure.value_or(Player{}).ToValue()));
    out.Set("player_creative", std::move(creatives));
    return out;
}

void LowLatencyClientReadStructure::SetPlayerLTV(float ltv) {
    if (m_playerDataStructure) m_playerDataStructure->ltv = ltv;
}

}  // namespace xpromo
