#include "game/race/GameServices.h"

#include "core/facade/LocalisedText.h"
#include "core/facade/Vantrel.h"
#include "kit/services/KitServices.h"

#include <fmt/format.h>

void GameServices::TriggerHaptics(Haptic type) {
    static constexpr analytics::HapticType kTypes[] = {analytics::HapticType::LIGHT, analytics::HapticType::MEDIUM,
                                                       analytics::HapticType::HEAVY};
    Vantrel::TriggerHaptics(kTypes[int(type)]);
}

std::string GameServices::GetLocalisedText(const std::string& key, const std::vector<std::string>& args) {
    std::string text = core::LocalisedText::Get(key);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string slot = fmt::format("{{{}}}", i);
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
            text.replace(at, slot.size(), args[i]);
    }
    return text;
}

void GameServices::ShowRewardAd(const std::string& location, std::function<void()> success,
                                std::function<void()> fail) {
    kit::KitServices::ShowRewardAd(location, std::move(success), std::move(fail));
}

// Until an advertising part runs, an interstitial flow ends at once, as the interstitial manager ends one
// that shows nothing.
void GameServices::ShowInterstitial(const std::string&, std::function<void()> finished) {
    if (finished) finished();
}

// The force-connection rule, the banner, the rating prompt and the special offers belong to parts that are
// asked for them when they run; with none running there is nothing to show and a race may always start.
bool GameServices::CheckCanPlay() { return true; }
void GameServices::EnableBannerAds(bool) {}
void GameServices::ShowRateUs() {}
void GameServices::TryToShowSpecialOfferAtLocation(const std::string&) {}
