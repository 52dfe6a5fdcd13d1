#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ads {

/// The refusal causes of the advertising part, as analytics records them.
namespace RejectionCause {
inline constexpr const char* GAME_SETTINGS_MISSING = "GAME_SETTINGS_MISSING";
inline constexpr const char* START_DELAY = "START_DELAY";
inline constexpr const char* REWARD_AD_COOLDOWN = "REWARD_AD_COOLDOWN";
inline constexpr const char* GLOBAL_COOLDOWN = "GLOBAL_COOLDOWN";
inline constexpr const char* LOCATION_DISABLED = "LOCATION_DISABLED";
inline constexpr const char* LOCATION_COOLDOWN = "LOCATION_COOLDOWN";
inline constexpr const char* LOCATION_NOT_FOUND = "LOCATION_NOT_FOUND";
inline constexpr const char* ADS_NOT_ENABLED = "ADS_NOT_ENABLED";
inline constexpr const char* AD_SHOWING_ALREADY = "AD_SHOWING_ALREADY";
inline constexpr const char* PROVIDER_NOT_READY = "PROVIDER_NOT_READY";
inline constexpr const char* NO_FILL = "NO_FILL";
}  // namespace RejectionCause

/// Decides whether an interstitial may show now at a location: start delays after launch, a gap after the
/// last rewarded advert, a global cool-down between interstitials (longer without consent) and the
/// locations' switches and cool-downs. It hears when adverts end; the times live for the process only.
class AdsCheckCanShow {
public:
    AdsCheckCanShow();
    ~AdsCheckCanShow();
    AdsCheckCanShow(const AdsCheckCanShow&) = delete;
    AdsCheckCanShow& operator=(const AdsCheckCanShow&) = delete;

    /// Milliseconds.
    int64_t GetInterstitialGlobalCoolDown() const;
    bool IsIntCoolDownOver(bool isConsecutiveAd, std::string& rejectionCause) const;
    bool CheckIntLocationAndCoolDown(const std::string& location, std::string& rejectionCause, bool isConsecutiveAd,
                                     bool skipCooldown) const;
    bool CanShowInterstitialAtLocation(const std::string& location, bool isConsecutiveAd, std::string& rejectionCause,
                                       bool skipCoolDown) const;

    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

private:
    int64_t m_timeSinceLastRewardAd = 0;
    int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, int64_t> m_timeSinceLastInterstitialAtLocation;
};

}  // namespace ads
