/*
 * Keeps its figures in two places: counters and time stamps that must survive a restart go to the
 * save data under string keys, while the current session's gameplay and advert times are plain
 * fields. Initialise does the counting for a start and subscribes to the advert events. After
 * that, pauses and full-screen adverts cut the time into spans: gameplay runs from
 * m_gameplayResumeTimeStamp to the next pause or advert, advert time from m_adStartedTime to the
 * finish. Without save data the getters of saved counters return 0.
 */
#include "core/stats/UseStatsManager.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Application.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Statics.h"

#include <ctime>

namespace core {
namespace {

eng::Resettable<std::function<std::string()>> s_sessionIdSource;

int64_t Now() { return TimeUtils::GetEpochTimeMills(); }

}  // namespace

UseStatsManager::UseStatsManager() : m_sessionStartTime(Now()) {}

// The handlers were registered with this object's address, so they must be removed before it goes.
UseStatsManager::~UseStatsManager() {
    ads::AdEvents::OnFullscreenAdStartedEvent.Remove(this, &UseStatsManager::HandleAdStartedEvent);
    ads::AdEvents::OnFullscreenAdFinishedEvent.Remove(this, &UseStatsManager::HandleAdCompletedEvent);
}

void UseStatsManager::SetSessionIdSource(std::function<std::string()> source) {
    *s_sessionIdSource = std::move(source);
}

std::string UseStatsManager::CurrentSessionId() { return *s_sessionIdSource ? (*s_sessionIdSource)() : std::string(); }

// Call it once per start, since a second call would count another boot. A null saveData still
// leaves the advert events connected.
void UseStatsManager::Initialise(SaveDataManager* saveData) {
    m_saveData = saveData;
    ads::AdEvents::OnFullscreenAdStartedEvent.Add(this, &UseStatsManager::HandleAdStartedEvent);
    ads::AdEvents::OnFullscreenAdFinishedEvent.Add(this, &UseStatsManager::HandleAdCompletedEvent);
    if (!m_saveData) return;
    auto& s = *m_saveData;
    // Written only while it is 0, so later starts keep the time of the first one.
    if (s.GetLong("stats_install_time", "", 0) == 0) s.SetLong("stats_install_time", "", Now());
    s.SetInt("stats_boot_count", "", s.GetInt("stats_boot_count", "", 0) + 1);
    s.SetInt("stats_boot_count_this_version", "", s.GetInt("stats_boot_count_this_version", "", 0) + 1);
    std::string version = Application::GetApplicationVersion();
    // The reset follows the increment: the first start of a version counts 0 boots of it.
    if (s.GetString("current_install_version", "", "") != version) {
        s.SetInt("stats_session_count_this_version", "", 0);
        s.SetInt("stats_boot_count_this_version", "", 0);
        s.SetString("current_install_version", "", version);
    }
    if (s.GetString("original_install_version", "", "").empty()) s.SetString("original_install_version", "", version);
    m_gameplayResumeTimeStamp = Now();
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    if (m_saveData) {
        auto& s = *m_saveData;
        if (paused) {
            s.SetLong("stats_session_finished_time_stamp", "", Now());
            // m_paused is still false here, so the getter adds the span since m_sessionStartTime.
            // With 60000 ms saved and a session of 5000 ms it stores 65000; once m_paused is set
            // below, the getter returns that saved sum alone and the span is not counted twice.
            s.SetLong("accumulative_session_time", "", GetAccumulativeSessionTime());
            // During an advert the gameplay span was already added when the advert started.
            if (!m_adStarted) UpdateGameplayTime();
        } else {
            s.SetInt("stats_session_count", "", s.GetInt("stats_session_count", "", 0) + 1);
            s.SetInt("stats_session_count_this_version", "", s.GetInt("stats_session_count_this_version", "", 0) + 1);
            m_sessionStartTime = Now();
            if (!m_adStarted) m_gameplayResumeTimeStamp = Now();
        }
    }
    m_paused = paused;
}

void UseStatsManager::DoOnApplicationPauseCompleted(bool paused) {
    if (!paused) SessionChanged();
}

// Clears the session's times when the id differs from the one last noted. It does not store the
// new id; UpdateGameplayTime and HandleAdStartedEvent do.
bool UseStatsManager::SessionChanged() {
    if (m_currentSessionID == CurrentSessionId()) return false;
    m_adStartedTime = 0;
    m_currentSessionAdWatchedTime = 0;
    m_currentSessionGameplayTime = 0;
    return true;
}

// Adds the span since the last resume but leaves the time stamp alone, so a resume or an advert's
// finish must renew it before the next span. Resumed at 10000 with an advert at 70000, it adds
// 60000.
void UseStatsManager::UpdateGameplayTime() {
    m_currentSessionID = CurrentSessionId();
    m_currentSessionGameplayTime += Now() - m_gameplayResumeTimeStamp;
}

void UseStatsManager::HandleAdStartedEvent() {
    m_adStarted = true;
    m_currentSessionID = CurrentSessionId();
    UpdateGameplayTime();
    m_adStartedTime = Now();
}

void UseStatsManager::HandleAdCompletedEvent() {
    // A finish without a start would add the whole epoch time as advert time.
    if (!m_adStarted) return;
    // A changed session has just set m_adStartedTime to 0, so a finish of 0 adds nothing and the
    // new session starts without the old one's advert time.
    int64_t finished = SessionChanged() ? 0 : Now();
    m_adFinishedTime = finished;
    m_currentSessionAdWatchedTime += finished - m_adStartedTime;
    m_gameplayResumeTimeStamp = Now();
    m_adStarted = false;
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    // Saved before the event goes out, so a listener that asks for the total gets the new one.
    if (m_saveData) m_saveData->SetInt("total_number_of_plays", "", GetTotalNumberOfPlays() + 1);
    CoreEvents::SendNewPlayRecordedEvent();
}

int32_t UseStatsManager::GetNumberOfBoots() const {
    return m_saveData ? m_saveData->GetInt("stats_boot_count", "", 0) : 0;
}
int32_t UseStatsManager::GetNumberOfBootsThisVersion() const {
    return m_saveData ? m_saveData->GetInt("stats_boot_count_this_version", "", 0) : 0;
}
int32_t UseStatsManager::GetNumberOfSessions() const {
    return m_saveData ? m_saveData->GetInt("stats_session_count", "", 0) : 0;
}
int32_t UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return m_saveData ? m_saveData->GetInt("stats_session_count_this_version", "", 0) : 0;
}
int64_t UseStatsManager::GetInstallTime() const {
    return m_saveData ? m_saveData->GetLong("stats_install_time", "", 0) : 0;
}
int64_t UseStatsManager::GetTimeSinceInstallTime() const { return Now() - GetInstallTime(); }
int64_t UseStatsManager::GetTimeSinceSessionStartTime() const { return Now() - m_sessionStartTime; }
int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return m_saveData ? m_saveData->GetLong("stats_session_finished_time_stamp", "", 0) : 0;
}
int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    int64_t saved = m_saveData ? m_saveData->GetLong("accumulative_session_time", "", 0) : 0;
    return m_paused ? saved : saved + (Now() - m_sessionStartTime);
}
// The original version is stored once and then kept, so this stays true on later starts too, not
// just on the first one after an update.
bool UseStatsManager::GetHasBeenUpdated() const {
    return m_saveData &&
           Application::GetApplicationVersion() != m_saveData->GetString("original_install_version", "", "");
}
int32_t UseStatsManager::GetTotalNumberOfPlays() const {
    return m_saveData ? m_saveData->GetInt("total_number_of_plays", "", 0) : 0;
}
int32_t UseStatsManager::GetInterstitialsWatched() const {
    return m_saveData ? m_saveData->GetInt("interstitials_watched", "", 0) : 0;
}
int32_t UseStatsManager::NumberOfDaysSinceInstall() const {
    return int32_t(GetTimeSinceInstallTime() / TimeUtils::DAY);
}
int32_t UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    // Days of the local calendar since the epoch.
    auto toDays = [](int64_t epochMs) {
        std::time_t t = std::time_t(epochMs / 1000);
        std::tm local{};
        localtime_r(&t, &local);
        // The offset in force at that moment moves the division's cut to local midnight. At UTC+2,
        // an install at 23:30 local time and a start at 00:30 are one day apart here, while
        // NumberOfDaysSinceInstall still gives 0.
        return (int64_t(epochMs / 1000) + local.tm_gmtoff) / 86400;
    };
    return int32_t(toDays(Now()) - toDays(GetInstallTime()));
}

}  // namespace core
