/*
 * Carries calls out to the native backend and brings its answers back through a locked queue.
 * PostMessage fills the queue from other threads, and DeliverMessages empties it by raising
 * MessageReceived on the thread that calls it.
 */
#include "platform/services/NativePlugins.h"

#include "platform/scene/Statics.h"

#include <mutex>
#include <tuple>
#include <vector>

namespace eng {
namespace {

struct State {
    std::unique_ptr<NativePlugins::Backend> backend;
    std::mutex mutex;
    std::vector<std::tuple<std::string, std::string, std::string>> messages;
    State() {
        Statics::AtReset([this] {
            // Dropped before the lock is taken, so a backend that posts while being destroyed does
            // not deadlock; what it posts is cleared just below.
            backend.reset();
            std::lock_guard lock(mutex);
            messages.clear();
        });
    }
};
State& state() {
    static State s;
    return s;
}

}  // namespace

Value NativePlugins::CallStatic(std::string_view className, std::string_view method, const List& arguments) {
    auto& s = state();
    return s.backend ? s.backend->CallStatic(className, method, arguments) : Value();
}

void NativePlugins::PostMessage(std::string objectName, std::string method, std::string text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.messages.emplace_back(std::move(objectName), std::move(method), std::move(text));
}

void NativePlugins::DeliverMessages() {
    auto& s = state();
    std::vector<std::tuple<std::string, std::string, std::string>> batch;
    {
        std::lock_guard lock(s.mutex);
        // Handlers run without the lock and may post again. If two messages are queued and the
        // first handler posts a third, this call raises two and the next call raises the third.
        batch.swap(s.messages);
    }
    for (auto& [object, method, text] : batch) MessageReceived.Raise(object, method, text);
}

void NativePlugins::SetBackend(std::unique_ptr<Backend> backend) { state().backend = std::move(backend); }

}  // namespace eng
