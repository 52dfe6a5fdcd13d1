#pragma once

#include "core/popups/PopUpBase.h"

namespace ads {

/// Covers the screen while no rewarded advert is ready: it keeps asking for the advert for a set time, then
/// waits a little for the last attempt to report and gives up. Its clock runs on real time, so it goes on
/// while the game has stopped its own.
class RewardAdBlocker : public core::PopUpBase {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    void Init(IDelegate* del) { m_delegate = del; }
    bool IsFinished() const { return m_finished; }
    /// An attempt reported back (a load or a failure): finish when the time is over, else retry when due.
    void AdLoaded() { Report(); }
    void AdShowFailed() { Report(); }
    void RetryShow();
    /// The player stops waiting: the request ends as failed, as when the time runs out.
    void OnDismissPressed() {
        if (m_delegate && !m_finished) m_delegate->KillRewardAdBlocker();
    }

    /// Advances the clock by `dt` real seconds; the frame hook calls it with the unscaled frame time.
    void Tick(double dt);

protected:
    void OnFrame() override;

private:
    void Report();

    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    bool m_waitingOnShowAttemptCallback = true;
    IDelegate* m_delegate = nullptr;
};

}  // namespace ads
