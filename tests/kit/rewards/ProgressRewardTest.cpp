#include "kit/cosmetics/CosmeticManager.h"
#include "kit/rewards/PopUpProgressReward.h"
#include "kit/rewards/ProgressRewardManager.h"
#include "kit/services/KitServices.h"

#include "core/facade/GameSettingsAccess.h"
#include "kit/KitFixture.h"
#include "platform/net/Http.h"
#include "settings/document/GameSettingsRecord.h"

namespace {

using kit::KitServices;
using kit::PopUpProgressReward;
using kit::ProgressRewardManager;
using Result = ProgressRewardManager::Result;

class ProgressReward : public test::KitFixture {
protected:
    std::shared_ptr<settings::GameSettings> document = std::make_shared<settings::GameSettings>();
    std::shared_ptr<settings::ProgressRewardSettings> rules = std::make_shared<settings::ProgressRewardSettings>();
    std::vector<Result> results;
    std::function<void(KitServices::VideoResult)> advert;
    int adverts = 0;

    void SetUp() override {
        KitFixture::SetUp();
        eng::Http::SetReachable(true);
        document->gameplaySettings = std::make_shared<settings::GameplaySettings>();
        document->gameplaySettings->progressRewardSettings = rules;
        document->gameplaySettings->cosmeticSettings = std::make_shared<settings::CosmeticSettings>();
        document->gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = std::vector<std::string>{"A", "B"};
        rules->isEnabled = true;
        rules->progressTowardsRewardDefault = 30;
        rules->useRewardAd = true;
        KitServices::SetRewardAdvert([this](const std::string&, auto done) {
            ++adverts;
            // Stored so that a test can report the end of the video when it likes, even twice.
            advert = std::move(done);
        });
        {
            eng::Construction construction;
            auto& cosmetics = eng::Object::Create("Cosmetics").Add<kit::CosmeticManager>();
            auto make = [](std::string id) { return std::make_shared<kit::CosmeticData>(kit::CosmeticData{id}); };
            // The default cosmetic is in the list but not in the unlock order, so A is the first
            // one to earn and B follows.
            cosmetics.m_defaultCosmetic = make("default");
            cosmetics.m_cosmetics = {cosmetics.m_defaultCosmetic, make("A"), make("B")};
        }
    }
    // Kept out of SetUp because one test needs the manager without settings, and others change the
    // document before it is handed over.
    void UseSettings() {
        core::InitialiseGameSettingsZudorova([this] { return document; });
        kit::CosmeticManager::Instance()->GameSettingsReceived();
    }
    void Run() {
        ProgressRewardManager::Instance()->TryDoUnlockFlow(0, [this](Result r) { results.push_back(r); });
    }
    float Progress(const std::string& id) {
        return ProgressRewardManager::Instance()->GetRewardProgressFromClientID(id);
    }
};

TEST_F(ProgressReward, WithoutSettingsTheCallerHearsAtOnce) {
    Run();
    // No frame runs between the request and this check, so the answer must come within the call
    // itself.
    EXPECT_EQ(results, std::vector<Result>{Result::PopupNotShown});
    EXPECT_EQ(Open<PopUpProgressReward>(), nullptr);
}

TEST_F(ProgressReward, AFillWithoutDurationStillReachesItsTargetAndClosesLocked) {
    UseSettings();
    Run();
    ASSERT_NE(Open<PopUpProgressReward>(), nullptr);
    Run();  // while one shows, a second request opens nothing and is never answered
    RunFor(1);
    // After one second the stored progress has reached its target of 30 while the pop-up is still
    // up, hence no result yet. It closes by itself during the next two seconds.
    EXPECT_FLOAT_EQ(Progress("A"), 30);
    EXPECT_TRUE(results.empty());
    RunFor(2);
    // Exactly one result, although Run was called twice.
    EXPECT_EQ(results, std::vector<Result>{Result::RewardInProgress});
}

TEST_F(ProgressReward, AReadyCosmeticIsClaimedOnceForAnAdvert) {
    UseSettings();
    ProgressRewardManager::Instance()->SetNewProgressForClientID("A", 90);
    // 90 + 25 would be 115, but progress is held at 100, the point at which the cosmetic can be
    // claimed.
    rules->progressTowardsRewardDefault = 25;
    Run();
    RunFor(1);
    EXPECT_FLOAT_EQ(Progress("A"), 100);
    ASSERT_TRUE(Tap("Claim"));
    // The button is still there to tap while the advert is pending, but a second tap must not ask
    // for another advert.
    EXPECT_TRUE(Tap("Claim"));
    EXPECT_EQ(adverts, 1);
    advert(KitServices::VideoResult::Finished);
    // A repeated answer from the advert must neither give the reward nor call back a second time.
    advert(KitServices::VideoResult::Finished);
    EXPECT_EQ(results, std::vector<Result>{Result::AdRewardShown});
    EXPECT_EQ(kit::CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic(), "A");
}

TEST_F(ProgressReward, DecliningSkipsTheCosmeticAndForgetsItsProgress) {
    UseSettings();
    // 80 + 30 goes past 100, so the cosmetic is ready and can be turned down.
    ProgressRewardManager::Instance()->SetNewProgressForClientID("A", 80);
    std::vector<std::string> skipped;
    kit::UnlockManager::CosmeticSkipped.Add(this, [&](const std::string& id) { skipped.push_back(id); });
    Run();
    RunFor(1);
    RunFor(0.1);
    ASSERT_TRUE(Tap("Dismiss"));
    EXPECT_TRUE(Tap("Dismiss"));  // during the closing animation
    // The second tap lands while the pop-up is closing, and neither the result nor the skip notice
    // may be sent twice.
    EXPECT_EQ(results, std::vector<Result>{Result::RewardRejected});
    EXPECT_EQ(skipped, std::vector<std::string>{"A"});
    EXPECT_FLOAT_EQ(Progress("A"), 0);
}

TEST_F(ProgressReward, WithNothingLeftToEarnTheCallerStillHears) {
    // The order names one cosmetic that gets unlocked below and one that does not exist, which
    // leaves no candidate.
    document->gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = std::vector<std::string>{"A", "gone"};
    UseSettings();
    kit::CosmeticManager::Instance()->UnlockItemWithClientID("A", false);
    Run();
    EXPECT_EQ(results, std::vector<Result>{Result::PopupNotShown});
}

TEST_F(ProgressReward, OverridesCountWhereTheyAreZeroOrMore) {
    UseSettings();
    rules->progressTowardsRewardDefault = 20;
    // Levels index this list from 0. Level 1 holds -1 and level 5 lies past the end, so both fall
    // back to the default of 20.
    rules->progressTowardsRewardOverride = std::vector<int32_t>{10, -1, 30};
    auto& m = *ProgressRewardManager::Instance();
    EXPECT_EQ(m.GetRewardIncreaseForLevel(0), 10);
    EXPECT_EQ(m.GetRewardIncreaseForLevel(1), 20);
    EXPECT_EQ(m.GetRewardIncreaseForLevel(2), 30);
    EXPECT_EQ(m.GetRewardIncreaseForLevel(5), 20);
}

}  // namespace
