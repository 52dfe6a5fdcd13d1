#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace core {

class SaveDataManager;

/// Counters that other parts use to decide when to show something: boots, sessions and plays, install time
/// and version, accumulated time in focus and interstitials watched. Saved counters live in the
/// use-statistics bucket; the session's gameplay and advert times live in memory. Main thread.
class UseStatsManager {
public:
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";

    UseStatsManager();
    ~UseStatsManager();
    UseStatsManager(const UseStatsManager&) = delete;
    UseStatsManager& operator=(const UseStatsManager&) = delete;

    /// Start-up bookkeeping: install time, boot counts, version change.
    void Initialise(SaveDataManager* saveData);
    /// Pause flag: true on focus loss.
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationPauseCompleted(bool paused);
    void RecordANewPlay();

    /// Where the analytics session id comes from; the analytics part sets it at start-up. Until then the
    /// session never changes.
    static void SetSessionIdSource(std::function<std::string()> source);
    /// The analytics session id now ("" before the analytics part is there).
    static std::string CurrentSessionId();

    int32_t GetNumberOfBoots() const;
    int32_t GetNumberOfBootsThisVersion() const;
    int32_t GetNumberOfSessions() const;
    int32_t GetNumberOfSessionsThisVersion() const;
    int64_t GetInstallTime() const;           ///< epoch ms
    int64_t GetTimeSinceInstallTime() const;  ///< ms
    int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    int64_t GetTimeSinceSessionStartTime() const;     ///< ms
    int64_t GetLastSessionFinishedTimeStamp() const;  ///< epoch ms
    int64_t GetAccumulativeSessionTime() const;       ///< ms in focus over all sessions, this one included
    int64_t GetAccumulativeSessionTimeSeconds() const { return GetAccumulativeSessionTime() / 1000; }
    int64_t GetSessionGameplayTime() const { return m_currentSessionGameplayTime; }
    int64_t GetSessionAdWatchedTime() const { return m_currentSessionAdWatchedTime; }
    bool GetHasBeenUpdated() const;
    int32_t GetTotalNumberOfPlays() const;
    int32_t GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int32_t GetInterstitialsWatched() const;
    /// Whole days from the install time to now; the second form compares calendar dates (local) only.
    int32_t NumberOfDaysSinceInstall() const;
    int32_t NumberOfDaysSinceInstallIgnoringTime() const;

    // In-memory figures of this boot; readers outside take them through the getters above.
    int32_t m_gamesPlayedThisBoot = 0;
    std::string m_currentSessionID;
    int64_t m_sessionStartTime = 0;
    int64_t m_adStartedTime = 0;
    int64_t m_adFinishedTime = 0;
    int64_t m_gameplayResumeTimeStamp = 0;
    int64_t m_currentSessionAdWatchedTime = 0;
    int64_t m_currentSessionGameplayTime = 0;
    bool m_paused = false;
    bool m_adStarted = false;

private:
    void HandleAdStartedEvent();
    void HandleAdCompletedEvent();
    bool SessionChanged();
    void UpdateGameplayTime();

    SaveDataManager* m_saveData = nullptr;
};

}  // namespace core
