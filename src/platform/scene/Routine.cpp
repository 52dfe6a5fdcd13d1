/*
 * Keeps started coroutines as tasks in one list and resumes them when what they wait for has come.
 * Awaiting a wait type builds a Wait record, Suspend stores it in the task beside the innermost
 * handle, and the phase passes test it through RunWhere and call Resume. A child routine shares
 * its parent's task and hands control back when it ends. Stopping sets a flag, and Collect
 * destroys flagged tasks that are not in the middle of a resume.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace eng {

namespace detail {
struct WorkerState {
    std::thread thread;
    std::atomic<bool> done{false};
    // Destroying a joinable std::thread terminates the process, so the last owner blocks here
    // until the work has returned. This also keeps done alive for the worker's final write.
    ~WorkerState() {
        if (thread.joinable()) thread.join();
    }
};

// Members are destroyed in reverse order, so wait joins its worker before root frees the coroutine
// frame, which the work may refer to. Keep wait declared after root.
struct RoutineTask {
    uint64_t id = 0;
    HandleId owner;
    bool owned = false;
    std::string ownerName;
    Routine root;
    std::coroutine_handle<> current;  // the innermost coroutine, where it waits
    Wait wait;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
};
}  // namespace detail

using detail::RoutineTask;
using detail::Wait;
using detail::WaitKind;

namespace {
RoutineScheduler* g_current = nullptr;
}

struct RoutineScheduler::Impl {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    uint64_t nextId = 1;
};

// ---- Routine -----------------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Returning the child's handle from await_suspend starts it within the same Resume call. current
// moves to the child, so later passes resume the innermost routine, not the waiting parent.
std::coroutine_handle<> Routine::BeginChild(RoutineTask* task, std::coroutine_handle<> parent) noexcept {
    m_handle.promise().task = task;
    m_handle.promise().parent = parent;
    if (task) task->current = m_handle;
    return m_handle;
}

// An ended child stays suspended here until the Routine that holds it is destroyed, while its
// parent goes on within the same Resume call. A root has no parent: it marks the task finished,
// and the no-op handle returns control to Resume.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.task) {
            p.task->current = p.parent;
            p.task->wait = {};
        }
        return p.parent;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// Rethrows only to learn the exception's type, then swallows it. The coroutine goes on to its
// final suspend, so an awaiting parent resumes as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    std::string where = task ? task->ownerName : std::string("routine");
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(where + " (routine)", e.what());
    } catch (...) {
        Log::Exception(where + " (routine)", "unknown exception");
    }
}

// ---- Awaiters ----------------------------------------------------------------------------------------------

void detail::Suspend(RoutineTask* task, std::coroutine_handle<> handle, Wait wait) {
    if (!task) return;
    task->current = handle;
    task->wait = std::move(wait);
}

Wait NextFrame::MakeWait() const { return {WaitKind::Frame, 0, Time::FrameCount()}; }
Wait NextStep::MakeWait() const { return {WaitKind::Step}; }
Wait EndOfFrame::MakeWait() const { return {WaitKind::EndOfFrame}; }
// At game time 5.0, Seconds(2) is due at 7.0. Seconds(0) is due at once, but the stored frame
// count still holds it until the next frame.
Wait Seconds::MakeWait() const { return {WaitKind::GameTime, Time::GameTime() + seconds, Time::FrameCount()}; }
Wait RealSeconds::MakeWait() const { return {WaitKind::RealTime, Time::RealTime() + seconds, Time::FrameCount()}; }
Wait Until::MakeWait() const { return {WaitKind::Predicate, 0, Time::FrameCount(), condition}; }
Wait OnWorker::MakeWait() const {
    auto state = std::make_shared<detail::WorkerState>();
    // The thread gets a raw pointer, since a shared one could make the worker the last owner and
    // have it join itself.
    auto* raw = state.get();
    state->thread = std::thread([raw, work = work] {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception("worker", e.what());
        } catch (...) {
            Log::Exception("worker", "unknown exception");
        }
        raw->done = true;
    });
    Wait w{WaitKind::Worker};
    w.worker = std::move(state);
    return w;
}

// ---- Scheduler ---------------------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() : m_impl(std::make_unique<Impl>()) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    Clear();
    if (g_current == this) g_current = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return g_current; }

RoutineHandle RoutineScheduler::Start(Routine routine, const Handled* owner, std::string ownerName) {
    if (!routine) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = m_impl->nextId++;
    if (owner) {
        task->owner = owner->Id();
        task->owned = true;
    }
    task->ownerName = std::move(ownerName);
    routine.m_handle.promise().task = task.get();
    task->current = routine.m_handle;
    task->root = std::move(routine);
    // Taken before the move empties task. The task stays at its heap address even if the routine
    // starts others and the vector grows.
    RoutineTask& ref = *task;
    m_impl->tasks.push_back(std::move(task));
    RoutineHandle handle{ref.id};
    Resume(ref);
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished || task.stopRequested) return;
    // Cleared before resuming, because the routine stores its next wait during resume().
    task.wait = {};
    task.running = true;
    task.current.resume();
    task.running = false;
}

// Stopping a routine that waits on a worker blocks until the work returns, as the WorkerState is
// destroyed with the task.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : m_impl->tasks)
        if (t->id == handle.id) t->stopRequested = true;
    Collect();
}

void RoutineScheduler::StopOwnedBy(const Handled* owner) {
    HandleId id = owner->Id();
    for (auto& t : m_impl->tasks)
        if (t->owned && t->owner == id) t->stopRequested = true;
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : m_impl->tasks)
        if (t->id == handle.id) return !t->finished && !t->stopRequested;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& t : m_impl->tasks) n += !t->finished && !t->stopRequested;
    return n;
}

void RoutineScheduler::Collect() {
    // A running routine that stops itself is destroyed once it has suspended.
    auto& tasks = m_impl->tasks;
    for (size_t i = 0; i < tasks.size();) {
        RoutineTask& t = *tasks[i];
        bool ownerGone = t.owned && !Handled::Find(t.owner);
        if ((t.finished || t.stopRequested || ownerGone) && !t.running) {
            // Taken off the list before it is destroyed, so destructors in the frame that call the
            // scheduler no longer find this task.
            auto doomed = std::move(tasks[i]);
            tasks.erase(tasks.begin() + std::ptrdiff_t(i));
            doomed.reset();
        } else {
            ++i;
        }
    }
}

void RoutineScheduler::RunWhere(bool (*ready)(const RoutineTask&)) {
    // Routines started during the pass wait for the next one.
    std::vector<uint64_t> ids;
    // Holds ids, not pointers, as a resumed routine can stop and so destroy others chosen here. An
    // id is listed once, so a routine that waits for the same phase again is not resumed twice in
    // one pass.
    for (auto& t : m_impl->tasks)
        if (!t->finished && !t->stopRequested && ready(*t)) ids.push_back(t->id);
    for (uint64_t id : ids) {
        for (auto& t : m_impl->tasks) {
            if (t->id != id) continue;
            if (t->owned && !Handled::Find(t->owner)) {
                t->stopRequested = true;
                break;
            }
            // Asked again because a routine resumed earlier in the pass may have changed the
            // condition; a predicate can therefore run twice per pass.
            if (ready(*t)) Resume(*t);
            break;
        }
    }
    Collect();
}

void RoutineScheduler::RunFrameWaits() {
    RunWhere([](const RoutineTask& t) {
        const Wait& w = t.wait;
        switch (w.kind) {
            case WaitKind::Frame:
                return Time::FrameCount() > w.afterFrame;
            case WaitKind::GameTime:
                return Time::FrameCount() > w.afterFrame && Time::GameTime() >= w.until;
            case WaitKind::RealTime:
                return Time::FrameCount() > w.afterFrame && Time::RealTime() >= w.until;
            case WaitKind::Predicate:
                return Time::FrameCount() > w.afterFrame && w.predicate && w.predicate();
            case WaitKind::Worker:
                return w.worker && w.worker->done.load();
            default:
                return false;
        }
    });
}

void RoutineScheduler::RunStepWaits() {
    RunWhere([](const RoutineTask& t) { return t.wait.kind == WaitKind::Step; });
}

void RoutineScheduler::RunEndOfFrameWaits() {
    RunWhere([](const RoutineTask& t) { return t.wait.kind == WaitKind::EndOfFrame; });
}

// Only joins: the next RunFrameWaits finds done set and resumes the routines. Threads already
// joined are no longer joinable and are skipped.
void RoutineScheduler::FinishWorkers() {
    for (auto& t : m_impl->tasks)
        if (t->wait.kind == WaitKind::Worker && t->wait.worker && t->wait.worker->thread.joinable())
            t->wait.worker->thread.join();
}

void RoutineScheduler::Clear() {
    // From here on Resume refuses these tasks, and their workers are joined before any frame is
    // destroyed.
    for (auto& t : m_impl->tasks) t->stopRequested = true;
    FinishWorkers();
    // Destroying a frame can run destructors that start or stop routines; take the list first.
    auto tasks = std::move(m_impl->tasks);
    m_impl->tasks.clear();
    tasks.clear();
}

}  // namespace eng
