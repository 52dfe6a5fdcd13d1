#include "RaceFixture.h"

#include "analytics/events/GameSchemas.h"
#include "content/game/Screens.h"
#include "core/facade/Vantrel.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/foam/FoamManager.h"
#include "game/hooks/BucketGameplay.h"
#include "game/hud/ProjectAnalyticsHandler.h"
#include "game/level/WorldManager.h"
#include "game/race/GameManager.h"
#include "game/screens/LevelCompleteScreen.h"
#include "kit/bank/SimpleBank.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/services/KitServices.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"

namespace {

using Button = kit::VideoEarningsButtons::ButtonTypePressed;

/// Keeps the level event, and the reward type it had when it was closed.
class Sink : public RaceAnalyticsSink {
public:
    void AddOpenEvent(std::unique_ptr<analytics::OpenSchema>) override {}
    void AddInstantEvent(std::unique_ptr<analytics::ClosedSchema>) override {}
    analytics::GameOverStatsSchema& GetOrJoinLevelEvent() override { return m_event; }
    bool HasLevelEvent() const override { return true; }
    void CloseLevelEvent() override {
        closed.push_back(m_event.GetDictValue<analytics::GameStageRewardType, std::string>());
    }

    const analytics::GameOverStatsSchema& Event() const { return m_event; }
    std::vector<std::string> closed;

private:
    analytics::GameOverStatsSchema m_event;
};

TEST(Earnings, BaseAndIncreaseByLevelThenTheLossFactorThenTheMultiplier) {
    struct Case {
        int base, increase, level;
        bool won;
        float lose, multiplier;
        int earned;
    };
    for (auto c : {Case{100, 20, 5, true, 0.25f, 2.5f, 500},  // won level index 4: progress is already at 5
                   {100, 20, 4, false, 0.25f, 1, 45},
                   {25, 0, 0, false, 0.5f, 1, 12},  // 12.5 rounds to even
                   {27, 0, 0, false, 0.5f, 1, 14},  // 13.5 rounds to even
                   {50, 5, 1, true, 0.5f, 1.9f, 104},
                   // Past the range of the sum: the most a race can pay, never a wrapped or negative sum.
                   {2147483647, 4, 1, true, 0.5f, 1, 2147483647},
                   {50, 2147483647, 3, true, 0.5f, 2.5f, 2147483647},
                   {-100, 4, 1, true, 0.5f, 1, 0}})
        EXPECT_EQ(LevelCompleteScreen::Earnings(c.base, c.increase, c.level, c.won, c.lose, c.multiplier), c.earned)
            << c.base << " " << c.level << " " << c.multiplier;
}

TEST(Earnings, RewardChoicesHaveTheirAnalyticsNames) {
    using Choice = ProjectAnalyticsHandler::RewardChoice;
    struct Case {
        Choice choice;
        const char* text;
    };
    for (auto [choice, text] : {Case{Choice::NULL_, "null"},
                                {Choice::COLLECT, "accept"},
                                {Choice::DOUBLE, "double"},
                                {Choice::TRIPLE, "triple"},
                                {Choice::REMATCH, ""}})
        EXPECT_EQ(ProjectAnalyticsHandler::RewardChoiceToString(choice), text);
}

class Payout : public test::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        content::RegisterScreens();
        ProjectAnalyticsHandler::SetSink(m_sink);
    }
    void TearDown() override {
        ProjectAnalyticsHandler::SetSink(nullptr);
        RaceFixture::TearDown();
    }
    LevelCompleteScreen& Screen() {
        eng::Object* o = eng::Templates::Instantiate("Prefabs/Screens/LevelCompleteScreen", &Canvas());
        Frames(2);
        return *o->Get<LevelCompleteScreen>();
    }
    static int64_t Coins() { return kit::SimpleBank::Instance()->Money(); }

    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

// Without an advert to show, the interstitial answers at once, inside the press: the choice must be known by
// then, or the player's collect goes out as "null".
TEST_F(Payout, ACollectPaysOnceAndMovesOnOnceAsAccepted) {
    LevelCompleteScreen& screen = Screen();
    const int64_t before = Coins();
    const int earned = screen.MoneyEarned();
    EXPECT_GT(earned, 0);
    screen.OnButtonSelection(Button::COLLECT);
    screen.OnButtonSelection(Button::COLLECT);
    Frames(2);
    EXPECT_EQ(Coins(), before + earned);
    EXPECT_EQ(m_sink->closed, std::vector<std::string>{"accept"});
}

TEST_F(Payout, ASkippedDoubleThenACollectPaysTheBaseOnceAndMovesOn) {
    LevelCompleteScreen& screen = Screen();
    const int64_t before = Coins();
    screen.OnButtonSelection(Button::DOUBLE);
    EXPECT_EQ(Coins(), before + screen.MoneyEarned());
    EXPECT_TRUE(m_sink->closed.empty());
    screen.OnVideoFailed();
    screen.OnButtonSelection(Button::COLLECT);
    Frames(2);
    EXPECT_EQ(Coins(), before + screen.MoneyEarned());
    EXPECT_EQ(m_sink->closed, std::vector<std::string>{"accept"});
}

