#pragma once

#include <memory>
#include <string>

namespace analytics {
class OpenSchema;
class ClosedSchema;
class GameOverStatsSchema;
}  // namespace analytics

/// Where the race's analytics events go: the analytics part's open-event and instant-event calls.
class RaceAnalyticsSink {
public:
    virtual ~RaceAnalyticsSink() = default;
    virtual void AddOpenEvent(std::unique_ptr<analytics::OpenSchema> event) = 0;
    virtual void AddInstantEvent(std::unique_ptr<analytics::ClosedSchema> event) = 0;
    /// The pending level event, joined (made when none is pending).
    virtual analytics::GameOverStatsSchema& GetOrJoinLevelEvent() = 0;
    virtual bool HasLevelEvent() const = 0;
    virtual void CloseLevelEvent() = 0;
};

/// Reports races to analytics: one level event that follows a race from its start until the player leaves
/// the results, and a game-item event for each turbo offer taken.
class ProjectAnalyticsHandler {
public:
    ProjectAnalyticsHandler() = delete;

    enum class RewardChoice { NULL_ = 0, COLLECT = 1, DOUBLE = 2, TRIPLE = 3, REMATCH = 4 };

    struct Value {
        static constexpr const char* NULL_ = "null";
        static constexpr const char* x2 = "double";
        static constexpr const char* x3 = "triple";
        static constexpr const char* COLLECT = "accept";
        static constexpr const char* TURBO_CONTEXT = "turbo";
        static constexpr const char* TURBO_TYPE = "level_turbo";
    };

    static void SendLevelStarted();
    static void SendLevelTimeEvent();
    static void SendLevelCompleteEvent(bool didWin);
    static void CloseStageOverEvent(RewardChoice choice);
    static void SendCloseEvent();
    static std::string RewardChoiceToString(RewardChoice choice);
    static void SendTurboGameItemEvent(bool wasRewarded);
    static void UseTurbo() { s_hasUsedTurbo = true; }
    static void IncreasNumTimesRestarted() { ++s_numTimesRestartedRound; }
    static void ResetVars();
    static bool HasUsedTurbo() { return s_hasUsedTurbo; }
    static int NumTimesRestarted() { return s_numTimesRestartedRound; }

    /// Installs where events go (the analytics wiring at start-up, or a test); null drops them.
    static void SetSink(std::shared_ptr<RaceAnalyticsSink> sink);

private:
    static bool s_hasUsedTurbo;
    static int s_numTimesRestartedRound;
};
