#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace xpromo {

/// A countdown on an own advert's stage that shows its seconds and a filling ring, then swaps itself for its
/// button. It runs on real time, because the stage stops the game's.
class BaseTimerCount : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_timerSprite;  ///< holds the radial image of the remaining fraction
    eng::Ref<eng::Object> m_timerText;    ///< holds the countdown text (itself or below it)
    eng::Ref<eng::Object> m_button;       ///< holds the button, hidden until the countdown ends

    void SetTotalTime(int32_t seconds) { m_fullTime = float(seconds); }
    void StartTimer();
    /// Stops or resumes the countdown where it stands.
    void EnableTimer(bool running) { m_startTime = running; }
    /// Shows `seconds` as the whole seconds within the minute, and the ring's fraction of the total.
    void DisplayTime(float seconds);

    bool IsRunning() const { return m_startTime; }
    float TimeRemaining() const { return m_timeRemaining; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    // Found below the authored objects, which a stage may take down before this component.
    eng::Ref<eng::Text> m_textComponent;
    eng::Ref<eng::Image> m_imageComponent;
    eng::Ref<eng::Button> m_buttonComponent;

private:
    bool m_startTime = false;
    float m_fullTime = 10;  ///< seconds
    float m_timeRemaining = 0;
};

/// The close button's countdown; its button closes the stage (the advert ends).
class CloseCounterController : public BaseTimerCount {
public:
    void OnClickExit();

protected:
    void OnFirstFrame() override;
};

/// The skip button's countdown; its button skips the stage (the next one starts, or the advert ends).
class SkipCounterController : public BaseTimerCount {
public:
    void OnClickExit();

protected:
    void OnFirstFrame() override;
};

/// A stage's time limit, unseen: when it runs out the stage is skipped. Real time.
class DurationTimer : public eng::Component {
public:
    void SetTotalTime(int32_t seconds) { m_fullTime = float(seconds); }
    void StartTimer();
    void EnableTimer(bool running) { m_startTime = running; }

    bool IsRunning() const { return m_startTime; }
    float TimeRemaining() const { return m_timeRemaining; }

protected:
    void OnFrame() override;

private:
    float m_timeRemaining = 0;
    bool m_startTime = false;
    float m_fullTime = 10;  ///< seconds
};

}  // namespace xpromo
