#pragma once

#include "platform/scene/Routine.h"

#include <functional>

namespace core {

/// A wait that runs a task on a short-lived worker thread; the awaiting routine resumes once the task has
/// returned. A task that throws is logged and ends the wait too, so the routine never hangs on it. It runs
/// on the engine's workers, which the rig lets finish before each frame.
class WaitForThreadedTask : public eng::OnWorker {
public:
    /// The priority is accepted for callers that pass one; workers have no priorities.
    explicit WaitForThreadedTask(std::function<void()> task, int priority = 0) : eng::OnWorker(std::move(task)) {}
};

}  // namespace core
