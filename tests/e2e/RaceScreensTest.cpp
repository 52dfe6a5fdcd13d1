// What the screens around a race show: the chosen character standing in view on the start screen; after a
// win, the results with the world's progress and a burst of stars, then the progress towards the next
// character with the foam that comes with it.
#include "e2e/AdsGame.h"
#include "game/camera/CameraController.h"
#include "game/hud/TurboButton.h"
#include "game/hud/WorldProgressBar.h"
#include "game/level/Level.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/runner/CharacterPlayer.h"
#include "game/runner/ProjectCosmeticData.h"
#include "game/screens/LevelCompleteScreen.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/rewards/PopUpProgressReward.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

template <class T>
T* Find() {
    std::vector<T*> all;
    eng::Engine::Get().FindAll(all);
    return all.empty() ? nullptr : all.front();
}

TEST(ResultsScreen, AWinShowsTheWorldProgressAStarBurstAndTheNextFoam) {
    test::AdsGame game("fill");
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    // Until the collect button has come in too.
    ASSERT_TRUE(game.WaitFor("Collect", 5));
    auto* screen = Find<LevelCompleteScreen>();
    ASSERT_TRUE(screen);
    // The burst went off half way into the win's animation.
    ASSERT_TRUE(screen->m_startBurstParticles);
    EXPECT_TRUE(screen->m_startBurstParticles->ActiveInHierarchy());
    // The first level is the first of the first world's five stages.
    WorldProgressBar* bar = screen->m_worldProgressBar.Get();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->m_isLevelComplete);
    EXPECT_TRUE(bar->Owner().ActiveInHierarchy());
    EXPECT_EQ(bar->PipCount(), 5);
    EXPECT_FLOAT_EQ(bar->m_stageProgressImage->m_fillAmount, 1.0f / 5);

    ASSERT_TRUE(game.Tap("Collect"));
    for (int i = 0; i < 20 && !Find<kit::PopUpProgressReward>(); ++i) {
        if (game.Has("Dismiss") && game.AdvertUp()) game.Tap("Dismiss");
        game.Rig().Wait(0.5);
    }
    ASSERT_TRUE(Find<kit::PopUpProgressReward>()) << game.Screen();
    game.Rig().Wait(0.5);
    auto* foam = Find<ProgressItemFoamDisplayer>();
    ASSERT_TRUE(foam);
    const ProjectCosmeticData* next =
        ProjectCosmeticData::From(Find<kit::CosmeticManager>()->GetNextUnlock(false).get());
    ASSERT_TRUE(next);
    EXPECT_NE(next->foamEffectUiSprite.texture, 0u);
    EXPECT_EQ(foam->m_foamImage->m_sprite, next->foamEffectUiSprite);
    EXPECT_NE(next->foamEffectUiSprite, next->displayImage) << "the foam, not the character";
    EXPECT_TRUE(game.Rig().Errors().empty());
}

// A race lost on a world's first level: the results show that world with none of its stages done, not the
// world before it as complete, since a loss leaves the progress where it was.
TEST(ResultsScreen, ALossShowsTheWorldOfTheLevelRacedWithItsStageNotDone) {
    test::AdsGame game("fill", 1, R"({"BUCKET_GAMEPLAYSUBMODULE": "{\"progress_manager_level\": 5}"})");
    game.WaitFor("StartRace", 10);
    ASSERT_EQ(game.Rig().State()["level"].GetInt(), 5);
    ASSERT_TRUE(game.Rig().Errors().empty()) << eng::Json::Encode(game.Rig().State()).value_or("");
    for (int tries = 0; tries < 10 && !game.Has("StartRace") && game.Has("Dismiss"); ++tries) {
        game.Tap("Dismiss");
        game.Rig().Wait(0.5);
    }
    ASSERT_TRUE(game.Tap("StartRace")) << game.Screen();
    // No finger until the rival is over the line, then the pilot takes the runner to the finish.
    const float finish = Level::Instance()->Destination()->Position().z - 1;
    for (int i = 0; i < 480 && game.Rig().State()["rival"]["position"][2].GetFloat() <= finish; ++i)
        game.Rig().Wait(0.5);
    ASSERT_GT(game.Rig().State()["rival"]["position"][2].GetFloat(), finish)
        << eng::Json::Encode(game.Rig().State()).value_or("");
    game.Rig().SetAutoplay(true);
    ASSERT_TRUE(game.WaitFor("Collect", 240)) << game.Screen();
    game.Rig().SetAutoplay(false);
    ASSERT_FALSE(GameManager::Existing()->PlayerHasWon());
    auto* screen = Find<LevelCompleteScreen>();
    ASSERT_TRUE(screen);
    WorldProgressBar* bar = screen->m_worldProgressBar.Get();
    ASSERT_TRUE(bar);
    const WorldData* raced = WorldManager::Existing()->GetWorldDataFromLevelIndex(5);
    ASSERT_TRUE(raced);
    EXPECT_EQ(bar->m_currentWorldSprite->m_sprite, raced->wordSprite) << "the world of the level raced";
    EXPECT_EQ(bar->PipCount(), 5);
    EXPECT_FLOAT_EQ(bar->m_stageProgressImage->m_fillAmount, 0.0f);
    EXPECT_TRUE(game.Rig().Errors().empty());
}

TEST(StartScreen, TheChosenCharacterStandsInViewBetweenTheCaptionAndTheCards) {
    test::AdsGame game("fill");
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    ASSERT_TRUE(game.LeaveToStart(30)) << game.Screen();
    game.Rig().Wait(1);
    const eng::Camera* camera = CameraController::Existing()->Camera();
    const eng::Object& runner = Find<CharacterPlayer>()->Owner();
    // Screen pixels, origin bottom left: the runner's feet and the top of its head.
    const eng::Vec3 feet = camera->WorldToScreenPoint(runner.Position());
    const eng::Vec3 head = camera->WorldToScreenPoint(runner.Position() + eng::Vec3(0, 1.8f, 0));
    auto rect = [](const char* name) {
        std::vector<eng::RectTransform*> all;
        eng::Engine::Get().FindAll(all);
        for (eng::RectTransform* r : all)
            if (r->Owner().Name() == name && r->Owner().ActiveInHierarchy()) return r->ScreenRect();
        return eng::Rect{};
    };
    const eng::Rect cards = rect("UpgradeFoam"), progress = rect("WorldProgress");
    ASSERT_GT(cards.height, 0);
    ASSERT_GT(progress.height, 0);
    EXPECT_GT(feet.z, 0) << "in front of the camera";
    EXPECT_GT(feet.y, cards.y + cards.height) << "the feet stand above the upgrade cards";
    EXPECT_LT(head.y, progress.y) << "the head stays below the world's progress";
    for (float x : {feet.x, head.x}) {
        EXPECT_GT(x, 0.2f * test::GameRig::WIDTH);
        EXPECT_LT(x, 0.8f * test::GameRig::WIDTH);
    }
}

}  // namespace
