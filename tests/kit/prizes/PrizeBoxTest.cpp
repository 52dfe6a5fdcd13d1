/*
 * Follows prize boxes from earning keys, through opening chests, to the coins reaching the bank.
 * The fixture installs a settings document whose prize rules stay in the test's hands, and the
 * manager and the pop-up work from those rules and from saved counters. A test stores three keys
 * and starts the unlock flow before it asks for the open pop-up.
 */
#include "kit/bank/SimpleBank.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/prizes/PrizeBox.h"
#include "kit/services/KitServices.h"
#include "platform/net/Http.h"

#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "kit/KitFixture.h"
#include "settings/document/GameSettingsRecord.h"

namespace {

using kit::PopUpPrizeBox;
using kit::PrizeManager;

class PrizeBoxes : public test::KitFixture {
protected:
    std::shared_ptr<settings::GameSettings> document = std::make_shared<settings::GameSettings>();
    std::shared_ptr<settings::PrizeBoxSettings> rules = std::make_shared<settings::PrizeBoxSettings>();

    void SetUp() override {
        KitFixture::SetUp();
        document->gameplaySettings = std::make_shared<settings::GameplaySettings>();
        document->gameplaySettings->prizeBoxSettings = rules;
        rules->enabled = true;
        rules->giveKeyEveryX = 2;
        rules->prizeOrder = std::vector<int32_t>{10, 20, 30, 40, 50};
        rules->repeatLastXPrizeOrder = 2;
        rules->forceCosmeticAfterX = 100;
        // The document points at the same rules object as the fixture, so a change made to rules
        // in the middle of a test takes effect at once.
        core::InitialiseGameSettingsZudorova([this] { return document; });
    }
};

TEST_F(PrizeBoxes, PrizesWrapOverTheLastEntriesAndScale) {
    auto& m = *PrizeManager::Instance();
    EXPECT_EQ(m.GetWrappedPrize(7), 40);  // 7 steps back to 5, then 3
    rules->repeatLastXPrizeOrder = 0;     // a repeat of 0 still ends: it steps by one
    EXPECT_EQ(m.GetWrappedPrize(1000), 50);
    rules->prizeOrderScalar = 1.5f;
    // Halves round to the even number: 5 * 1.5 = 7.5 becomes 8, and 3 * 1.5 = 4.5 becomes 4.
    EXPECT_EQ(m.GetPrizeAmountScaled(5), 8);
    EXPECT_EQ(m.GetPrizeAmountScaled(3), 4);
}

TEST_F(PrizeBoxes, KeysComeEveryFewLevelsAndNeverFromAZeroSetting) {
    auto& m = *PrizeManager::Instance();
    // Level 0 divides evenly by 2 but earns no key. Level 3 does not divide, and level 4 does.
    EXPECT_FALSE(m.TryGiveKey(0));
    EXPECT_FALSE(m.TryGiveKey(3));
    EXPECT_TRUE(m.TryGiveKey(4));
    // Zero turns keys off and must be caught before it is used as a divisor.
    rules->giveKeyEveryX = 0;
    EXPECT_FALSE(m.TryGiveKey(4));
    EXPECT_EQ(m.GetKeyCount(), 1);
    int called = 0;
    // One key does not open the box. The callback runs all the same, so a caller waiting for it
    // can go on.
    EXPECT_FALSE(m.TryDoUnlockFlow([&] { ++called; }));
    EXPECT_EQ(called, 1);
}

TEST_F(PrizeBoxes, ThreeKeysOpenThreeChestsAndTheCoinsArePaidOnceAtTheClose) {
    Vantrel::SetInt("prize_box_keys", 3);
    int closed = 0;
    ASSERT_TRUE(PrizeManager::Instance()->TryDoUnlockFlow([&] { ++closed; }));
    auto* box = Open<PopUpPrizeBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Cells().size(), 9u);
    for (int i = 0; i < 4; ++i) box->Cells()[size_t(i)]->OnPress();  // the fourth has no key
    // Opened chests only add to the pop-up's own sum. The bank is paid at the close, and the
    // second press there must not turn 60 into 120.
    EXPECT_EQ(box->PrizeMoney(), 10 + 20 + 30);
    EXPECT_FALSE(box->Cells()[3]->IsOpen());
    Frames(2);
    box->OnClosePrizePopUpPressed();
    box->OnClosePrizePopUpPressed();
    EXPECT_EQ(kit::SimpleBank::Instance()->Money(), 60);
    // The saved index moves on by the three chests opened, so the next prize is the fourth in the
    // order, 40.
    EXPECT_EQ(Vantrel::GetInt("prize_box_current_index"), 3);
    EXPECT_EQ(Vantrel::GetInt("prize_box_keys"), 0);
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
}

// The more-keys offer tapped while the network is away can be tapped again once it is back.
TEST_F(PrizeBoxes, MoreKeysTappedOfflineCanBeTappedAgainOnline) {
    int adverts = 0;
    std::function<void(kit::KitServices::VideoResult)> answer;
    kit::KitServices::SetRewardAdvert([&](const std::string&, auto done) {
        ++adverts;
        // The answer is kept instead of being given at once, which lets the test decide when the
        // video ends.
        answer = std::move(done);
    });
    Vantrel::SetInt("prize_box_keys", 3);
    ASSERT_TRUE(PrizeManager::Instance()->TryDoUnlockFlow(nullptr));
    auto* box = Open<PopUpPrizeBox>();
    ASSERT_NE(box, nullptr);
    eng::Http::SetReachable(false);
    box->OnMoreKeysPressed();
    EXPECT_EQ(adverts, 0);
    eng::Http::SetReachable(true);
    box->OnMoreKeysPressed();
    // Has to hold before answer is called, because an empty std::function throws when invoked.
    ASSERT_EQ(adverts, 1);
    answer(kit::KitServices::VideoResult::Finished);
    EXPECT_EQ(box->VideosWatched(), 1);
}

}  // namespace
