#pragma once

#include "platform/scene/Event.h"

namespace core {

/// Announces the number of open pop-ups and the subscription offer's opening and closing.
class UIEvents {
public:
    /// Payload: open pop-ups after the change.
    static inline eng::Event<int> PopUpShown;
    static inline eng::Event<int> PopUpClosed;
    static inline eng::Event<> SubscriptionOpened;
    static inline eng::Event<> SubscriptionClosed;

    static void SendPopUpShownEvent(int totalActivePopUps) { PopUpShown.Raise(totalActivePopUps); }
    static void SendPopUpClosedEvent(int totalActivePopUps) { PopUpClosed.Raise(totalActivePopUps); }
    static void SendSubscriptionOpenedEvent() { SubscriptionOpened.Raise(); }
    static void SendSubscriptionClosedEvent() { SubscriptionClosed.Raise(); }
};

}  // namespace core
