/*
 * Keeps a locked list of reset actions under rising tokens and runs them newest first; they stay
 * registered for later resets.
 */
#include "platform/scene/Statics.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace eng {
namespace {
struct Entry {
    int token;
    std::function<void()> reset;
};
struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
    int next = 1;
};
// Built on first use, so static objects in other files can register during their own construction.
Registry& Get() {
    static Registry registry;
    return registry;
}
}  // namespace

int Statics::AtReset(std::function<void()> reset) {
    auto& r = Get();
    std::lock_guard lock(r.mutex);
    r.entries.push_back({r.next, std::move(reset)});
    return r.next++;
}

void Statics::Forget(int token) {
    auto& r = Get();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [token](const Entry& e) { return e.token == token; });
}

void Statics::ResetAll() {
    auto& r = Get();
    std::vector<Entry> entries;
    {
        std::lock_guard lock(r.mutex);
        // Copied so the actions run unlocked and may call AtReset or Forget without deadlock.
        entries = r.entries;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
}

}  // namespace eng
