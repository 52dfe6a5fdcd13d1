/*
 * Runs a stage's countdowns on unscaled frame time. The visible ones update a text and a ring and
 * then swap to a button whose press sends an event, while the duration timer sends its event by
 * itself. Set the total before StartTimer, which copies it into the remaining time.
 */
#include "xpromo/display/StageTimers.h"

#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "xpromo/XPromoDisplayDriverEvents.h"

#include <cmath>
#include <string>

namespace xpromo {

void BaseTimerCount::StartTimer() {
    m_startTime = true;
    m_timeRemaining = m_fullTime;
}

void BaseTimerCount::DisplayTime(float seconds) {
    // Adding one before flooring rounds a started second up: 4.3 shows 5. The minute wraps, so
    // 75.0 shows 16.
    if (eng::Text* text = m_textComponent.Get())
        text->SetText(std::to_string(int(std::floor(std::fmod(seconds + 1, 60.0f)))));
    if (eng::Image* image = m_imageComponent.Get()) image->SetFillAmount(m_fullTime > 0 ? seconds / m_fullTime : 0);
}

void BaseTimerCount::OnFirstFrame() {
    m_textComponent = m_timerText ? m_timerText->GetInChildren<eng::Text>(true) : nullptr;
    m_imageComponent = m_timerSprite ? m_timerSprite->GetInChildren<eng::Image>(true) : nullptr;
    m_buttonComponent = m_button ? m_button->Get<eng::Button>() : nullptr;
}

void BaseTimerCount::OnFrame() {
    if (!m_startTime) return;
    // The frame that crosses zero still only updates the display; the swap to the button follows
    // on the next frame.
    if (m_timeRemaining > 0) {
        m_timeRemaining -= eng::Time::UnscaledDelta();
        DisplayTime(m_timeRemaining);
        return;
    }
    m_timeRemaining = 0;
    m_startTime = false;
    if (m_timerText && m_button) {
        m_timerText->SetActive(false);
        m_button->SetActive(true);
    }
}

void CloseCounterController::OnFirstFrame() {
    // The base call must come first, because it finds the button that is bound next.
    BaseTimerCount::OnFirstFrame();
    if (eng::Button* button = m_buttonComponent.Get())
        button->m_onClick.Add(this, &CloseCounterController::OnClickExit);
}

void CloseCounterController::OnClickExit() { XPromoDisplayDriverEvents::SendExitButtonPressedEvent(); }

void SkipCounterController::OnFirstFrame() {
    BaseTimerCount::OnFirstFrame();
    if (eng::Button* button = m_buttonComponent.Get()) button->m_onClick.Add(this, &SkipCounterController::OnClickExit);
}

void SkipCounterController::OnClickExit() { XPromoDisplayDriverEvents::SendSkipButtonPressedEvent(); }

void DurationTimer::StartTimer() {
    m_startTime = true;
    m_timeRemaining = m_fullTime;
}

void DurationTimer::OnFrame() {
    // A total of zero never sends the event, and resuming after the end doesn't send it again.
    if (!m_startTime || m_timeRemaining <= 0) return;
    m_timeRemaining -= eng::Time::UnscaledDelta();
    if (m_timeRemaining > 0) return;
    m_timeRemaining = 0;
    m_startTime = false;
    // Sent after the state is cleared, so a handler may restart the timer.
    XPromoDisplayDriverEvents::SendDurationTimerEndedEvent();
}

}  // namespace xpromo