TEST_F(Payout, AWatchedTriplePaysThreeTimesInAll) {
    LevelCompleteScreen& screen = Screen();
    const int64_t before = Coins();
    screen.OnButtonSelection(Button::TRIPLE);
    screen.OnVideoSuccess(Button::TRIPLE, 3);
    Frames(2);
    EXPECT_EQ(Coins(), before + 3 * screen.MoneyEarned());
    EXPECT_EQ(m_sink->closed, std::vector<std::string>{"triple"});
}

// An advert whose answer never comes does not hold a collect for ever, and an answer after the move on pays
// nothing more.
TEST_F(Payout, ACollectWaitsForTheDoublesAnswerOnlySoLong) {
    std::function<void(kit::KitServices::VideoResult)> answer;
    kit::KitServices::SetRewardAdvert([&answer](const std::string&, auto done) { answer = std::move(done); });
    eng::Http::SetReachable(true);
    LevelCompleteScreen& screen = Screen();
    kit::VideoEarningsButtons& buttons = *screen.m_videoButton;
    const int64_t before = Coins();
    buttons.OnDoublePressed();
    ASSERT_TRUE(answer);
    buttons.OnCollectPressed();
    Frames(2);
    EXPECT_TRUE(m_sink->closed.empty()) << "the collect waits for the advert";
    RunFor(kit::VideoEarningsButtons::COLLECT_WAITS_FOR_ADVERT + 0.1);
    EXPECT_EQ(m_sink->closed, std::vector<std::string>{"accept"});
    answer(kit::KitServices::VideoResult::Finished);
    Frames(2);
    EXPECT_EQ(Coins(), before + screen.MoneyEarned());
}

/// With the race conductor, which registers the upgrades itself.
class WorldUnlock : public Payout {
protected:
    WorldUnlock() { m_registerUpgrades = false; }
};

// The results wait on their first frame while a new world is shown, then carry on at the speed they had.
TEST_F(WorldUnlock, AWinThatOpensANewWorldHoldsTheResultsThenGivesThemBackTheirSpeed) {
    GameManager& game = eng::Object::Create("Game").Add<GameManager>();
    ASSERT_TRUE(game.RunnerFinished(false));
    WorldManager::Instance()->PopulateWorldOrder();
    kit::GameProgressManager::Instance()->OverrideLevel(5);  // the last of the first world's five was won
    eng::Object* o = eng::Templates::Instantiate("Prefabs/Screens/LevelCompleteScreen", &Canvas());
    LevelCompleteScreen& screen = *o->Get<LevelCompleteScreen>();
    core::UiAnimationController& results = *screen.m_uiAnimator->GetAnimator();
    results.SetSpeed(0.5f);
    Frames(2);
    EXPECT_EQ(results.Speed(), 0);
    EXPECT_EQ(screen.MoneyEarned(), 0);
    RunFor(LevelCompleteScreen::WORLD_UNLOCK_HOLD_TIME + 1);
    EXPECT_FLOAT_EQ(results.Speed(), 0.5f);
    EXPECT_GT(screen.MoneyEarned(), 0);
}

// The deaths and the staircase's multiplier come from the game's saved values, as the runner and the
// staircase's platforms leave them.
TEST_F(Payout, TheLevelEventReportsDeathsRestartsTurboTheMultiplierAndTheFoamLeftRoundedToEven) {
    using namespace analytics;
    struct Case {
        bool won;
        int deaths;
        float multiplier, foam;
        int32_t reported;
        const char* outcome;
    };
    for (auto c : {Case{false, 2, 1, 37.5f, 38, "failed"}, {true, 1, 2.5f, 62.5f, 62, "success"}}) {
        ProjectAnalyticsHandler::ResetVars();
        ProjectAnalyticsHandler::IncreasNumTimesRestarted();
        Vantrel::SetInt(BucketGameplay::NUM_DEATHS, 0);
        for (int d = 0; d < c.deaths; ++d) Vantrel::IncrementAndSetInt(BucketGameplay::NUM_DEATHS, {}, 1);
        Vantrel::SetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, c.multiplier);
        FoamManager::Set(c.foam, 100);
        ProjectAnalyticsHandler::SendLevelCompleteEvent(c.won);
        const GameOverStatsSchema& e = m_sink->Event();
        EXPECT_EQ((e.GetDictValue<GameStageCount, int32_t>()), c.reported) << c.foam;
        EXPECT_EQ((e.GetDictValue<GameStageOutcome, std::string>()), c.outcome);
        EXPECT_EQ((e.GetDictValue<GameStagePlayerObjectHealth, int32_t>()), c.deaths);
        EXPECT_EQ((e.GetDictValue<GameStagePlayerObjectCount, int32_t>()), 1);
        EXPECT_FALSE((e.GetDictValue<GameStageRewardUsed, bool>()));
        EXPECT_FLOAT_EQ((e.GetDictValue<GameStageProgression, float>()), c.multiplier);
    }
}

}  // namespace
