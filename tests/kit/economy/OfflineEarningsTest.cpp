#include "kit/bank/SimpleBank.h"
#include "kit/services/KitServices.h"
#include "kit/upgrades/OfflineEarningsPopUp.h"
#include "kit/upgrades/UpgradeManager.h"

#include "core/facade/Vantrel.h"
#include "core/utils/TimeUtils.h"
#include "kit/KitFixture.h"
#include "platform/net/Http.h"
#include "platform/ui/Text.h"
#include "settings/records/GameplaySettingsRecords.h"

namespace {

using kit::KitServices;
using kit::OfflineEarningsPopUp;
using kit::SimpleBank;
using kit::UpgradeManager;

// 2.5 coins a minute (rounded to 2), paid for one minute to two hours away.
settings::UpgradeSettings OfflineRate() {
    settings::UpgradeSettings s;
    s.value = std::make_shared<settings::UpgradeSettings::Value>();
    s.value->initialValue = 2.5f;
    s.minTimeAway = 60000;
    s.maxTimeAway = 7200000;
    return s;
}

auto Buttons() {
    auto b = std::make_shared<settings::VideoRewardButtonSettings>();
    b->earningsType = "offline";
    b->adLocationDouble = "offlineDouble";
    b->ignoreDoubleTargetShowTriple = 3;
    return b;
}

class Offline : public test::KitFixture {
protected:
    std::vector<std::string> adverts;
    std::function<void(KitServices::VideoResult)> pendingAdvert;

    void SetUp() override {
        KitFixture::SetUp();
        eng::Http::SetReachable(true);
        KitServices::SetRewardAdvert([this](const std::string& location, auto done) {
            adverts.push_back(location);
            pendingAdvert = std::move(done);
        });
    }
    void AwayFor(int64_t seconds) {
        Vantrel::SetInt("while_away_time_stamp", int32_t(core::TimeUtils::GetEpochTimeSeconds() - seconds));
    }
    void Configure() {
        UpgradeManager& m = *UpgradeManager::Instance();
        m.RegisterOfflineEarnings("upgrade_offline_earnings", OfflineRate(), Buttons(), 0);
        m.Configure(false);
    }
};

TEST_F(Offline, TimeAwayPaysOnceAndTheAdvertDoublesIt) {
    AwayFor(10000);  // held at two hours: 2 x 120 minutes
    Configure();
    auto* popup = Open<OfflineEarningsPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Earned(), 240);
    EXPECT_EQ(Canvas().FindDeep("Amount")->Get<eng::Text>()->GetText(), "240");

    Frame();
    ASSERT_TRUE(Tap("Double"));
    EXPECT_TRUE(Tap("Collect"));  // a second tap while the advert runs waits for the advert's answer,
    EXPECT_FALSE(Tap("Double"));  // and the group takes no other choice meanwhile
    EXPECT_EQ(adverts, std::vector<std::string>{"offlineDouble"});
    EXPECT_EQ(SimpleBank::Instance()->Money(), 240);
    Frames(30);  // the pop-up has closed and gone before the advert ends
    EXPECT_EQ(Open<OfflineEarningsPopUp>(), nullptr);
    pendingAdvert(KitServices::VideoResult::Finished);
    EXPECT_EQ(SimpleBank::Instance()->Money(), 480);  // the watched advert doubles it, once

    Restart();
    Configure();
    EXPECT_EQ(Open<OfflineEarningsPopUp>(), nullptr);
    EXPECT_EQ(SimpleBank::Instance()->Money(), 480);
}

TEST_F(Offline, AFinishedAdvertPaysTheDoubleAfterThePopUpHasGone) {
    AwayFor(10000);
    Configure();
    Frame();
    ASSERT_TRUE(Tap("Double"));
    EXPECT_EQ(SimpleBank::Instance()->Money(), 240);  // the press pays the base at once
    Frames(30);
    EXPECT_EQ(Open<OfflineEarningsPopUp>(), nullptr);
    pendingAdvert(KitServices::VideoResult::Finished);
    pendingAdvert(KitServices::VideoResult::Finished);
    EXPECT_EQ(SimpleBank::Instance()->Money(), 480);
}

TEST_F(Offline, ShortAbsencesPayNothing) {
    AwayFor(59);
    Configure();
    EXPECT_EQ(Open<OfflineEarningsPopUp>(), nullptr);
}

TEST_F(Offline, APopUpThatIsGoneBlocksNoLaterOffer) {
    AwayFor(10000);
    Configure();
    auto* popup = Open<OfflineEarningsPopUp>();
    ASSERT_NE(popup, nullptr);
    eng::Object::Destroy(popup->Owner());  // gone without a choice (a scene change)
    Frame();
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    UpgradeManager::Instance()->CheckOfflineEarnings();
    EXPECT_NE(Open<OfflineEarningsPopUp>(), nullptr);
}

}  // namespace
