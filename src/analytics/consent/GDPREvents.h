#pragma once

#include "platform/scene/Event.h"

namespace analytics {

/// The tracking decision, announced after every change: at once, and again two seconds later for listeners
/// that start late.
class GDPREvents {
public:
    static inline eng::Event<bool> GDPRCanTrackEvent;
    static inline eng::Event<bool> DelayedGDPRCanTrackEvent;
    static void SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent.Raise(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent.Raise(canTrack); }
};

}  // namespace analytics
