/*
 * Exercises small helper components one at a time: a retry timer, a list accessor, a time freezer,
 * a frame rate readout, a name table and an animator callback. Components are added to freshly
 * created objects and driven by Frame or RunFor, while the plain retry timer is stepped by hand
 * through Update. The time freezer and the accessor work through state that outlives a single
 * call, so their tests set the starting values first.
 */
#include "kit/helpers/HelperComponents.h"

#include "kit/KitFixture.h"
#include "platform/scene/Time.h"

namespace {

using namespace kit;

class Helpers : public test::KitFixture {};

TEST_F(Helpers, RetriesWaitLongerEachTimeAndCallBackOnce) {
    int calls = 0;
    ExponentialRetry retry([&] { ++calls; }, 4);
    std::vector<float> waits;
    for (int i = 0; i < 5; ++i) {
        retry.StartRetryTimer();
        waits.push_back(retry.Remaining());
    }
    // The steps between waits double: 5, then 10 more, then 20 more. The next would be 75 and is
    // held at 60. Starting the timer again replaces the running wait.
    EXPECT_EQ(waits, (std::vector<float>{5, 15, 35, 60, 60}));
    // 100 s is longer than the 60 s wait, so the first update calls back. The second finds no
    // timer running.
    retry.Update(100);
    retry.Update(100);
    EXPECT_EQ(calls, 1);
    retry.ResetPow();
    retry.StartRetryTimer();
    EXPECT_FLOAT_EQ(retry.Remaining(), 5);
}

// A game's own accessor, keeping its position in the kit's buckets.
class UnlockOrder : public Accessor<int, UnlockOrder> {
protected:
    std::string SetIndexSaveKey() const override { return "cosmetic_unlock_index"; }
    bool UseBuckets() const override { return true; }
};

TEST_F(Helpers, AccessorsLoopOverTheirLastEntriesOrClamp) {
    eng::Object::Create("unlocks").Add<UnlockOrder>();
    UnlockOrder& a = *UnlockOrder::Instance();
    EXPECT_EQ(a.m_saveKey, "cosmetic_unlock_index");
    EXPECT_TRUE(a.m_useBuckets);
    a.SetList({0, 1, 2, 3, 4});
    // Past the end only the last two entries, 3 and 4, repeat: index 5 gives 3, index 6 gives 4
    // and index 7 gives 3 again.
    a.m_loopLastX = 2;
    EXPECT_EQ(a.Get(5), 3);
    EXPECT_EQ(a.Get(6), 4);
    EXPECT_EQ(a.Get(7), 3);
    a.m_loop = false;
    a.m_clamp = true;
    EXPECT_EQ(a.Get(9), 4);
    a.IncrementIndex(2);
    EXPECT_EQ(a.GetCurrent(), 2);
    // The 9 is not in the list and is passed over without disturbing the rest.
    a.Remove(std::vector<int>{2, 9});
    EXPECT_EQ(a.GetList(), (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(Helpers, TheTimeFreezerGivesBackTheScaleItFound) {
    // Starting from 0.5 tells a restored scale apart from one merely set to 1.
    eng::Time::SetScale(0.5f);
    eng::Object& o = eng::Object::Create("freeze");
    o.Add<TimeStopper>();
    Frame();
    EXPECT_EQ(eng::Time::Scale(), 0);
    eng::Object::Destroy(o);
    Frame();
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 0.5f);
}

TEST_F(Helpers, TheFrameReadoutSkipsFramesWithoutAnInterval) {
    eng::Object& o = eng::Object::Create("fps");
    auto& text = o.Add<eng::Text>();
    auto& counter = o.Add<FrameCounterWidget>();
    // An interval of 0 has no frame rate, and dividing by it would spoil the average. The later
    // 0.02 s frames give 1 / 0.02 = 50.
    Frame(0);  // no wall-clock time between the two frames
    EXPECT_EQ(counter.Average(), 0);
    for (int i = 0; i < 40; ++i) Frame(0.02);
    EXPECT_NEAR(counter.Average(), 50, 0.5);
    EXPECT_EQ(text.GetText().rfind("FPS: ", 0), 0u);
}

TEST_F(Helpers, NamesWalkTheirTablesAndWrap) {
    RandomAINameManager::ShuffleList(3);
    std::set<std::string> seen;
    // Drawing as many names as the table holds must yield that many different ones. A repeat would
    // leave the set smaller.
    for (size_t i = 0; i < RandomAINameManager::RestrictedNameCount(); ++i)
        seen.insert(RandomAINameManager::GetRandomNameRestricted());
    EXPECT_EQ(seen.size(), RandomAINameManager::RestrictedNameCount());
}

}  // namespace

#include "kit/helpers/AnimatorHelper.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace {

TEST_F(Helpers, TheAnimatorHelperCallsBackOnceWhenAKnownStateHasPlayed) {
    auto clip = std::make_shared<eng::AnimationClip>("Wave", true);
    clip->SetLength(0.5f);
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->layers.push_back({"Base", 1, {}, {{"Idle"}, {"Wave", clip}}, "Idle"});
    kit::AnimatorHelper* helper = nullptr;
    {
        eng::Construction construction;
        eng::Object& o = eng::Object::Create("model");
        o.Add<eng::Animator>().m_controller = controller;
        helper = &o.Add<kit::AnimatorHelper>();
        helper->SetStates({"Idle", "Wave"});
    }
    int done = 0;
    // The controller has no state called Jump, so this callback is dropped. Had it run as well,
    // done would be 2.
    helper->Play("Jump", [&] { ++done; });
    helper->Play("Wave", [&] { ++done; });
    RunFor(2);  // the looping clip plays four times; the callback comes once
    EXPECT_EQ(done, 1);
    EXPECT_EQ(helper->GetCurrentStateName(0), "Wave");
    // The controller has one layer, so layer 3 does not exist and its state name is empty.
    EXPECT_EQ(helper->GetCurrentStateName(3), "");
}

}  // namespace
