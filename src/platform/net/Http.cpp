/*
 * Queues request results from any thread and runs their callbacks later, on the thread that calls
 * DeliverCompletions. Send numbers a request, then either queues a failure itself or passes the
 * request to the transport, whose callback queues the answer. The mutex guards the queue, while
 * the counters rely on staying on the main thread. An engine system empties the queue once the
 * frame reaches its Completions phase.
 */
#include "platform/net/Http.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

namespace eng {
namespace {

struct Finished {
    uint64_t sequence;  // order of sending
    HttpCompletion completion;
    HttpResponse response;
};

struct State {
    std::unique_ptr<HttpTransport> transport;
    bool reachable = true;
    size_t pending = 0;  // main thread only
    uint64_t sent = 0;   // main thread only
    std::mutex mutex;
    std::deque<Finished> finished;  // guarded by mutex
};

State& GetState() {
    static State state;
    static int token = Statics::AtReset([] {
        // Waits before taking the lock: a transfer's callback needs that mutex to queue its
        // result, so waiting with it held would deadlock.
        if (state.transport) state.transport->WaitIdle();
        state.transport.reset();
        std::lock_guard lock(state.mutex);
        state.finished.clear();
        state.reachable = true;
        state.pending = 0;
        state.sent = 0;
    });
    (void)token;
    return state;
}

/// Hands the arrived completions to the frame.
class HttpCompletions : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Completions) Http::DeliverCompletions();
    }
};

void EnsureDelivery() {
    // Looked up on each Send, so an engine created later gets the system too.
    if (Engine::Exists() && !Engine::Get().GetSystem<HttpCompletions>()) Engine::Get().AddSystem<HttpCompletions>();
}

void Complete(uint64_t sequence, HttpCompletion completion, HttpResponse response) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.finished.push_back({sequence, std::move(completion), std::move(response)});
}

bool IsHttps(const std::string& url) {
    static constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

void Http::Send(HttpRequest request, HttpCompletion completion) {
    State& state = GetState();
    EnsureDelivery();
    // Counted before the failure paths too, since DeliverCompletions subtracts one for each queued
    // result.
    ++state.pending;
    uint64_t sequence = ++state.sent;
    if (!IsHttps(request.url)) {
        Complete(sequence, std::move(completion), {0, "Only https URLs are allowed", {}});
        return;
    }
    if (!state.transport) {
        Complete(sequence, std::move(completion), {0, "No network client", {}});
        return;
    }
    // Moving the completion out of the callback relies on the transport calling it exactly once.
    state.transport->Start(std::move(request),
                           [sequence, completion = std::move(completion)](HttpResponse response) mutable {
                               Complete(sequence, std::move(completion), std::move(response));
                           });
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    State& state = GetState();
    if (state.transport) state.transport->WaitIdle();
    state.transport = std::move(transport);
}

bool Http::HasTransport() { return bool(GetState().transport); }
bool Http::IsReachable() { return GetState().reachable; }
void Http::SetReachable(bool reachable) { GetState().reachable = reachable; }

void Http::FinishInFlight() {
    State& state = GetState();
    if (state.transport) state.transport->WaitIdle();
}

void Http::DeliverCompletions() {
    State& state = GetState();
    std::deque<Finished> ready;
    {
        std::lock_guard lock(state.mutex);
        // Swapping frees the lock before callbacks run, so a completion may call Send, which can
        // lock the same mutex. Whatever that queues waits for the next call.
        ready.swap(state.finished);
    }
    // Transfers that arrived together complete in the order they were sent, not in the order the network
    // happened to finish them: the rig lets every transfer finish before a frame, and runs must repeat.
    std::sort(ready.begin(), ready.end(), [](const Finished& a, const Finished& b) { return a.sequence < b.sequence; });
    for (Finished& f : ready) {
        // Lowered first, so the count stays right when the completion is empty or throws.
        --state.pending;
        if (!f.completion) continue;
        try {
            f.completion(f.response);
        } catch (const std::exception& e) {
            Log::Exception("HTTP completion", e.what());
        }
    }
}

size_t Http::Pending() { return GetState().pending; }

}  // namespace eng
