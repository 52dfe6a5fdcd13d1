/*
 * Runs the timers of the waiting screen and decides when the delegate is asked for another
 * attempt. The clock starts none while one is unanswered; a retry that falls due meanwhile is
 * remembered and started by the report. Once the set duration is over, one last attempt may still
 * report during a short overtime.
 */
#include "ads/ui/RewardAdBlocker.h"

#include "core/facade/GameSettingsAccess.h"
#include "platform/scene/Time.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>

namespace ads {

void RewardAdBlocker::Report() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish)
        m_finished = true;
    else if (m_pendingRetry)
        RetryShow();
}

void RewardAdBlocker::RetryShow() {
    // The state is set before the call because the delegate may report back from inside it;
    // setting it afterwards would mark an answered attempt as still open.
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0;
    if (m_delegate) m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::OnFrame() { Tick(eng::Time::UnscaledDelta()); }

void RewardAdBlocker::Tick(double dt) {
    auto document = core::CurrentGameSettings();
    if (!document || !m_delegate || !document->adSettings || m_finished) return;
    const auto& blocker = document->adSettings->rewardAdBlockerSettings;
    if (m_pendingFinish) {
        m_overtimeTimer += dt;
        // Overtime lasts at least one second: a setting of 400 gives 1000 ms, 3000 stays 3000.
        const int64_t overtime = std::max<int64_t>(1000, blocker ? blocker->overtimeToKill : 0);
        if (m_overtimeTimer >= double(overtime) / 1000.0) m_delegate->KillRewardAdBlocker();
        return;
    }
    if (!blocker) return;
    m_closeTimer += dt;
    m_pingTimer += dt;
    if (m_closeTimer >= double(blocker->duration) / 1000.0) {
        // An attempt still open serves as the last one, so the remembered retry is dropped.
        if (m_waitingOnShowAttemptCallback)
            m_pendingRetry = false;
        else
            RetryShow();
        m_pendingFinish = true;
    } else if (m_pingTimer >= double(blocker->retryInterval) / 1000.0) {
        if (!m_waitingOnShowAttemptCallback)
            RetryShow();
        else
            m_pendingRetry = true;
    }
}

}  // namespace ads
