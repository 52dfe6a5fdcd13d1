#pragma once

#include "platform/scene/Handle.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

namespace detail {
struct RoutineTask;
}

/// A timed routine: a C++20 coroutine resumed by the engine. It runs at once up to its first wait when
/// started, can wait for frames, physics steps, scaled or real time, a worker thread or another routine
/// (`co_await Other(...)` runs it as a child and resumes when it ends), and ends with its owner or its
/// handle. Pass state as parameters: the captures of a coroutine lambda die with the lambda.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return bool(m_handle); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        return BeginChild(parent.promise().task, parent);
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    std::coroutine_handle<> BeginChild(detail::RoutineTask* task, std::coroutine_handle<> parent) noexcept;

    Handle m_handle;
};

/// Identifies a started routine; stopping through an expired handle does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class WaitKind { None, Frame, Step, GameTime, RealTime, EndOfFrame, Predicate, Worker };

struct WorkerState;

/// The part of a wait that the scheduler reads. Awaiters fill it in their await_suspend.
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t afterFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<WorkerState> worker;
};

void Suspend(RoutineTask* task, std::coroutine_handle<> handle, Wait wait);

template <class Derived>
struct AwaiterBase {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(h.promise().task, h, static_cast<Derived*>(this)->MakeWait());
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the routine phase of the next frame.
struct NextFrame : detail::AwaiterBase<NextFrame> {
    detail::Wait MakeWait() const;
};
/// Resumes after the next physics step.
struct NextStep : detail::AwaiterBase<NextStep> {
    detail::Wait MakeWait() const;
};
/// Resumes at the end of the frame, after late callbacks and before destruction and drawing.
struct EndOfFrame : detail::AwaiterBase<EndOfFrame> {
    detail::Wait MakeWait() const;
};
/// Waits this many seconds of game time (scaled); 0 or less waits one frame.
struct Seconds : detail::AwaiterBase<Seconds> {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    detail::Wait MakeWait() const;
};
/// Waits this many seconds of real time, whatever the time scale.
struct RealSeconds : detail::AwaiterBase<RealSeconds> {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    detail::Wait MakeWait() const;
};
/// Resumes in the routine phase of the first frame at which the condition holds (checked from the next frame).
struct Until : detail::AwaiterBase<Until> {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    detail::Wait MakeWait() const;
};
/// Runs the function on a short-lived worker thread and resumes once it has returned. An exception on the
/// worker is logged and ends the wait.
struct OnWorker : detail::AwaiterBase<OnWorker> {
    explicit OnWorker(std::function<void()> w) : work(std::move(w)) {}
    std::function<void()> work;
    detail::Wait MakeWait() const;
};

/// Runs every routine of the engine. One per engine; the Engine calls its phases.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    /// Starts a routine owned by `owner` (null: the engine owns it). `ownerName` is used in error lines.
    RoutineHandle Start(Routine routine, const Handled* owner, std::string ownerName);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Handled* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void RunFrameWaits();  ///< frames, game and real time, conditions, finished workers
    void RunStepWaits();
    void RunEndOfFrameWaits();
    /// Blocks until every worker in flight has returned (the rig does this before each frame).
    void FinishWorkers();
    void Clear();

    static RoutineScheduler* Current();

private:
    void Resume(detail::RoutineTask& task);
    void RunWhere(bool (*ready)(const detail::RoutineTask&));
    void Collect();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
