#pragma once

#include "platform/scene/Event.h"

namespace core {

/// The loading screen has closed; raised at each release that leaves it without holders.
class VxLoadEvents {
public:
    static inline eng::Event<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent() { LoadScreenClosedEvent.Raise(); }
};

}  // namespace core
