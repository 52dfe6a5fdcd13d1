/*
 * Assembles barrels, falling floors and tutorial targets by hand and drives them by calling their
 * trigger methods, with no real collisions. A FoamTrigger hands globule hits on to the object it
 * lists, and race events sent through GameplayEvents start or release those objects. Each test
 * runs one frame after building its objects, before it sends events or hits.
 */
#include "RaceFixture.h"

#include "game/level/objects/AGMover.h"
#include "game/level/objects/FallingFloor.h"
#include "game/level/objects/FoamTrigger.h"
#include "game/level/objects/MovingHazard.h"
#include "game/race/GameplayEvents.h"
#include "game/tutorial/FTUETarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"

namespace {

using eng::Object;

class LevelObjects : public test::RaceFixture {
protected:
    eng::Collider& Globule() {
        Object& globule = Object::Create("Globule");
        globule.SetTag("Globule");
        globule.SetPosition({0, -50, 0});  // far from everything, so only the calls below touch it
        return globule.Add<eng::SphereCollider>();
    }
    // The target has to be in the trigger's list, since that is how hits on the trigger reach it.
    FoamTrigger& TriggerFor(Object& target) {
        auto& trigger = Object::Create("FoamTrigger").Add<FoamTrigger>();
        trigger.m_objectsToEnable.emplace_back(&target);
        return trigger;
    }
};

TEST_F(LevelObjects, TheFifthGlobuleStopsASpikedBarrelRemovesItsKillBoxAndDisarmsItsTrigger) {
    Object& barrel = Object::Create("Barrel");
    auto& mover = barrel.Add<AGMover>();
    auto& hazard = barrel.Add<MovingHazard>();
    Object& killBox = Object::Create("KillBox", &barrel);
    hazard.m_killBox = &killBox;
    // Switched off first, so that the check after the countdown proves the hazard turned it on.
    killBox.SetActive(false);
    FoamTrigger& trigger = TriggerFor(barrel);
    eng::Collider& globule = Globule();
    Frame();
    EXPECT_FALSE(mover.Enabled());
    GameplayEvents::SendCountdownFinishedEvent();
    EXPECT_TRUE(mover.Enabled());
    EXPECT_TRUE(killBox.ActiveSelf());
    // The same collider is used for each hit: hits are counted here, not different globules.
    for (int i = 1; i <= 4; ++i) trigger.OnTriggerEnter(globule);
    EXPECT_FALSE(trigger.Triggered());
    EXPECT_TRUE(mover.Enabled());
    EXPECT_TRUE(killBox.ActiveSelf());
    trigger.OnTriggerEnter(globule);
    EXPECT_TRUE(trigger.Triggered());
    EXPECT_FALSE(mover.Enabled());
    EXPECT_FALSE(killBox.ActiveSelf());
    EXPECT_TRUE(hazard.Stopped());
}

TEST_F(LevelObjects, FoamHoldsAFallingFloorUntilThePlayerDies) {
    Object& floor = Object::Create("Floor");
    auto& falling = floor.Add<FallingFloor>();
    Object& plank = Object::Create("Plank", &floor);
    plank.Add<eng::BoxCollider>();
    auto& body = plank.Add<eng::Rigidbody>();
    falling.m_fallingPlank = &body;
    FoamTrigger& trigger = TriggerFor(floor);
    eng::Collider& globule = Globule();
    Frame();
    ASSERT_TRUE(body.IsKinematic());

    trigger.OnTriggerEnter(globule);
    trigger.OnTriggerEnter(globule);
    EXPECT_FALSE(trigger.Triggered());  // a floor never uses the hit up
    // The same call with the same collider drops the floor at the end of the test, so only the
    // foam can be holding it here.
    falling.OnPlayerHitFallTrigger(globule);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(falling.HasFallen());

    // The flag tells whose death it was: true for the player, false for the rival.
    GameplayEvents::SendRacerDiedEvent(false);  // the rival's death leaves it held
    falling.OnPlayerHitFallTrigger(globule);
    EXPECT_FALSE(falling.HasFallen());

    GameplayEvents::SendRacerDiedEvent(true);
    falling.OnPlayerHitFallTrigger(globule);
    EXPECT_TRUE(falling.HasFallen());
    EXPECT_FALSE(body.IsKinematic());
}

TEST_F(LevelObjects, ATutorialTargetCompletesOnItsSixthDistinctFoamedCellOfTen) {
    Object& zone = Object::Create("Target");
    auto& target = zone.Add<FTUETarget>();
    // Ten cells at 0.6 means six must be foamed.
    target.m_targetHitColliderPercent = 0.6f;
    std::vector<FTUEFoamTrigger*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(&Object::Create("Cell", &zone).Add<FTUEFoamTrigger>());
    eng::Collider& globule = Globule();
    // The cells get a globule with its layer set as well; the other tests here set only the tag.
    globule.Owner().SetLayer(eng::Layers::NameToLayer("Globule"));
    Frame();
    int completions = 0;
    // The handler holds a reference to the local counter, so it must be removed before the test
    // returns.
    GameplayEvents::DeactivateFTUE.Add(this, [&] { ++completions; });
    for (int i = 0; i < 5; ++i) {
        cells[size_t(i)]->OnTriggerEnter(globule);
        // In the first pass this hits cell 0 a second time. After five passes there were ten hits
        // but only five distinct cells, one short of the six needed.
        cells[0]->OnTriggerEnter(globule);  // more foam on a counted cell counts no more
    }
    EXPECT_FALSE(target.Completed());
    cells[5]->OnTriggerEnter(globule);
    EXPECT_TRUE(target.Completed());
    // A seventh cell after completion must not send the event again.
    cells[6]->OnTriggerEnter(globule);
    EXPECT_EQ(completions, 1);
    GameplayEvents::DeactivateFTUE.RemoveKey(this);
}

}  // namespace
