/*
 * Checks that a state machine holds a requested state back until the next Update, which then calls
 * exit, enter and update in that order. The fixture gives states 0 to 2 callbacks that append to
 * one shared log, so a test compares the whole call sequence and not just the final state.
 */
#include "kit/states/StateMachine.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using kit::StateMachine;

class States : public test::EngineFixture {
protected:
    std::vector<std::string> log;
    // Four states, of which the fixture registers three; index 3 stays in range but has no
    // callbacks.
    StateMachine machine{4};

    void SetUp() override {
        test::EngineFixture::SetUp();
        for (int s = 0; s < 3; ++s) {
            std::string n = std::to_string(s);
            // The name is captured by value because the callbacks run long after this loop
            // variable is gone.
            machine.RegisterState(
                s, [this, n] { log.push_back("enter" + n); }, [this, n] { log.push_back("update" + n); },
                [this, n] { log.push_back("exit" + n); });
        }
    }
};

TEST_F(States, FirstUpdateEntersWithoutExit) {
    machine.SetState(1);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"enter1", "update1"}));
    EXPECT_EQ(machine.GetLastState(), -1);
    EXPECT_TRUE(machine.IsState(1));
}

TEST_F(States, OnlyTheLastRequestCounts) {
    machine.SetState(0);
    machine.Update();
    log.clear();
    machine.SetState(1);
    machine.SetState(2);
    EXPECT_TRUE(machine.IsState(0));
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"exit0", "enter2", "update2"}));
    EXPECT_EQ(machine.GetLastState(), 0);

    log.clear();
    machine.SetState(1);
    // Asking for the current state again cancels the pending change to 1, so state 2 is neither
    // left nor entered anew.
    machine.SetState(2);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"update2"}));
}

TEST_F(States, StatesWithoutCallbacksOrOutOfRangeAreHarmless) {
    machine.Update();  // nothing requested: no state, nothing called
    machine.SetState(3);
    machine.Update();
    machine.SetState(9);
    machine.Update();
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(machine.GetState(), 9);
}

TEST_F(States, TimeCountsTheStepsInAState) {
    machine.SetState(0);
    Frame(0.5);
    machine.Update();
    // The 0.5 s frame passed before Update entered the state, so it does not count.
    EXPECT_FLOAT_EQ(machine.GetStateTime(), 0);
    Frame(0.05);
    machine.Update();
    EXPECT_NEAR(machine.GetStateTime(), 0.05, 1e-5);
}

}  // namespace
