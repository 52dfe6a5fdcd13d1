#pragma once

#include "analytics/haptics/HapticTypes.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
struct AudioClipReference;
}
namespace settings {
class GameSettings;
}

/// The static facade that the kit and the game call: save values, settings, localised text, sounds,
/// haptics, adverts, special offers, the rating prompt, use statistics and the information pop-up. Each
/// operation goes through the SDK facade's access object, so it is for use after start-up. Save values take
/// (key name, value or default, sub-key).
class Vantrel {
public:
    static int32_t GetInt(std::string_view key, int32_t fallback = 0, std::string_view subKey = {});
    static void SetInt(std::string_view key, int32_t value, std::string_view subKey = {});
    static int64_t GetLong(std::string_view key, int64_t fallback = 0, std::string_view subKey = {});
    static void SetLong(std::string_view key, int64_t value, std::string_view subKey = {});
    static float GetFloat(std::string_view key, float fallback = 0, std::string_view subKey = {});
    static void SetFloat(std::string_view key, float value, std::string_view subKey = {});
    static bool GetBool(std::string_view key, bool fallback = false, std::string_view subKey = {});
    static void SetBool(std::string_view key, bool value, std::string_view subKey = {});
    static std::string GetString(std::string_view key, std::string_view fallback = {}, std::string_view subKey = {});
    static void SetString(std::string_view key, std::string_view value, std::string_view subKey = {});
    /// Reads the integer (default 0), stores it plus the increment and returns the sum; saved at the next save.
    static int32_t IncrementAndSetInt(std::string_view key, std::string_view subKey, int32_t increment);
    /// Writes the changed buckets now.
    static void Save();
    /// Counts one more play in the use statistics.
    static void RecordNewPlay();

    /// The current settings document; null before one exists. Pull it at each use.
    static std::shared_ptr<settings::GameSettings> GetGameSettings();
    static std::string GetLocalisedText(const std::string& key);
    /// The text of the key with "{0}", "{1}" ... replaced by the values in order.
    static std::string GetLocalisedText(const std::string& key, std::initializer_list<std::string> values);

    // Sounds, on the audio access's channels (sound effects unless a channel is given).
    static void PlaySFX(const core::AudioClipReference* clip, uint64_t delay = 0, bool force = true,
                        bool looping = false, std::function<void()> callback = {}, int channel = 2, float pitch = 1);
    static void PlayMusic(const core::AudioClipReference* clip, uint64_t delay = 0, bool force = true,
                          bool looping = false, std::function<void()> callback = {}, int channel = 1, float pitch = 1);
    static void StopSFX(int channel);
    static void PlayOneShotSFX(const core::AudioClipReference* clip, float volume = 1, int channel = 2,
                               float pitch = 1);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);

    /// True when a race may start; otherwise the force-connection pop-up shows and `closed` runs as it closes.
    static bool CheckCanPlay(std::function<void()> closed = {});
    static bool IsInAirplaneMode();
    /// The information pop-up, with its own (no-connection) text unless one is given.
    static void ShowPopUpInfo(std::function<void()> closed = {}, const std::optional<std::string>& bodyText = {});
    /// Purchase controls are always shown.
    static bool ShowIAPS() { return true; }

    // Player services.
    static void TriggerHaptics(analytics::HapticType type);
    static void TriggerHapticsBurst(int32_t count, float secondsBetween, analytics::HapticType type, bool useRealTime);
    /// The rating prompt, when it is due.
    static void ShowRateUs();
    // Adverts.
    /// A rewarded advert: `success` once it was watched to the end, `fail` for any other outcome, each at most
    /// once. Without network the information pop-up shows, and then `fail` is called.
    static void ShowRewardAd(const std::string& location, std::function<void()> success,
                             std::function<void()> fail = {});
    /// An interstitial through the kit's one-at-a-time manager; `finished` once the flow is over.
    static void ShowInterstitialAd(const std::string& location, std::function<void()> finished);
    static void EnableBannerAds(bool enabled);
    /// Counts one more offer of a rewarded advert on the pending offer event.
    static void IncreaseRewardAdOfferedCount();

    // Market.
    /// Whether the player owns a product that removes adverts; false before the market has started.
    static bool HasPurchasedNoAds();
    /// Shows the special offer due at this location, over other pop-ups too; false when none is shown.
    static bool TryToShowSpecialOfferAtLocation(const std::string& location);
};
