#pragma once

#include "platform/scene/Event.h"

namespace core {

class PopUpBase;

/// The core's event hub: pop-ups shown and closed, the two-stage pause and quit notices of the boot object,
/// plays recorded, the advertising-tracking step, the splash hand-over and changes of the core canvas.
/// Listeners run at once, in the order they subscribed.
class CoreEvents {
public:
    static inline eng::Event<> SystemBackPressed;
    static inline eng::Event<PopUpBase*> PopupShown;
    static inline eng::Event<PopUpBase*> PopupClosed;
    /// Pause flag: true on focus loss. The high-priority notice comes before the SDK parts, the low one after.
    static inline eng::Event<bool> highPriorityOnApplicationPause;
    static inline eng::Event<bool> lowPriorityOnApplicationPause;
    static inline eng::Event<> highPriorityOnApplicationQuit;
    static inline eng::Event<> lowPriorityOnApplicationQuit;
    static inline eng::Event<> newPlayRecorded;
    static inline eng::Event<> OnIDFACompleted;
    /// True when the splash hands over; false when there is no splash (raised during start-up, so listeners
    /// that subscribe later never see it).
    static inline eng::Event<bool> OnSplashScreenCompleted;
    static inline eng::Event<> OnCanvasChanged;

    static void SendSystemBackPressedEvent() { SystemBackPressed.Raise(); }
    static void SendPopupShownEvent(PopUpBase* popup) { PopupShown.Raise(popup); }
    static void SendPopupClosedEvent(PopUpBase* popup) { PopupClosed.Raise(popup); }
    static void SendHighPriorityOnApplicationPauseEvent(bool pause) { highPriorityOnApplicationPause.Raise(pause); }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause) { lowPriorityOnApplicationPause.Raise(pause); }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Raise(); }
    static void SendNewPlayRecordedEvent() { newPlayRecorded.Raise(); }
    static void SendOnIDFACompleted() { OnIDFACompleted.Raise(); }
    static void SendOnSplashScreenCompleted(bool comingFromSplash) { OnSplashScreenCompleted.Raise(comingFromSplash); }
    static void SendOnCanvasChangedEvent() { OnCanvasChanged.Raise(); }
};

}  // namespace core
