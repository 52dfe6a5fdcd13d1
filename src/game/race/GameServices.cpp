/*
 * Passes the race's requests on to the framework, mostly unchanged. Two calls do work of their
 * own: haptics translate the game's enum into the framework's, and localised texts have their
 * numbered slots filled in.
 */
#include "game/race/GameServices.h"

#include "core/facade/LocalisedText.h"
#include "core/facade/Vantrel.h"
#include "kit/services/KitServices.h"

#include <fmt/format.h>

void GameServices::TriggerHaptics(Haptic type) {
    static constexpr analytics::HapticType kTypes[] = {analytics::HapticType::LIGHT, analytics::HapticType::MEDIUM,
                                                       analytics::HapticType::HEAVY};
    // The enum value is the index, so the table must keep the order of Haptic and grow with it.
    Vantrel::TriggerHaptics(kTypes[int(type)]);
}

std::string GameServices::GetLocalisedText(const std::string& key, const std::vector<std::string>& args) {
    std::string text = core::LocalisedText::Get(key);
    for (size_t i = 0; i < args.size(); ++i) {
        // The doubled braces are fmt's escape for literal ones, so i = 0 gives "{0}".
        const std::string slot = fmt::format("{{{}}}", i);
        // The search resumes after the inserted text, so an argument that contains its own slot
        // cannot loop forever.
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
            text.replace(at, slot.size(), args[i]);
    }
    return text;
}

void GameServices::ShowRewardAd(const std::string& location, std::function<void()> success,
                                std::function<void()> fail) {
    kit::KitServices::ShowRewardAd(location, std::move(success), std::move(fail));
}

void GameServices::ShowInterstitial(const std::string& location, std::function<void()> finished) {
    Vantrel::ShowInterstitialAd(location, std::move(finished));
}

bool GameServices::CheckCanPlay() { return Vantrel::CheckCanPlay(); }
void GameServices::EnableBannerAds(bool enabled) { Vantrel::EnableBannerAds(enabled); }
void GameServices::ShowRateUs() { Vantrel::ShowRateUs(); }
void GameServices::TryToShowSpecialOfferAtLocation(const std::string& location) {
    Vantrel::TryToShowSpecialOfferAtLocation(location);
}
