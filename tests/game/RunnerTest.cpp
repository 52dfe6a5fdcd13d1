#include "RaceFixture.h"

#include "content/game/look/Characters.h"
#include "core/ui/UIAnimator.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Weapon.h"
#include "game/race/GameLayers.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace {

using Kind = LevelFile::Kind;
using Field = LevelFile::Field;
using State = CharacterPlayer::State;

class Runners : public test::RaceFixture {};

TEST_F(Runners, WaitsForTheCountdownThenRunsAtItsTopSpeed) {
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 40}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    RunFor(0.5);
    EXPECT_EQ(runner.GetState(), State::WAITING);
    EXPECT_NEAR(runner.Owner().Position().z, 0, 0.05f);
    GameplayEvents::SendCountdownFinishedEvent();
    RunFor(2);
    EXPECT_EQ(runner.GetState(), State::RUNNING);
    EXPECT_GT(runner.Owner().Position().z, 0.8f * 2 * runner.MaxSpeed() - 1);
    EXPECT_NEAR(runner.Owner().Position().y, 0, 0.1f);
}

TEST_F(Runners, ClimbsAWallByItselfAndHopsOverItsTop) {
    eng::Object& track =
        Track({P(Kind::Floor, {{Field::Length, 6}}), P(Kind::Wall, {{Field::Height, 3}, {Field::Thickness, 1.5f}}),
               P(Kind::Floor, {{Field::Length, 20}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    GameplayEvents::SendCountdownFinishedEvent();
    bool climbed = RunUntil([&] { return runner.GetState() == State::CLIMBING; }, 4);
    ASSERT_TRUE(climbed) << "state " << CharacterPlayer::StateName(runner.GetState()) << " at z "
                         << runner.Owner().Position().z;
    const double start = eng::Time::GameTime();
    float top = 0;
    bool over = RunUntil(
        [&] {
            top = std::max(top, runner.Owner().Position().y);
            return runner.Owner().Position().z > 8 && runner.GetState() == State::RUNNING;
        },
        8);
    ASSERT_TRUE(over) << "state " << CharacterPlayer::StateName(runner.GetState()) << " at "
                      << runner.Owner().Position().z << ", " << runner.Owner().Position().y;
    RecordProperty("wallSeconds", fmt::format("{:.2f}", eng::Time::GameTime() - start));
    EXPECT_GT(top, 2.9f);  // it went over the wall, not through it
    EXPECT_NEAR(runner.Owner().Position().y, 0, 0.1f);
    std::printf("wall of 3 m: %.2f s\n", eng::Time::GameTime() - start);
}

// What the climbing probes found is read again a step later to steer the climb; foam that shrinks away or a
// level that unloads in between must leave the runner with nothing to climb, not with a collider that is gone.
TEST_F(Runners, AWallThatGoesMidClimbLeavesTheRunnerFalling) {
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 30}}), P(Kind::Finish)});
    eng::Object& wall = eng::Object::Create("LooseWall");
    wall.SetLayer(GameLayers::GROUND);
    wall.SetPosition({0, 1.5f, 6.5f});
    wall.Add<eng::BoxCollider>().SetSize({3, 3, 1});
    CharacterPlayer& runner = MakeRunner(track);
    GameplayEvents::SendCountdownFinishedEvent();
    ASSERT_TRUE(RunUntil([&] { return runner.GetState() == State::CLIMBING; }, 4));
    RunFor(0.4);  // past the wait, so every step's probe has found the wall
    ASSERT_EQ(runner.GetState(), State::CLIMBING);
    eng::Object::Destroy(wall);
    EXPECT_TRUE(RunUntil(
        [&] { return runner.GetState() == State::RUNNING && std::abs(runner.Owner().Position().y) < 0.1f; }, 3))
        << "state " << CharacterPlayer::StateName(runner.GetState()) << " at height " << runner.Owner().Position().y;
}

