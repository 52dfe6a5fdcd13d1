/*
 * Feeds a foam gauge a series of amounts out of 100, one frame after each, and checks its red
 * flash, then checks that a restart event destroys it.
 */
#include "RaceFixture.h"

#include "game/foam/FoamManager.h"
#include "game/hud/UnitHUD.h"
#include "game/race/GameplayEvents.h"

namespace {

using eng::Object;

class Hud : public test::RaceFixture {};

TEST_F(Hud, TheGaugeFlashesRedWhenTheTankIsDryUntilItPassesATenthAndGoesWithARestart) {
    Object& runner = Object::Create("Runner");
    Object& gauge = Object::Create("Gauge");
    auto& hud = gauge.Add<UnitHUD>();
    hud.SetTarget(&runner);
    struct Case {
        float foam;
        bool flashing;
    };
    // Between empty and a tenth the gauge keeps whatever it showed last.
    for (auto [foam, flashing] :
         {Case{50, false}, {5, false}, {0, true}, {5, true}, {10, true}, {11, false}, {5, false}, {0, true}}) {
        // One gauge lives through the whole series, so order matters: 5 is plain after 50 but red
        // after 0.
        FoamManager::Set(foam, 100);
        Frame();
        EXPECT_EQ(hud.FlashingRed(), flashing) << foam;
    }
    // The Ref turns false once the component is destroyed, so the check never touches hud itself.
    eng::Ref<UnitHUD> alive(&hud);
    GameplayEvents::SendRestartGameEvent();
    Frame();
    EXPECT_FALSE(alive);
}

}  // namespace
