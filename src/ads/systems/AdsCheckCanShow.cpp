/*
 * Refuses or permits an interstitial by comparing the current settings document with a few
 * timestamps kept in memory. The advert events stamp those times, and a query checks the general
 * gaps first and the location's own entry second. The cause of a refusal goes into the caller's
 * string. The document is fetched again on each query, so changed settings count from the next
 * question on.
 */
#include "ads/systems/AdsCheckCanShow.h"

#include "ads/AdEvents.h"
#include "ads/manager/AdsAnswers.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Time.h"
#include "settings/document/GameSettingsRecord.h"

namespace ads {

namespace {
int64_t Now() { return core::TimeUtils::GetEpochTimeMills(); }
// RealTime counts in seconds and the settings in milliseconds, so 12.5 becomes 12500.
int64_t TimeSinceLaunch() { return int64_t(eng::Time::RealTime() * 1000.0); }
// Without a core or its statistics this is 0, which the start rule treats like a first launch.
int32_t Launches() {
    auto* core = core::Zudorova::Core();
    return core && core->GetUseStats() ? core->GetUseStats()->GetNumberOfBoots() : 0;
}
}  // namespace

// A cross-promotion advert counts as an interstitial: both events share one handler and so start
// the same cool-downs.
AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Add(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    AdEvents::CrossPromotionAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

AdsCheckCanShow::~AdsCheckCanShow() {
    AdEvents::RewardAdShown.Remove(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Remove(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    AdEvents::CrossPromotionAdShown.Remove(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() const {
    auto document = core::CurrentGameSettings();
    const int64_t coolDown = document && document->adSettings ? document->adSettings->interstitialGlobalCoolDown : 0;
    // Consent has three states, and only an explicit refusal lengthens the cool-down; an
    // unanswered question keeps the plain one. With 60000 and a multiplier of 1.5, a refusal gives
    // 90000.
    const std::optional<bool> consent = AdsAnswers::Consent();
    if (consent && !*consent && document) {
        // A document without a consent record keeps the plain cool-down.
        const double multiplier = document->gdpr ? document->gdpr->interstitialGlobalCoolDownNoConsentMultiplier : 1.0;
        return int64_t(double(coolDown) * multiplier);
    }
    return coolDown;
}

bool AdsCheckCanShow::IsIntCoolDownOver(bool isConsecutiveAd, std::string& rejectionCause) const {
    auto document = core::CurrentGameSettings();
    if (!document || !document->adSettings) {
        rejectionCause = RejectionCause::GAME_SETTINGS_MISSING;
        return false;
    }
    const settings::AdSettings& ads = *document->adSettings;
    const int64_t sinceLaunch = TimeSinceLaunch();
    // A first launch must pass both delays, later ones just the first. With delays of 30000 and
    // 120000, a query 60 seconds after the start passes on launch 2 and is refused on launch 1.
    const bool startRule = sinceLaunch > ads.interstitialStartDelay &&
                           (Launches() >= 2 || sinceLaunch > ads.firstTimeInterstitialStartDelay);
    const int64_t now = Now();
    // Despite their names the fields hold the moment of the last advert, not a duration. They
    // start at 0, so before the first advert the gap is the whole epoch time and exceeds any
    // ordinary cool-down.
    const int64_t rewardGap = now - m_timeSinceLastRewardAd;
    const int64_t interstitialGap = now - m_timeSinceLastInterstitial;
    const int64_t globalCoolDown = GetInterstitialGlobalCoolDown();
    if (!startRule)
        rejectionCause = RejectionCause::START_DELAY;
    else if (rewardGap <= ads.rewardAdInterstitialCooldown)
        rejectionCause = RejectionCause::REWARD_AD_COOLDOWN;
    else if (interstitialGap <= globalCoolDown)
        rejectionCause = RejectionCause::GLOBAL_COOLDOWN;
    else
        rejectionCause.clear();
    // A consecutive advert is excused from the global cool-down but not from the start delay or
    // the rewarded gap. In that case the cause may read GLOBAL_COOLDOWN although the result is
    // true, so it has meaning only after a refusal.
    return startRule && rewardGap > ads.rewardAdInterstitialCooldown &&
           (interstitialGap > globalCoolDown || isConsecutiveAd);
}

bool AdsCheckCanShow::CheckIntLocationAndCoolDown(const std::string& location, std::string& rejectionCause,
                                                  bool isConsecutiveAd, bool skipCooldown) const {
    auto document = core::CurrentGameSettings();
    const auto* list = document && document->adSettings && document->adSettings->interstitialLocationSettings
                           ? &*document->adSettings->interstitialLocationSettings
                           : nullptr;
    if (!list || list->empty()) {
        rejectionCause = RejectionCause::LOCATION_NOT_FOUND;
        return false;
    }
    // Skipping the cool-downs leaves out this check and the location's own gap, but a location
    // must still be listed and switched on.
    if (!skipCooldown && !IsIntCoolDownOver(isConsecutiveAd, rejectionCause)) return false;
    for (const auto& entry : *list) {
        // Null entries are passed over, and the first entry with the location decides; a later
        // duplicate is not reached.
        if (!entry || entry->location != location) continue;
        if (!entry->canShow) {
            rejectionCause = RejectionCause::LOCATION_DISABLED;
            return false;
        }
        auto last = m_timeSinceLastInterstitialAtLocation.find(location);
        // A location with no recorded advert passes at once. Otherwise the gap must exceed the
        // cool-down: with 30000, a gap of exactly 30000 is still refused.
        if (skipCooldown || last == m_timeSinceLastInterstitialAtLocation.end() ||
            Now() - last->second > entry->cooldown) {
            rejectionCause.clear();
            return true;
        }
        rejectionCause = RejectionCause::LOCATION_COOLDOWN;
        return false;
    }
    rejectionCause = RejectionCause::LOCATION_NOT_FOUND;
    return false;
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location, bool isConsecutiveAd,
                                                    std::string& rejectionCause, bool skipCoolDown) const {
    rejectionCause.clear();
    return CheckIntLocationAndCoolDown(location, rejectionCause, isConsecutiveAd, skipCoolDown);
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    // An advert without a location leaves the global time untouched too.
    if (location.empty()) return;
    const int64_t now = Now();
    m_timeSinceLastInterstitial = now;
    m_timeSinceLastInterstitialAtLocation[location] = now;
}

void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string&) { m_timeSinceLastRewardAd = Now(); }

}  // namespace ads
