#include "xpromo/counters/LowLatencyClientWriteStructure.h"

#include "core/facade/Vantrel.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/device/DeviceInfo.h"
#include "xpromo/engine/XPromoManager.h"

#include <algorithm>
#include <array>

namespace xpromo {
namespace {

constexpr std::array<Scope, 3> kLocalScopes = {Scope::Game, Scope::GameDay, Scope::Session};

bool IsReward(const std::string& adUnitType) { return adUnitType == LowLatencyClientWriteStructure::REWARDED_AD_TYPE; }

}  // namespace

LowLatencyClientWriteStructure::LowLatencyClientWriteStructure(std::function<double()> totalLtv,
                                                               LowLatencyClientReadStructure& currentPlayerData,
                                                               const std::optional<std::string>& sessionId)
    : m_currentPlayerData(currentPlayerData), m_totalLtv(std::move(totalLtv)) {
    CheckForNewSessionID(sessionId);
    CheckForNewDay();
}

void LowLatencyClientWriteStructure::CheckForNewSessionID(const std::optional<std::string>& sessionId) {
    if (sessionId == m_lastUsedSessionID) return;
    m_lastUsedSessionID = sessionId;
    m_storeAndReturnImpressionData.ResetSessionCounters();
}

void LowLatencyClientWriteStructure::CheckForNewDay() {
    m_lastUsedDay = Vantrel::GetInt(LAST_DAY_KEY, -1);
    int32_t today = GetAdDay();
    if (m_lastUsedDay == today) return;
    m_lastUsedDay = today;
    m_storeAndReturnImpressionData.ResetDayCounters();
    Vantrel::SetInt(LAST_DAY_KEY, today);
}

int32_t LowLatencyClientWriteStructure::GetAdDay() const {
    return Impression::LocalDay(core::TimeUtils::GetEpochTimeMills());
}

int32_t LowLatencyClientWriteStructure::GetAdMinute() const {
    return Impression::LocalMinute(core::TimeUtils::GetEpochTimeMills());
}

void LowLatencyClientWriteStructure::FillCounterBlock(CounterBlock& block, const std::string& creativeId) const {
    // The service's all-time counts; before any read or count there are none, which are zeros.
    Player player = m_currentPlayerData.GetCurrentPlayerData().value_or(Player{});
    for (Family family : {Family::Tovrik, Family::Mopub}) {
        const Xpromo& counts = family == Family::Tovrik ? player.xpromo : player.mediator;
        for (bool rewarded : {false, true}) {
            block[CounterBlock::CountKey(family, rewarded, false, Scope::All)] = counts.Part(rewarded).impressions;
            block[CounterBlock::CountKey(family, rewarded, true, Scope::All)] = counts.Part(rewarded).clicks;
            block[CounterBlock::RateKey(family, rewarded, Scope::All)] = counts.Part(rewarded).ctr;
        }
        block[CounterBlock::RateKey(family, std::nullopt, Scope::All)] = counts.interstitial.ctr + counts.reward.ctr;
    }
    block[CounterBlock::RateKey(std::nullopt, std::nullopt, Scope::All)] =
        block[CounterBlock::RateKey(Family::Tovrik, std::nullopt, Scope::All)] +
        block[CounterBlock::RateKey(Family::Mopub, std::nullopt, Scope::All)];

    const XPromoStoreAndReturnImpressionData& local = m_storeAndReturnImpressionData;
    for (Scope scope : kLocalScopes) {
        for (Family family : {Family::Tovrik, Family::Mopub})
            for (bool rewarded : {false, true})
                for (bool click : {false, true}) {
                    std::string k = CounterBlock::CountKey(family, rewarded, click, scope);
                    block[k] = local.Counters()[k];
                }
        for (Family family : {Family::Tovrik, Family::Mopub}) {
            for (bool rewarded : {false, true})
                block[CounterBlock::RateKey(family, rewarded, scope)] = local.Rate(family, rewarded, scope);
            block[CounterBlock::RateKey(family, std::nullopt, scope)] = local.Rate(family, std::nullopt, scope);
        }
        block[CounterBlock::RateKey(std::nullopt, std::nullopt, scope)] = local.Rate(std::nullopt, std::nullopt, scope);
    }
    for (bool rewarded : {false, true})
        for (bool click : {false, true}) {
            std::string k = CounterBlock::CountKey(Family::Tovrik, rewarded, click, Scope::Creative);
            block[k] = local.Counters()[k];
        }
    const XPromoStoreAndReturnCreativesData& creatives = m_storeAndReturnCreativesData;
    for (std::optional<bool> rewarded : {std::optional<bool>(false), std::optional<bool>(true), std::optional<bool>()})
        block[CounterBlock::RateKey(Family::Tovrik, rewarded, Scope::Creative)] =
            creatives.CreativeCTR(creativeId, rewarded);
}

void LowLatencyClientWriteStructure::AddImpressionXPromo(const XPromoAdInfo& info) {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    Impression record;
    record.adUnit = info.adUnitType;
    record.appCreativeId = info.appCreativeID;
    record.appCampaignId = info.campaignID;
    record.eventTimestampUtc = Impression::FormatTimestamp(now);
    record.day = Impression::LocalDay(now);
    record.minute = Impression::LocalMinute(now);
    record.appAdLocation = info.location;
    record.appCreativeTargetGameId = info.creativeTargetGameID;
    record.appUserLtv = GetAppUserLTV();
    record.appAdNoFill = info.providerNoFill;
    record.cost = info.cost;
    if (info.modelBid) record.modelBid = Impression::FormatBid(*info.modelBid);
    record.appliedBid = info.appliedBid;
    if (info.pLTV) record.pLTV = Impression::FormatBid(*info.pLTV);
    record.appAdImpressionsCount = info.appAddImpressionCount;
    record.appAdUniqueId = info.adUnitId;
    FillCounterBlock(record.counters, info.appCreativeID);
    m_currentSessionImpressions.push_back(std::move(record));
    m_sessionImpressionSerials.push_back(++m_lastSerial);

    bool rewarded = IsReward(info.adUnitType);
    m_storeAndReturnCreativesData.AddCreativeImpression(info.appCreativeID, rewarded);
    AddToPersistent(info.appCreativeID.empty() ? Family::Mopub : Family::Tovrik, rewarded, false, info.appCreativeID);
}

void LowLatencyClientWriteStructure::AddImpressionMediator(const std::string& adUnitType) {
    AddToPersistent(Family::Mopub, adUnitType != INTERSTITIAL_AD_TYPE, false, {});
}

void LowLatencyClientWriteStructure::AddClick(const std::string& adUnitType,
                                              const std::optional<std::string>& creativeId) {
    bool own = creativeId && !creativeId->empty();
    if (own) {
        for (auto it = m_currentSessionImpressions.rbegin(); it != m_currentSessionImpressions.rend(); ++it)
            if (it->adUnit == adUnitType) {
                it->clicked = true;
                break;
            }
        m_storeAndReturnCreativesData.AddCreativeClick(*creativeId, IsReward(adUnitType));
    }
    AddToPersistent(own ? Family::Tovrik : Family::Mopub, adUnitType != INTERSTITIAL_AD_TYPE, true,
                    own ? *creativeId : std::string());
}

void LowLatencyClientWriteStructure::AddToPersistent(Family family, bool isRewarded, bool click,
                                                     const std::string& creativeId) {
    if (family == Family::Tovrik) {
        int32_t count = click ? m_storeAndReturnCreativesData.GetCreativeClicksCounter(creativeId, isRewarded)
                              : m_storeAndReturnCreativesData.GetCreativeImpressionCounter(creativeId, isRewarded);
        m_storeAndReturnImpressionData.Counters()[CounterBlock::CountKey(family, isRewarded, click, Scope::Creative)] =
            count;
    }
    m_storeAndReturnImpressionData.Add(family, isRewarded, click);
}

std::optional<std::string> LowLatencyClientWriteStructure::ReturnImpressionsListAsJson() const {
    if (m_currentSessionImpressions.empty()) return std::nullopt;
    std::string out = "[";
    for (const Impression& record : m_currentSessionImpressions) {
        if (out.size() > 1) out += ",";
        out += ToJsonText(record.ToValue());
    }
    return out + "]";
}

std::optional<uint64_t> LowLatencyClientWriteStructure::LastImpressionSerial() const {
    if (m_sessionImpressionSerials.empty()) return std::nullopt;
    return m_sessionImpressionSerials.back();
}

void LowLatencyClientWriteStructure::CleanSessionImpressionData(uint64_t throughSerial) {
    size_t sent = 0;
    while (sent < m_sessionImpressionSerials.size() && m_sessionImpressionSerials[sent] <= throughSerial) ++sent;
    m_currentSessionImpressions.erase(m_currentSessionImpressions.begin(), m_currentSessionImpressions.begin() + sent);
    m_sessionImpressionSerials.erase(m_sessionImpressionSerials.begin(), m_sessionImpressionSerials.begin() + sent);
}

std::optional<eng::Table> LowLatencyClientWriteStructure::ReturnXPromoPredictStructure(
    const std::string& adUnit, const std::optional<std::string>& adLocation, bool noFill, double cost,
    const std::string& creativeId) const {
    if (!m_currentPlayerData.GetCurrentPlayerData()) return std::nullopt;
    eng::Table record;
    record.Set("player_idfv", core::VendorID::Get());
    record.Set("game_device_model", eng::DeviceInfo::Current().model);
    record.Set("day", GetAdDay());
    record.Set("minute", GetAdMinute());
    record.Set("app_user_ltv", GetAppUserLTV());
    record.Set("ad_unit", adUnit);
    record.Set("app_ad_location", adLocation ? eng::Value(*adLocation) : eng::Value());
    record.Set("app_ad_no_fill", noFill ? 0 : 1);
    record.Set("cost", cost);
    CounterBlock block;
    FillCounterBlock(block, creativeId);
    block.WriteTo(record);
    // The service reads these counts as decimals.
    for (const char* key : {"previous_tovrik_reward_impressions_game_day", "previous_tovrik_reward_impressions_session",
                            "previous_tovrik_reward_impressions_creative", "previous_tovrik_reward_clicks",
                            "previous_tovrik_reward_clicks_game", "previous_tovrik_reward_clicks_game_day",
                            "previous_tovrik_reward_clicks_session", "previous_tovrik_interstitial_clicks_creative",
                            "previous_tovrik_reward_clicks_creative"})
        record.Set(key, float(block[key]));
    const CounterBlock& local = m_storeAndReturnImpressionData.Counters();
    float interstitialIpm = float(local[CounterBlock::CountKey(Family::Tovrik, false, false, Scope::Session)]) /
                            NUMBER_TO_DIVIDE_TO_GET_IPM;
    float rewardIpm =
        float(local[CounterBlock::CountKey(Family::Tovrik, true, false, Scope::Session)]) / NUMBER_TO_DIVIDE_TO_GET_IPM;
    record.Set("previous_tovrik_interstitial_ipm_session", interstitialIpm);
    record.Set("previous_tovrik_reward_ipm_session", rewardIpm);
    record.Set("previous_tovrik_ipm_session", interstitialIpm + rewardIpm);
    record.Set("vantrel_sdk_version", XPromoManager::SDK_VERSION);
    return record;
}

}  // namespace xpromo
