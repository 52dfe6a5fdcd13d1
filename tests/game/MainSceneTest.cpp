/*
 * Loads the real main scene with a short level list and follows it from the opening of the first
 * level to the running start, and from a win to the results screen. Load has to come first in each
 * test, because the managers are reached through their instances in that scene. The level then
 * arrives over several frames, so the tests wait for its player before touching the race.
 */
#include "RaceFixture.h"

#include "content/game/GameContent.h"
#include "content/game/Screens.h"
#include "core/screens/ScreenManager.h"
#include "game/camera/CameraController.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "settings/levels/LevelRecords.h"

namespace {

class MainScene : public test::RaceFixture {
protected:
    // The scene's race conductor registers the upgrades itself. This is set in the constructor
    // because SetUp runs after it.
    MainScene() { m_registerUpgrades = false; }
    void Load() {
        content::RegisterGame();
        eng::Scenes::Load(content::MAIN_SCENE, eng::LoadMode::Single);
        // Lets the scene come up before LevelManager's instance is used below.
        Frame();
        std::vector<std::shared_ptr<settings::Level>> list;
        for (const char* id : {"tutorial", "harbour_01", "harbour_02"}) {
            auto level = std::make_shared<settings::Level>();
            level->clientID = id;
            list.push_back(level);
        }
        LevelManager::Instance()->GetLevelsSuccess(list);
    }
};

TEST_F(MainScene, AFreshInstallOpensTheTutorialAndItsRaceStartsByItself) {
    Load();
    ASSERT_TRUE(RunUntil([] { return Level::Instance() && Level::Instance()->GetPlayer(); }, 3));
    EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelClientId(), "tutorial");
    EXPECT_EQ(Level::Instance()->CharacterCount(), 1);
    CharacterPlayer* runner = Level::Instance()->GetPlayer();
    // No input is sent: the tutorial's race has to reach RUNNING unaided.
    ASSERT_TRUE(RunUntil([&] { return runner->GetState() == CharacterPlayer::State::RUNNING; }, 4));
    EXPECT_TRUE(GameManager::Instance()->FTUEActive());
    EXPECT_TRUE(CameraController::Existing()->Camera()->m_depthTexture);
}

// Without a world for the level (no world order, or one that ends early) the win still counts: the scenery,
// the pips and that analytics value are skipped and nothing is unlocked.
TEST_F(MainScene, AWinWithoutAWorldStillCountsAndOpensTheResults) {
    Load();
    // Emptied before the level is waited for, so the whole race runs without a world.
    WorldManager::Instance()->m_worldDatas.clear();
    ASSERT_TRUE(RunUntil([] { return Level::Instance() && Level::Instance()->GetPlayer(); }, 3));
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.RunnerFinished(false));
    game.RaceCompleted();
    Frames(3);
    // Progress began at 0, so the win counted once.
    EXPECT_EQ(kit::GameProgressManager::CurrentLevel(), 1);
    EXPECT_NE(dynamic_cast<LevelCompleteScreen*>(core::ScreenManager::Instance()->GetCurrentScreen()), nullptr);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
