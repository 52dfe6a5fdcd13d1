/*
 * Collects the facts of one race in a single pending level event and sends it through a
 * replaceable sink. SendLevelStarted opens the event, the time and completion calls add to it, and
 * CloseStageOverEvent adds the reward choice, closes it and clears the counters. The turbo flag
 * and the restart count are static and gather during the race, so they must not be reset before
 * SendLevelCompleteEvent has read them. Turbo offers go out separately as instant events.
 */
#include "game/hud/ProjectAnalyticsHandler.h"

#include "analytics/events/GameSchemas.h"
#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/utils/TimeUtils.h"
#include "game/foam/FoamManager.h"
#include "game/hooks/BucketGameplay.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/race/Singletons.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/math/Math.h"
#include "platform/scene/Statics.h"

#include <fmt/format.h>

bool ProjectAnalyticsHandler::s_hasUsedTurbo = false;
int ProjectAnalyticsHandler::s_numTimesRestartedRound = 0;

namespace {

// The race's events go to the analytics manager through the facade, unless a test installs its own sink.
class FacadeSink : public RaceAnalyticsSink {
public:
    void AddOpenEvent(std::unique_ptr<analytics::OpenSchema> event) override {
        if (core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics()) access->AddEvent(std::move(event));
    }
    void AddInstantEvent(std::unique_ptr<analytics::ClosedSchema> event) override {
        if (core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics()) access->AddEvent(*event);
    }
    analytics::GameOverStatsSchema& GetOrJoinLevelEvent() override {
        if (core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics())
            return access->GetOrJoinEvent<analytics::GameOverStatsSchema>();
        // The caller gets a reference, so the member has to keep the object alive after the
        // return. The next call without analytics replaces it, which makes an older reference
        // invalid.
        m_detached = std::make_unique<analytics::GameOverStatsSchema>();  // nowhere to go: filled and dropped
        return *m_detached;
    }
    bool HasLevelEvent() const override {
        core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics();
        // Looks for an open event without making one, unlike GetOrJoinLevelEvent.
        return access && access->Manager().GetOpenEvent<analytics::GameOverStatsSchema>();
    }
    void CloseLevelEvent() override {
        if (core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics())
            access->CloseEvent<analytics::GameOverStatsSchema>();
    }

private:
    std::unique_ptr<analytics::GameOverStatsSchema> m_detached;
};

// The default sink finds the analytics access anew on each call, so it can be built before
// analytics is ready. SetSink may store null here, which is why each sender tests the pointer.
eng::Resettable<std::shared_ptr<RaceAnalyticsSink>> s_sink{std::make_shared<FacadeSink>()};
// Exists for its initialiser, which registers ResetVars to run when the statics are reset.
const int s_reset = eng::Statics::AtReset([] { ProjectAnalyticsHandler::ResetVars(); });
}  // namespace

void ProjectAnalyticsHandler::SetSink(std::shared_ptr<RaceAnalyticsSink> sink) { *s_sink = std::move(sink); }

void ProjectAnalyticsHandler::ResetVars() {
    s_hasUsedTurbo = false;
    s_numTimesRestartedRound = 0;
}

void ProjectAnalyticsHandler::SendLevelStarted() {
    if (RaceAnalyticsSink* sink = s_sink->get())
        sink->AddOpenEvent(
            std::make_unique<analytics::GameOverStatsSchema>("", kit::GameProgressManager::CurrentLevel(), "", 0));
}

void ProjectAnalyticsHandler::SendLevelTimeEvent() {
    RaceAnalyticsSink* sink = s_sink->get();
    const GameManager* game = GameManager::Existing();
    if (!sink || !game) return;
    // The difference is in milliseconds and the event takes seconds. Joining makes an event if
    // none is pending, so the duration is recorded even without a preceding start.
    sink->GetOrJoinLevelEvent().SetGameStageDuration((core::TimeUtils::GetEpochTimeMills() - game->LevelStartTime()) /
                                                     1000);
}