TEST_F(Runners, FallsIntoAGapDiesAndComesBackAtItsCheckpoint) {
    eng::Object& track =
        Track({P(Kind::Floor, {{Field::Length, 4}}), P(Kind::Checkpoint), P(Kind::Floor, {{Field::Length, 3}}),
               P(Kind::Gap, {{Field::Length, 6}}), P(Kind::Floor, {{Field::Length, 10}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    int comebacks = 0;
    auto key = &comebacks;
    GameplayEvents::RacerDiedEvent.Add(key, [&](bool player) { comebacks += player; });
    GameplayEvents::SendCountdownFinishedEvent();
    ASSERT_TRUE(RunUntil([&] { return runner.GetState() == State::DEAD; }, 6));
    EXPECT_EQ(comebacks, 0);  // raised when it comes back, not at the death
    ASSERT_TRUE(RunUntil([&] { return comebacks == 1; }, 3));
    EXPECT_NEAR(runner.Owner().Position().z, 4, 0.6f);
    EXPECT_NEAR(runner.Owner().Position().y, 0, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return runner.GetState() == State::RUNNING; }, 1));
    GameplayEvents::RacerDiedEvent.RemoveKey(key);
}

TEST_F(Runners, HoldsTheGunInItsRightHandWhereverItAimsUntilItLetsGo) {
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 40}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    Character& body = *runner.GetCharacter();
    GameplayEvents::SendCountdownFinishedEvent();
    auto gap = [&] {
        const eng::Object* hand = body.Owner().FindDeep(Character::RIGHT_HAND_BONE);
        return eng::Length(hand->Position() - body.m_IKweaponTransform->Position());
    };
    for (float pitch : {-30.0f, 0.0f, 25.0f}) {
        body.GetWeapon()->SetAimTrajectory(pitch);
        RunFor(0.3);
        EXPECT_LT(gap(), 0.03f) << "aimed at " << pitch;
    }
    body.DisableIK();
    body.GetWeapon()->SetAimTrajectory(-30);
    RunFor(0.3);
    EXPECT_GT(gap(), 0.03f);
}

// Turbo switched on before the model's references have arrived (a saved turbo at the start) must not be
// remembered as the model's own look.
TEST_F(Runners, TurboBeforeTheModelIsReadyStillGivesTheOwnLookBack) {
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 10}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    Character& body = *runner.GetCharacter();
    body.TurboActivated();
    RunFor(0.2);
    body.TurboDeactivated();
    std::vector<eng::MeshRenderer*> renderers;
    body.m_cosmeticHolder->GetAllInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const eng::MeshRenderer* r : renderers) EXPECT_NE(r->m_material, body.m_turboMaterial) << r->Name();
}

// Changing clothes mid-run: the new model takes up the stride where the old one was and the hand stays on
// the gun.
TEST_F(Runners, AModelSwappedMidRunKeepsItsStrideAndItsGrip) {
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 40}}), P(Kind::Finish)});
    CharacterPlayer& runner = MakeRunner(track);
    Character& body = *runner.GetCharacter();
    RunFor(0.2);  // the countdown: the model is ready when the race starts
    GameplayEvents::SendCountdownFinishedEvent();
    auto stride = [&]() -> const core::UiAnimationController* {
        return body.Animator() ? body.Animator()->GetAnimator() : nullptr;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            const core::UiAnimationController* c = stride();
            if (!c) return false;
            const float t = c->NormalizedTime();
            return c->CurrentStateName() == Character::ANIM_RUN && t - std::floor(t) > 0.4f && t - std::floor(t) < 0.6f;
        },
        3));
    // Swapped inside a frame, as the wardrobe does, so the old model is gone when the new one is looked up.
    float before = 0;
    double swappedAt = 0;
    runner.StartRoutine([](Character& b, float& phase, double& at) -> eng::Routine {
        co_await eng::NextFrame();
        phase = b.Animator()->GetAnimator()->NormalizedTime();
        at = eng::Time::GameTime();
        b.SwapCosmetic(content::characters::Template(2));
    }(body, before, swappedAt));
    RunFor(0.1);  // the new model's references arrive a frame after the swap
    const core::UiAnimationController* now = stride();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->CurrentStateName(), Character::ANIM_RUN);
    const float expected = before + float(eng::Time::GameTime() - swappedAt) / now->CurrentClipLength();
    EXPECT_NEAR(now->NormalizedTime(), expected, 0.1f);
    RunFor(0.3);
    const eng::Object* hand = body.Owner().FindDeep(Character::RIGHT_HAND_BONE);
    EXPECT_LT(eng::Length(hand->Position() - body.m_IKweaponTransform->Position()), 0.03f);
}

/// With the race conductor, which registers the upgrades itself and holds the tutorial flag.
class TutorialRunners : public test::RaceFixture {
protected:
    TutorialRunners() { m_registerUpgrades = false; }
};

// In the tutorial a zone stops the runner on purpose until the player sprays; anywhere else a runner that
// stays put is stuck, and gets its foam shrunk away as in every race.
TEST_F(TutorialRunners, AStuckRunnerHasItsFoamShrunkUnlessATutorialZoneHoldsIt) {
    GameManager& game = eng::Object::Create("Game").Add<GameManager>();
    game.SetFtueActive(true);
    eng::Object& track = Track({P(Kind::Floor, {{Field::Length, 30}}), P(Kind::Finish)});
    eng::Object& block = eng::Object::Create("Unclimbable");  // on a layer the runner meets but never climbs
    block.SetPosition({0, 1.5f, 5});
    block.Add<eng::BoxCollider>().SetSize({3, 3, 1});
    CharacterPlayer& runner = MakeRunner(track);
    int shrinks = 0;
    GameplayEvents::ShrinkFoam.Add(&shrinks, [&shrinks] { ++shrinks; });
    GameplayEvents::SendCountdownFinishedEvent();
    RunFor(1.5);  // against the block
    runner.UseSlowMotion(1);
    RunFor(4);
    EXPECT_EQ(shrinks, 0) << "held by a zone";
    runner.StopSlowMotion();
    RunFor(4);
    EXPECT_GT(shrinks, 0) << "still at z " << runner.Owner().Position().z;
    EXPECT_LT(runner.Owner().Position().z, 5);
    GameplayEvents::ShrinkFoam.RemoveKey(&shrinks);
}

}  // namespace
