#pragma once

#include "platform/scene/Event.h"

namespace xpromo {

/// Connects the stage controls (skip, close, sound, duration timer) and a stage's secondary web view to the
/// stage of an own advert that is on screen.
class XPromoDisplayDriverEvents {
public:
    static inline eng::Event<> OnSkipButtonPressedEvent;
    /// A stage's duration timer ran out: the stage with that duration skips.
    static inline eng::Event<> OnDurationTimerEndedEvent;
    static inline eng::Event<> OnExitButtonPressedEvent;
    /// The sound button was pressed; true when the sound is now on.
    static inline eng::Event<bool> OnAudioButtonClickedEvent;
    /// The player came back from a page opened over the stage, which then resumes.
    static inline eng::Event<> OnDestroyedWebViewURLEvent;

    static void SendSkipButtonPressedEvent();
    static void SendDurationTimerEndedEvent();
    static void SendExitButtonPressedEvent();
    static void SendOnAudioButtonClickedEvent(bool status);
    static void SendOnDestroyedWebViewURLEvent();
};

}  // namespace xpromo
