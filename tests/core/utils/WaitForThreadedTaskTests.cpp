/*
 * Runs a coroutine that waits for a task on a worker, and checks that it resumes exactly once
 * whether the task returns or throws.
 */
#include "core/utils/WaitForThreadedTask.h"
#include "support/EngineFixture.h"

#include <stdexcept>

namespace {

eng::Routine Await(std::function<void()> task, int* resumed) {
    // The task is taken by value and moved into the coroutine's own frame, so it outlives the
    // caller's expression.
    core::WaitForThreadedTask wait(std::move(task));
    co_await wait;
    ++*resumed;
}

}  // namespace

class ThreadedTaskTest : public test::EngineFixture {};

TEST_F(ThreadedTaskTest, ResumesAfterTheTaskAndAlsoWhenItThrows) {
    struct Case {
        bool throws;
        int errors;
    };
    for (auto [throws, errors] : {Case{false, 0}, Case{true, 1}}) {
        ExpectErrors(errors);
        int resumed = 0;
        int ran = 0;
        auto task = [&ran, throws] {
            ++ran;
            if (throws) throw std::runtime_error("disk full");
        };
        eng::Engine::Get().Routines().Start(Await(task, &resumed), nullptr, "test");
        // The worker has to finish before a frame can resume the routine. The bound turns a
        // routine that stays suspended into a failed check, not a hang.
        for (int i = 0; i < 100 && resumed == 0; ++i) {
            eng::Engine::Get().Routines().FinishWorkers();
            Frame();
        }
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(resumed, 1) << "throws=" << throws;
        EXPECT_EQ(int(Errors().size()), errors);
    }
}
