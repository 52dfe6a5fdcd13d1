#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core {

/// Feeds the crash-report service with context: the player's id, keys describing the moment (advert on
/// screen, background state, sessions, level), log lines at advert starts and ends and at level
/// completions, and non-fatal errors. Nothing reaches the service before Init, which the backend client
/// calls once the player id is known.
class FirebaseManager {
public:
    static constexpr const char* CURRENT_AD_TYPE = "current_ad_type";
    static constexpr const char* TIME_SINCE_STARTUP = "time_since_start_up";
    static constexpr const char* APP_IN_BACKGROUND = "app_in_background";
    static constexpr const char* WATERFALL_STATUS = "waterfall_status";
    static constexpr const char* APP_SESSION_ID = "app_session_id";
    static constexpr const char* GAME_SESSION_ID = "game_session_id";
    static constexpr const char* DEVICE_ID = "device_id";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* STAGE = "stage";

    static void Init(std::string_view playerId);
    static bool IsInitialised();
    static void LogMessage(std::string_view message);
    static void LogException(std::string_view what);
    static void OnApplicationPause(bool paused);
    static void SetAdStatus(std::string_view adStatus);
    static void SetKeysAndValues();
    /// Where the engine's and the game's analytics session ids come from, once analytics has started;
    /// before that both keys are empty.
    static void SetSessionIdSources(std::function<std::string()> appSession, std::function<std::string()> gameSession);

    // The advert providers' and the cross-promotion engine's events, which their parts connect.
    static void OnInterstitialAdStarted();
    static void OnInterstitialAdFinished(std::string_view adUnit);
    static void OnRewardedVideoAdStarted();
    static void OnRewardedVideoAdRewarded();
    static void OnXPromoInterstitialStarted();
    static void OnXPromoInterstitialFinished();
    static void OnXPromoRewardedStarted();
    static void OnXPromoRewardedRewarded();
    static void OnLevelCompleted();

    static std::string CurrentAdType();
};

}  // namespace core
