#include "kit/upgrades/OfflineEarningsPopUp.h"
#include "kit/upgrades/UpgradeManager.h"

#include "analytics/localisation/TextManager.h"
#include "core/facade/LocalisationAccess.h"
#include "kit/KitFixture.h"
#include "platform/storage/Resources.h"
#include "support/TempFolder.h"

#include <fstream>

#include <limits>

namespace {

using kit::UpgradeData;
using kit::UpgradeManager;

UpgradeData Curve(bool exponential, bool quadratic, int64_t initial, float increase) {
    UpgradeData d;
    d.m_cost = {exponential, quadratic, initial, increase};
    d.m_value = {exponential, quadratic, float(initial), increase};
    return d;
}

TEST(UpgradeCurves, CostsAndValuesByLevel) {
    struct Case {
        UpgradeData data;
        int level;
        int64_t cost;
    };
    for (auto [data, level, cost] : {
             Case{Curve(true, false, 100, 1.5f), 0, 100},
             {Curve(true, false, 100, 1.5f), 2, 225},
             {Curve(false, false, 100, 2.5f), 3, 106},  // the step is 2.5 to even: 2
             {Curve(false, false, 100, 3.5f), 3, 112},
             {Curve(false, true, 10, 2), 3, 28},
         })
        EXPECT_EQ(data.GetCost(level), cost) << level;

    UpgradeData quadratic = Curve(false, true, 1, 0.5f);
    EXPECT_FLOAT_EQ(quadratic.GetValue(3, true), 5.5f);
    UpgradeData manual;
    manual.m_cost.manualEntry = {5, 6, 7};
    EXPECT_EQ(manual.GetCost(7), 7);
}

TEST(UpgradeCurves, CostsPastSixtyFourBitsHoldAtTheTop) {
    EXPECT_EQ(Curve(true, false, 100, 10).GetCost(40), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Curve(false, false, std::numeric_limits<int64_t>::max() - 1, 1000).GetCost(10),
              std::numeric_limits<int64_t>::max());
    EXPECT_GT(Curve(true, false, 1, 2).GetCost(62), 0);
}

TEST(UpgradeCurves, AnInternalCapStopsTheValueButNotTheLevel) {
    UpgradeData d = Curve(false, false, 0, 1);
    d.m_levelCap = {true, true, 5};
    EXPECT_FALSE(d.IsAtLevelCap(8));
    EXPECT_FLOAT_EQ(d.GetValue(8, true), 5);
    EXPECT_FLOAT_EQ(d.GetValue(8, false), 8);
    d.m_levelCap.cappedInternal = false;
    EXPECT_TRUE(d.IsAtLevelCap(5));
}

class Upgrades : public test::KitFixture {};

TEST_F(Upgrades, LevelsSurviveARestartAndEachNameIsItsOwn) {
    std::vector<std::string> upgraded;
    UpgradeManager::UpgradeUpgraded.Add(this, [&](const std::string& n) { upgraded.push_back(n); });
    UpgradeManager& m = *UpgradeManager::Instance();
    m.Register("upgrade_foam", Curve(false, false, 10, 5), 0);
    m.Register("upgrade_speed", Curve(false, false, 10, 5), 0);
    EXPECT_THROW(m.Register("upgrade_foam", Curve(false, false, 1, 1), 0), std::invalid_argument);
    m.Upgrade("upgrade_foam", false);
    m.Upgrade("upgrade_foam", true);
    EXPECT_EQ(upgraded, (std::vector<std::string>{"upgrade_foam", "upgrade_foam"}));
    EXPECT_EQ(m.GetCost("upgrade_foam"), 20);
    EXPECT_THROW(m.GetLevel("nothing"), std::out_of_range);

    Restart();
    UpgradeManager& again = *UpgradeManager::Instance();
    again.Register("upgrade_foam", Curve(false, false, 10, 5), 0);
    again.Register("upgrade_speed", Curve(false, false, 10, 5), 0);
    EXPECT_EQ(again.GetLevel("upgrade_foam"), 2);
    EXPECT_EQ(again.GetLevel("upgrade_speed"), 0);
}

TEST_F(Upgrades, DecayLowersTheValueDownToItsFloor) {
    UpgradeManager& m = *UpgradeManager::Instance();
    UpgradeData d = Curve(false, false, 10, 0);
    d.m_decayData = kit::UpgradeDecayData{4, 100, true, 3};
    m.Register("foam", d, 0);
    m.TryDecay("foam");
    EXPECT_FLOAT_EQ(m.GetValue("foam"), 7);
    m.TryDecay("foam");
    m.TryDecay("foam");  // 10 - 6 is not above the floor of 4: no further decay
    EXPECT_FLOAT_EQ(m.GetValue("foam"), 4);
}

TEST_F(Upgrades, FormattedTextsFillTheirPatterns) {
    UpgradeManager& m = *UpgradeManager::Instance();
    UpgradeData d = Curve(false, false, 1500, 0);
    d.m_costFormat = "{0} coins";
    d.m_benefitFormat = "+{0}s";
    m.Register("speed", d, 0);
    EXPECT_EQ(m.GetCostFormatted("speed", -1, "#,##0"), "1,500 coins");
    EXPECT_EQ(m.GetValueFormatted("speed"), "+1500s");
}

TEST_F(Upgrades, LocalisedStringsReadTheirKeysAndKeepWhatTheLanguageLacks) {
    test::TempFolder folder;
    const std::filesystem::path previousRoot = eng::Resources::Root();
    eng::Resources::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Configs/Localisation");
    std::ofstream(folder.Path() / "Configs/Localisation/Localisation_en.txt")
        << R"({"version": 1, "locale": "en", "text": {"UpgradeFoam": "FOAM", "UpgradeFoamBenefit": "+{0} foam"}})";
    analytics::TextManager texts;
    texts.Initialise(std::string("en"));
    core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(texts));

    UpgradeManager& m = *UpgradeManager::Instance();
    UpgradeData d = Curve(false, false, 3, 0);
    d.m_name = "UpgradeFoam";
    d.m_benefitFormat = "UpgradeFoamBenefit";
    d.m_costFormat = "{0} coins";
    m.Register("foam", d, 0);
    EXPECT_EQ(m.GetName("foam"), "UpgradeFoam") << "plain texts until the manager is told otherwise";
    m.Configure(true);
    EXPECT_EQ(m.GetName("foam"), "FOAM");
    EXPECT_EQ(m.GetValueFormatted("foam"), "+3 foam");
    EXPECT_EQ(m.GetCostFormatted("foam", -1, "#,##0"), "3 coins");
    eng::Resources::SetRoot(previousRoot);
}

TEST(OfflineEarnings, WholeMinutesAtTheRoundedRate) {
    EXPECT_EQ(kit::OfflineEarningsPopUp::Amount(7200, 2.5f), 240);
    EXPECT_EQ(kit::OfflineEarningsPopUp::Amount(150, 3), 6);
}

}  // namespace
