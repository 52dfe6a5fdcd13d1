// What a won race shows: the results with the world's progress and a burst of stars, then the progress
// towards the next character with the foam that comes with it.
#include "e2e/AdsGame.h"
#include "game/hud/TurboButton.h"
#include "game/hud/WorldProgressBar.h"
#include "game/runner/ProjectCosmeticData.h"
#include "game/screens/LevelCompleteScreen.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/rewards/PopUpProgressReward.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"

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

}  // namespace
