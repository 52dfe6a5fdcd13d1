#pragma once

#include "analytics/haptics/HapticTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace kit {

/// What the kit's pop-ups and widgets ask of the rest of the system: rewarded adverts, sounds, haptics,
/// localised texts, the information pop-up and reachability, each through the part that serves it.
class KitServices {
public:
    using Callback = std::function<void()>;
    /// The outcome of a rewarded advert, as the advertising part reports it.
    enum class VideoResult { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };
    /// Shows a rewarded advert at a location and reports its outcome once.
    using RewardAdvert = std::function<void(const std::string& location, std::function<void(VideoResult)> done)>;

    /// The advertising part connects its rewarded adverts here when it starts; until then a request shows
    /// nothing and calls nobody back, as the facade does without an ad manager.
    static void SetRewardAdvert(RewardAdvert advert);
    /// A rewarded advert for a reward: `success` when it was watched to the end, `fail` (when given) for any
    /// other outcome, also when no advert can be asked for (without network the information pop-up shows
    /// first). At most one of them is called, once.
    static void ShowRewardAd(const std::string& location, Callback success, Callback fail = nullptr);
    /// One more rewarded advert offered, for the offer analytics.
    static void IncreaseRewardAdOfferedCount();
    /// A clip of the sound list, once on the sound-effects channel at volume 1 and pitch 1.
    static void PlaySound(std::string_view clip);
    static void TriggerHaptics(analytics::HapticType type);
    static void TriggerHapticsBurst(int count, float secondsBetween, analytics::HapticType type);
    static std::string Localised(const std::string& key);
    static void ShowPopUpInfo(const std::string& bodyKey = {});
    static bool HasNetwork();
};

}  // namespace kit
