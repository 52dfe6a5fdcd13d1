/*
 * Checks that a hub calls its listeners once per subscription, survives a removal in the middle of
 * a send, and loses its subscriptions when the engine restarts.
 */
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "support/EngineFixture.h"

namespace {
struct Listener {
    std::vector<bool>* seen;
    bool removeSelf = false;
    void OnPause(bool p) {
        seen->push_back(p);
        // Runs while the hub is still going through its listeners, so the removal must not make it
        // skip the ones behind.
        if (removeSelf) core::CoreEvents::highPriorityOnApplicationPause.Remove(this, &Listener::OnPause);
    }
};
}  // namespace

class EventHubTest : public test::EngineFixture {};

TEST_F(EventHubTest, DuplicatesRunTwiceAndSelfRemovalSparesTheOthers) {
    std::vector<bool> seen;
    Listener a{&seen, true}, b{&seen};
    auto& hub = core::CoreEvents::highPriorityOnApplicationPause;
    hub.Add(&a, &Listener::OnPause);
    hub.Add(&b, &Listener::OnPause);
    hub.Add(&b, &Listener::OnPause);
    core::CoreEvents::SendHighPriorityOnApplicationPauseEvent(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
    // Takes away one of b's two subscriptions. The first send made three calls (a, b, b), the next
    // makes one, hence 4.
    hub.Remove(&b, &Listener::OnPause);
    hub.Remove(&a, &Listener::OnPause);  // not subscribed any more: no change
    core::CoreEvents::SendHighPriorityOnApplicationPauseEvent(false);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EventHubTest, HubsAreEmptyAfterEngineRestart) {
    int calls = 0;
    core::UIEvents::PopUpShown.Add(&calls, [&calls](int) { ++calls; });
    eng::Engine::Shutdown();
    eng::Engine::Start(m_options);
    core::UIEvents::SendPopUpShownEvent(1);
    EXPECT_EQ(calls, 0);
}