// Fills the pending event but leaves it open, because the reward choice is known only when the
// player leaves the results.
void ProjectAnalyticsHandler::SendLevelCompleteEvent(bool didWin) {
    RaceAnalyticsSink* sink = s_sink->get();
    if (!sink) return;
    // Every value is read before any is set.
    auto* cosmetics = IfExists<kit::CosmeticManager>();
    const std::string cosmetic = cosmetics ? cosmetics->GetClientIDOfCurrentCosmetic() : "";
    const WorldManager* worlds = WorldManager::Existing();
    const WorldData* world =
        worlds ? worlds->GetWorldDataFromLevelIndex(kit::GameProgressManager::CurrentLevel()) : nullptr;
    const int deaths = Vantrel::GetInt(BucketGameplay::NUM_DEATHS, 0);
    // The tank level becomes a whole percentage, with halves going to the even number: 0.625 gives
    // 62.5 and is reported as 62.
    const int foam = int(eng::RoundHalfEven(FoamManager::GetFoamLevel() * 100));
    const DynamicDifficultyHandler* difficulty = DynamicDifficultyHandler::Existing();
    const std::string diff = fmt::format("{}", difficulty ? difficulty->GetCurrentDynamicDiffValue() : 0.0f);
    const float multiplier = Vantrel::GetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);

    analytics::GameOverStatsSchema& event = sink->GetOrJoinLevelEvent();
    event.SetGameStagePlayerObjectID(cosmetic);
    event.SetGameStageOutcome(didWin ? analytics::GameOverStatsSchema::CompletedStatus::SUCCESS
                                     : analytics::GameOverStatsSchema::CompletedStatus::FAILED);
    // A level without a world (no world order yet) reports no world rather than failing the whole event.
    if (world) event.SetGameStageEnvObjectType(world->worldClientID);
    event.SetGameStagePlayerObjectHealth(deaths);
    event.SetGameStagePlayerObjectCount(s_numTimesRestartedRound);
    event.SetGameStageRewardUsed(s_hasUsedTurbo);
    event.SetGameStageCount(foam);
    event.SetGameStageEnvObjectID(diff);
    // A multiplier of zero or less is left out, so the event keeps whatever progression it had.
    if (multiplier > 0) event.SetGameStageProgression(multiplier);
}

std::string ProjectAnalyticsHandler::RewardChoiceToString(RewardChoice choice) {
    switch (choice) {
        case RewardChoice::NULL_:
            return Value::NULL_;
        case RewardChoice::COLLECT:
            return Value::COLLECT;
        case RewardChoice::DOUBLE:
            return Value::x2;
        case RewardChoice::TRIPLE:
            return Value::x3;
        // REMATCH has no case of its own and ends here, so it is reported as an empty string.
        default:
            return "";
    }
}

// The order matters: the choice has to be set while the event is pending, and the counters are
// cleared last for the next race. They are cleared even when there is no sink.
void ProjectAnalyticsHandler::CloseStageOverEvent(RewardChoice choice) {
    if (RaceAnalyticsSink* sink = s_sink->get())
        sink->GetOrJoinLevelEvent().SetGameStageRewardType(RewardChoiceToString(choice));
    SendCloseEvent();
    ResetVars();
}

void ProjectAnalyticsHandler::SendCloseEvent() {
    RaceAnalyticsSink* sink = s_sink->get();
    // Checked first so that closing with nothing pending does nothing; a detached event is not
    // pending and is never closed.
    if (sink && sink->HasLevelEvent()) sink->CloseLevelEvent();
}

void ProjectAnalyticsHandler::SendTurboGameItemEvent(bool wasRewarded) {
    if (RaceAnalyticsSink* sink = s_sink->get())
        sink->AddInstantEvent(
            std::make_unique<analytics::GameItemSchema>(Value::TURBO_TYPE, wasRewarded ? 1 : 0, Value::TURBO_CONTEXT));
}
