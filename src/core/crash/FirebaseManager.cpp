/*
 * Mirrors the app's current situation (ad type, pause, sessions, level) into the crash-report
 * service as custom keys, and passes log lines and exceptions on. State is recorded from the
 * start, but nothing reaches the service until Init has run with a player id. Each state change
 * ends in SetKeysAndValues, which rewrites the keys from the stored state and from whichever
 * facade parts exist at that moment.
 */
#include "core/crash/FirebaseManager.h"

#include "core/events/GameCoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/loading/GameCoreAccess.h"
#include "core/utils/JsonSerializer.h"
#include "core/utils/VendorID.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"
#include "platform/services/CrashReports.h"

#include <fmt/format.h>

namespace core {
namespace {

struct State {
    std::string currentAdType = "None";
    bool paused = false;
    bool initialised = false;
    bool subscribed = false;
    std::function<std::string()> appSessionId;
    std::function<std::string()> gameSessionId;
};

// Calling an empty std::function would throw, so a source that was not set yet reads as an empty
// string.
std::string Read(const std::function<std::string()>& source) { return source ? source() : std::string(); }
eng::Resettable<State> s_state;

// The level-completed event is heard from the class's first use on.
void Subscribe() {
    // Most entry points call this, so the flag keeps the level event from being hooked again on
    // each call.
    if (s_state->subscribed) return;
    s_state->subscribed = true;
    GameCoreEvents::LevelCompleted.Add(&s_state, [] { FirebaseManager::OnLevelCompleted(); });
}

}  // namespace

void FirebaseManager::Init(std::string_view playerId) {
    Subscribe();
    eng::CrashReports::SetCollectionEnabled(true);
    eng::CrashReports::SetUserId(playerId);
    // Must be set before the next call, which returns at once while the flag is false. That call
    // then sends whatever was recorded earlier, such as a pause or ad type set before the player
    // was known.
    s_state->initialised = true;
    SetKeysAndValues();
}

bool FirebaseManager::IsInitialised() { return s_state->initialised; }

std::string FirebaseManager::CurrentAdType() { return s_state->currentAdType; }

void FirebaseManager::LogMessage(std::string_view message) {
    Subscribe();
    // Lines logged before Init are lost, unlike the pause state and ad type, which are kept.
    if (s_state->initialised) eng::CrashReports::Log(message);
}

void FirebaseManager::LogException(std::string_view what) {
    Subscribe();
    if (!s_state->initialised) return;
    // Refreshed first, so the keys hold current values by the time the exception is recorded.
    SetKeysAndValues();
    eng::CrashReports::RecordException(what);
}

void FirebaseManager::OnApplicationPause(bool paused) {
    Subscribe();
    s_state->paused = paused;
    SetKeysAndValues();
}

void FirebaseManager::SetAdStatus(std::string_view adStatus) {
    Subscribe();
    s_state->currentAdType = std::string(adStatus);
    SetKeysAndValues();
}

void FirebaseManager::SetKeysAndValues() {
    if (!s_state->initialised) return;
    // This is the time of the latest refresh, not a running clock; it moves on only when something
    // calls this method.
    eng::CrashReports::SetCustomKey(TIME_SINCE_STARTUP, fmt::format("{}", float(eng::Time::RealTime())));
    eng::CrashReports::SetCustomKey(CURRENT_AD_TYPE, s_state->currentAdType);
    eng::CrashReports::SetCustomKey(APP_IN_BACKGROUND, s_state->paused ? "True" : "False");
    if (Zudorova::Core()) eng::CrashReports::SetCustomKey(DEVICE_ID, VendorID::Get());
    eng::CrashReports::SetCustomKey(APP_SESSION_ID, Read(s_state->appSessionId));
    eng::CrashReports::SetCustomKey(GAME_SESSION_ID, Read(s_state->gameSessionId));
    // Optional parts are looked up on each refresh; while one is absent its keys are simply not
    // written in that pass.
    if (auto* gameCore = Zudorova::GameCore()) {
        eng::CrashReports::SetCustomKey(LEVEL, std::to_string(gameCore->ProgressManager().GetCurrentLevel()));
        eng::CrashReports::SetCustomKey(STAGE, std::to_string(gameCore->ProgressManager().GetCurrentStage()));
    }
    if (auto* ads = Zudorova::Ads()) {
        auto waterfall = JsonSerializer::JsonEncode(eng::Value(ads->GetWaterfallStatus()));
        // A failed or empty encoding writes nothing, so the key is not overwritten with a blank.
        if (waterfall && !waterfall->empty()) eng::CrashReports::SetCustomKey(WATERFALL_STATUS, *waterfall);
    }
}

void FirebaseManager::SetSessionIdSources(std::function<std::string()> appSession,
                                          std::function<std::string()> gameSession) {
    // Only stores the sources. The session keys change at the next refresh, not here.
    s_state->appSessionId = std::move(appSession);
    s_state->gameSessionId = std::move(gameSession);
}

namespace {
// The status goes first, so the keys already show the new ad type when the line is logged. An
// interstitial sets the type to "Interstitial" at its start and back to "None", the initial value,
// at its finish.
void AdEvent(std::string_view kind, std::string_view line) {
    FirebaseManager::SetAdStatus(kind);
    FirebaseManager::LogMessage(line);
}
}  // namespace

void FirebaseManager::OnInterstitialAdStarted() { AdEvent("Interstitial", "Interstitial Ad started."); }
void FirebaseManager::OnInterstitialAdFinished(std::string_view adUnit) {
    AdEvent("None", "Interstitial ad finished for Ad unit " + std::string(adUnit));
}
void FirebaseManager::OnRewardedVideoAdStarted() { AdEvent("Reward", "Rewarded video ad started."); }
void FirebaseManager::OnRewardedVideoAdRewarded() { AdEvent("None", "Rewarded video ad finished"); }
void FirebaseManager::OnXPromoInterstitialStarted() {
    AdEvent("XPromo Interstitial", "XPromo Interstitial Ad started.");
}
void FirebaseManager::OnXPromoInterstitialFinished() { AdEvent("None", "XPromo Interstitial ad finished"); }
void FirebaseManager::OnXPromoRewardedStarted() { AdEvent("XPromo Reward", "XPromo Rewarded video ad started."); }
void FirebaseManager::OnXPromoRewardedRewarded() { AdEvent("None", "XPromo Rewarded video ad finished"); }

void FirebaseManager::OnLevelCompleted() {
    int32_t level = 0;
    if (auto* gameCore = Zudorova::GameCore()) level = gameCore->ProgressManager().GetCurrentLevel();
    // The current level is taken to have moved on already, hence the subtraction: a current level
    // of 8 logs "User completed level 7".
    LogMessage("User completed level " + std::to_string(level - 1));
    // Logging does not touch the keys, so the level and stage need this separate refresh.
    SetKeysAndValues();
}

}  // namespace core
