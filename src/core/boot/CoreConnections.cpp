/*
 * Joins separately built parts by handing one part's values or events to another as small
 * callbacks. Connecting analytics installs session id readers and turns four core events into
 * schemas, which all pass through one helper to the analytics access. Connecting crash reports
 * waits for a player id, trying on both player events and once straight away.
 */
#include "core/boot/CoreConnections.h"

#include "analytics/events/GameSchemas.h"
#include "analytics/manager/AnalyticsManager.h"
#include "backend/server/ServerEvents.h"
#include "core/crash/FirebaseManager.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AnalyticsEvents.h"
#include "core/facade/ServerAccess.h"
#include "core/stats/UseStatsManager.h"

namespace core {
namespace {

// Looks the access up on every event instead of keeping a pointer; while there is none, the event
// is dropped, not queued.
void Add(analytics::BaseSchema&& event) {
    if (auto* access = Zudorova::Analytics()) access->AddEvent(event);
}

// Only the addresses of these two matter: they are the subscription keys, and distinct objects
// have distinct addresses although both hold 0.
const char kAnalyticsKey = 0;
const char kCrashKey = 0;

}  // namespace

void ConnectCoreToAnalytics() {
    // The id is read each time the source is called, so a session id that changes later is picked
    // up without connecting again.
    UseStatsManager::SetSessionIdSource([] { return *analytics::AnalyticsManager::SESSION_ID; });
    FirebaseManager::SetSessionIdSources([] { return *analytics::AnalyticsManager::ENGINE_SESSION_ID; },
                                         [] { return *analytics::AnalyticsManager::SESSION_ID; });
    AnalyticsEvents::GameLoaded.Add(
        &kAnalyticsKey, [](int32_t boots, bool received) { Add(analytics::GameLoadedSchema(boots, received)); });
    AnalyticsEvents::GameLevelProgress.Add(&kAnalyticsKey, [](int32_t level, int32_t stage, int32_t state) {
        using State = analytics::GameLevelProgressSchema::ProgressState;
        // Only 0 to 2 are cast to the enum; any other number, such as -1 or 3, is sent as FAIL.
        Add(analytics::GameLevelProgressSchema(level, stage, state >= 0 && state <= 2 ? State(state) : State::FAIL));
    });
    AnalyticsEvents::PlayerInteraction.Add(&kAnalyticsKey,
                                           [](const std::string& system, int32_t action, int32_t value) {
                                               using Action = analytics::PlayerInteractionSchema::InteractionAction;
                                               Add(analytics::PlayerInteractionSchema(system, Action(action), value));
                                           });
    AnalyticsEvents::PushSessionStarted.Add(&kAnalyticsKey, [] { Add(analytics::PlayerNotificationResponseSchema()); });
}

void ConnectCrashReportsToPlayer() {
    auto init = [] {
        auto* server = Zudorova::Server();
        auto id = server ? server->GetPlayerID() : std::nullopt;
        // A missing or empty id leaves reporting off until a later player event tries again. Once
        // initialised, further events change nothing, so the first usable id stays.
        if (id && !id->empty() && !FirebaseManager::IsInitialised()) FirebaseManager::Init(*id);
    };
    backend::ServerEvents::NewPlayer.Add(&kCrashKey, [init](const std::shared_ptr<backend::Player>&) { init(); });
    backend::ServerEvents::GotPlayer.Add(&kCrashKey, [init](const std::shared_ptr<backend::Player>&) { init(); });
    init();  // a player known from earlier runs
}

}  // namespace core
