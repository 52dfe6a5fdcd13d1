/*
 * Keeps one mutex-guarded table of events, which their constructors and destructors fill and
 * empty, and clears the registered ones from a callback given to Statics::AtReset.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Statics.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace eng::detail {
namespace {
struct Events {
    std::mutex mutex;
    std::unordered_map<void*, void (*)(void*)> all;
    Events() {
        Statics::AtReset([this] {
            std::unordered_map<void*, void (*)(void*)> copy;
            {
                std::lock_guard lock(mutex);
                copy = all;
            }
            // Runs after the lock is released, since UnregisterEvent, reachable from a listener's
            // destruction, takes the same non-recursive mutex.
            for (auto& [event, clear] : copy) clear(event);
        });
    }
};
Events& events() {
    static Events e;
    return e;
}
}  // namespace

void RegisterEvent(void* event, void (*clear)(void*)) {
    auto& e = events();
    std::lock_guard lock(e.mutex);
    e.all[event] = clear;
}

void UnregisterEvent(void* event) {
    auto& e = events();
    std::lock_guard lock(e.mutex);
    e.all.erase(event);
}

}  // namespace eng::detail
