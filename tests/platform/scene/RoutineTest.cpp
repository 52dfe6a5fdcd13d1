/*
 * Drives coroutines hosted by a component and checks when they run, resume and end. Small routines
 * log strings or count ticks, and the tests advance frames or simulated time and compare. Nested
 * routines, scaled waits, stopping, exceptions and worker threads are covered.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using namespace eng;

class Host : public Component {};

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame();
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent after child");
    co_await Seconds(1);
    log->push_back("parent after second");
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Throws() {
    // Waiting first makes the throw happen during a later frame, not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

class Routines : public test::EngineFixture {};

TEST_F(Routines, RunAtOnceThenResumeOnTheirWaits) {
    std::vector<std::string> log;
    Host& host = Object::Create("host").Add<Host>();
    host.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One frame finishes the child and carries the parent on to its one-second wait. The runs of
    // 0.5 s and 0.6 s then fall short of that second and pass it.
    Frame();
    EXPECT_EQ(log.back(), "parent after child");
    RunFor(0.5);
    EXPECT_EQ(log.back(), "parent after child");
    RunFor(0.6);
    EXPECT_EQ(log.back(), "parent after second");
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScale) {
    std::vector<std::string> log;
    Host& host = Object::Create("host").Add<Host>();
    host.StartRoutine(Parent(&log));
    Frame();
    Time::SetScale(0.25f);
    // At a quarter speed 2 s count as 0.5 s, and the following 2.2 s bring the total to 1.05 s.
    RunFor(2);
    EXPECT_EQ(log.back(), "parent after child");
    RunFor(2.2);
    EXPECT_EQ(log.back(), "parent after second");
}

TEST_F(Routines, EndWithTheirOwnerOrHandle) {
    int a = 0, b = 0;
    Object& o = Object::Create("host");
    Host& host = o.Add<Host>();
    RoutineHandle ha = host.StartRoutine(Forever(&a));
    host.StartRoutine(Forever(&b));
    Frames(3);
    // One tick comes from StartRoutine itself and three from the frames.
    EXPECT_EQ(a, 4);
    host.StopRoutine(ha);
    Frames(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    Object::Destroy(o);
    Frames(3);
    EXPECT_EQ(b, 8) << "the frame of the destruction still runs routines";
    EXPECT_EQ(Engine::Get().Routines().Count(), 0u);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    // The error is expected to name the host object, and the second routine on the same host must
    // keep ticking.
    ExpectErrors(1);
    int ticks = 0;
    Host& host = Object::Create("host").Add<Host>();
    host.StartRoutine(Throws());
    host.StartRoutine(Forever(&ticks));
    Frames(3);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("host"), std::string::npos);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Routines, WorkerResumesAfterItReturns) {
    int value = 0;
    Host& host = Object::Create("host").Add<Host>();
    auto routine = [](int* out) -> Routine {
        // Lives in the coroutine's frame, so the worker's reference to it stays valid while the
        // routine is suspended.
        int computed = 0;
        co_await OnWorker([&computed] { computed = 42; });
        *out = computed;
    };
    host.StartRoutine(routine(&value));
    // Waits for the worker, so that the single frame below is certain to find its result ready.
    Engine::Get().Routines().FinishWorkers();
    Frame();
    EXPECT_EQ(value, 42);
}

}  // namespace
