#include "kit/bank/SimpleBank.h"
#include "kit/progress/GameProgressManager.h"

#include "kit/KitFixture.h"

#include <limits>
#include <vector>

namespace {

using kit::GameProgressManager;
using kit::SimpleBank;

class Bank : public test::KitFixture {};

TEST_F(Bank, CoinsSurviveARestart) {
    SimpleBank::Instance()->AddMoney(150, "level_complete");
    SimpleBank::Instance()->Purchase(40);
    Restart();
    std::vector<int64_t> announced;
    SimpleBank::MoneyValueChanged.Add(this, [&](int64_t v) { announced.push_back(v); });
    EXPECT_EQ(SimpleBank::Instance()->Money(), 110);
    EXPECT_EQ(announced, std::vector<int64_t>{110});  // the start is announced too
}

TEST_F(Bank, PurchasesNeedTheBalance) {
    SimpleBank& bank = *SimpleBank::Instance();
    bank.AddMoney(99);
    EXPECT_FALSE(bank.Purchase(100));
    EXPECT_EQ(bank.Money(), 99);
    bank.AddMoney(1);
    EXPECT_TRUE(bank.Purchase(100));
    EXPECT_EQ(bank.Money(), 0);
    EXPECT_FALSE(bank.CanAfford(1));
}

TEST_F(Bank, TheBalanceHoldsAtTheEndOfItsRange) {
    SimpleBank& bank = *SimpleBank::Instance();
    bank.OverrideMoney(std::numeric_limits<int64_t>::max() - 5);
    bank.AddMoney(10, "prize");
    EXPECT_EQ(bank.Money(), std::numeric_limits<int64_t>::max());
}

TEST_F(Bank, HandlersOfTheStartMayAskForTheBank) {
    int64_t seen = -1;
    SimpleBank::MoneyValueChanged.Add(this, [&](int64_t) { seen = SimpleBank::Instance()->Money(); });
    SimpleBank::Instance();
    EXPECT_EQ(seen, 0);
}

TEST_F(Bank, ProgressCompletesALevelWhenItsStagesAreDone) {
    int completed = 0;
    GameProgressManager::LevelCompleted.Add(this, [&] { ++completed; });
    GameProgressManager& progress = *GameProgressManager::Instance();
    progress.OverrideLevel(4);
    EXPECT_TRUE(progress.CompleteStage(1, -1));
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 5);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 0);
    EXPECT_FALSE(progress.CompleteStage(3, -1));
    EXPECT_FALSE(progress.CompleteStage(3, -1));
    EXPECT_EQ(GameProgressManager::CurrentStage(), 2);
    EXPECT_FALSE(progress.CompleteStage(0, -1));
    progress.FailStage(-1);
    EXPECT_EQ(completed, 1);
    Restart();
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 5);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 3);
}

}  // namespace
