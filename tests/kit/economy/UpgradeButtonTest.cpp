#include "kit/bank/SimpleBank.h"
#include "kit/services/KitServices.h"
#include "kit/upgrades/UpgradeButton.h"
#include "kit/upgrades/UpgradeManager.h"

#include "core/facade/Vantrel.h"
#include "kit/KitFixture.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using kit::SimpleBank;
using kit::UpgradeButton;
using kit::UpgradeData;
using kit::UpgradeManager;

class UpgradeButtons : public test::KitFixture {
protected:
    int adverts = 0;
    std::function<void(kit::KitServices::VideoResult)> advert;
    UpgradeButton* button = nullptr;
    eng::Text* cost = nullptr;

    void SetUp() override {
        KitFixture::SetUp();
        eng::Http::SetReachable(true);
        kit::KitServices::SetRewardAdvert([this](const std::string&, auto done) {
            ++adverts;
            advert = std::move(done);
        });
    }
    // Costs 100, 110, 120 ...; offers a video after `visits` unaffordable visits; capped at `cap` levels.
    void Register(int visits, int cap = 0, int chance = 0) {
        UpgradeData d;
        d.m_cost.initialValue = 100;
        d.m_cost.increaseValue = 10;
        d.m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = visits;
        d.m_cost.videoRewardAdLocation = "upgradeFoam";
        d.m_cost.freeUpgradeAfterUpgradingChance = chance;
        d.m_freeUpgradeAfterUpgrading = chance > 0;
        d.m_costFormat = "{0}";
        d.m_levelCap = {cap > 0, false, cap};
        UpgradeManager::Instance()->Register("upgrade_foam", d, 0);
    }
    void Visit() {
        if (button) eng::Object::Destroy(button->Owner());
        Frame();
        eng::Construction construction;
        eng::Object& o = eng::Object::Create("UpgradeFoam", &Canvas());
        button = &o.Add<UpgradeButton>();
        button->m_type = "upgrade_foam";
        button->m_button = &o.Add<eng::Button>();
        cost = &eng::Object::Create("Cost", &o).Add<eng::Text>();
        button->m_cost = cost;
    }
};

TEST_F(UpgradeButtons, CoinsBuyALevelWhenTheyCoverIt) {
    Register(-1);
    SimpleBank::Instance()->AddMoney(150);
    Visit();
    Frame();
    EXPECT_EQ(cost->GetText(), "100");
    ASSERT_TRUE(Tap("UpgradeFoam"));
    EXPECT_EQ(SimpleBank::Instance()->Money(), 50);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("upgrade_foam"), 1);
    EXPECT_EQ(cost->GetText(), "110");
    EXPECT_FALSE(Tap("UpgradeFoam"));  // 50 does not cover 110
}

TEST_F(UpgradeButtons, RepeatedUnaffordableVisitsTurnIntoAVideoOffer) {
    Register(3);
    for (int i = 0; i < 3; ++i) {
        Visit();
        Frame();
    }
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::VIDEO);
    ASSERT_TRUE(Tap("UpgradeFoam"));
    EXPECT_TRUE(Tap("UpgradeFoam"));
    EXPECT_EQ(adverts, 1);
    advert(kit::KitServices::VideoResult::Finished);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("upgrade_foam"), 1);
    EXPECT_EQ(SimpleBank::Instance()->Money(), 0);
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::MONEY);
}

TEST_F(UpgradeButtons, AtTheCapNothingIsOfferedOrTaken) {
    Register(1, 1);
    SimpleBank::Instance()->AddMoney(100);
    Visit();
    Frame();
    ASSERT_TRUE(Tap("UpgradeFoam"));  // the last level below the cap
    SimpleBank::Instance()->AddMoney(500);
    for (int i = 0; i < 3; ++i) {
        Visit();
        Frame();
    }
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::MONEY);
    EXPECT_FALSE(Tap("UpgradeFoam"));
    button->OnPressed();
    EXPECT_EQ(SimpleBank::Instance()->Money(), 500);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("upgrade_foam"), 1);
    EXPECT_EQ(Vantrel::GetInt("upgrade_unafford_cost", 0, "upgrade_foam"), 0);
}

TEST_F(UpgradeButtons, ACertainChanceOffersTheNextLevelForAVideo) {
    Register(-1, 0, 100);
    SimpleBank::Instance()->AddMoney(100);
    Visit();
    Frame();
    ASSERT_TRUE(Tap("UpgradeFoam"));
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::VIDEO);
}

}  // namespace
