#pragma once

#include <functional>
#include <string>
#include <vector>

/// The framework's services that the race calls beyond saved values, in one place: haptics, adverts, texts
/// and the start screen's offers. Each forwards to the framework's static facade; a part of the framework
/// that is not running is skipped, as the facade skips it.
struct GameServices {
    enum class Haptic { LIGHT, MEDIUM, HEAVY };

    static void TriggerHaptics(Haptic type);
    static std::string GetLocalisedText(const std::string& key, const std::vector<std::string>& args = {});
    /// Asks for a rewarded advert; without network neither callback is called.
    static void ShowRewardAd(const std::string& location, std::function<void()> success, std::function<void()> fail);
    static void ShowInterstitial(const std::string& location, std::function<void()> finished);
    static bool CheckCanPlay();
    static void EnableBannerAds(bool enabled);
    static void ShowRateUs();
    static void TryToShowSpecialOfferAtLocation(const std::string& location);
};
