#pragma once

#include "platform/scene/Event.h"

#include <functional>
#include <type_traits>

namespace ads {

/// Adds a lambda to an event under a key (usually the listener's `this`), so that `RemoveKey` takes it off
/// again: a lambda cannot be compared, the key can.
template <class... A>
void Listen(eng::Event<A...>& event, const void* key, std::type_identity_t<std::function<void(A...)>> listener) {
    event.Add(key, std::move(listener));
}

/// Puts an object's handler on an event once (`on`), or takes it off; hearing twice never doubles it.
template <class E, class C, class M>
void Hear(E& event, C* object, M handler, bool on) {
    event.Remove(object, handler);
    if (on) event.Add(object, handler);
}

}  // namespace ads
