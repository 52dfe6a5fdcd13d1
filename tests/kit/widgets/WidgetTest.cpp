/*
 * Checks how on-screen widgets follow the money, resources, experience and cosmetics behind them.
 * A test changes a value through its manager, or sets it on the widget, and then compares the
 * target with the number shown. Counters close part of the gap each time their wait runs out, so
 * Tick moves them by exactly one step. Widgets are created under the canvas inside a Construction
 * scope, which lets a test set their fields before they come alive.
 */
#include "kit/bank/ResourcesManager.h"
#include "kit/bank/SimpleBank.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/experience/Experience.h"
#include "kit/widgets/CountingWidget.h"
#include "kit/widgets/KitWidgets.h"

#include "kit/KitFixture.h"

namespace {

using namespace kit;

class Widgets : public test::KitFixture {
protected:
    Widgets() { m_options.maxDelta = 1; }
    template <class W>
    W& Make() {
        eng::Construction construction;
        eng::Object& o = eng::Object::Create("widget", &Canvas());
        return o.Add<W>();
    }
    // One tick of the counters: their wait is 0.03 s of game time.
    void Tick() { Frame(0.031); }
};

TEST_F(Widgets, CoinsCountAQuarterOfTheGapATick) {
    CoinWidget& coins = Make<CoinWidget>();
    Frame();
    SimpleBank::Instance()->AddMoney(10);
    std::vector<int64_t> shown;
    for (int i = 0; i < 8; ++i) {
        Tick();
        shown.push_back(coins.Shown());
    }
    // Each tick adds a quarter of the gap, rounded down but at least 1: gaps of 10 and 8 add 2,
    // gaps of 6, 5 and 4 add 1, and from 3 on the minimum of 1 finishes the count.
    EXPECT_EQ(shown, (std::vector<int64_t>{2, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Widgets, ANewBalanceMidCountJumpsToTheOldTarget) {
    CoinWidget& coins = Make<CoinWidget>();
    Frame();
    SimpleBank::Instance()->AddMoney(100);
    Tick();
    SimpleBank::Instance()->AddMoney(50);
    // One tick had shown only part of the first 100. The second deposit completes that count at
    // once and makes 150 the new target.
    EXPECT_EQ(coins.Shown(), 100);
    EXPECT_EQ(coins.Value(), 150);
}

TEST_F(Widgets, ResourcesFollowOnlyTheirOwnId) {
    ResourcesManager& m = *ResourcesManager::Instance();
    m.RegisterResource("gems");
    m.RegisterResource("keys");
    ResourcesWidget* w = nullptr;
    {
        eng::Construction construction;
        w = &eng::Object::Create("gems", &Canvas()).Add<ResourcesWidget>();
        w->m_resource = "gems";
    }
    m.Add("keys", 5);
    EXPECT_EQ(w->Value(), 0);
    m.Add("gems", 30);
    EXPECT_TRUE(m.Purchase("gems", 20));
    // Only 10 are left, so the second purchase is refused and takes nothing.
    EXPECT_FALSE(m.Purchase("gems", 20));
    EXPECT_EQ(w->Value(), 10);
    EXPECT_THROW(m.RegisterResource("gems"), std::invalid_argument);
}

TEST_F(Widgets, TheExperienceBarClimbsAndDropsAtOnce) {
    ExperienceWidget& bar = Make<ExperienceWidget>();
    // False sets the bar directly, giving the climb a known start.
    bar.SetValue(0.30f, false);
    bar.SetValue(0.80f, true);
    Tick();
    // A quarter of the gap of 0.5 is 0.125; the next tick adds a quarter of the remaining 0.375.
    EXPECT_NEAR(bar.Shown(), 0.425f, 1e-4);
    Tick();
    EXPECT_NEAR(bar.Shown(), 0.51875f, 1e-4);
    bar.SetValue(0.10f, true);
    Tick();
    // Downwards there is no climb to show: one tick covers the whole drop.
    EXPECT_NEAR(bar.Shown(), 0.10f, 1e-5);
}

TEST_F(Widgets, TheCosmeticButtonShowsOnlyWithMoreThanOneOwned) {
    {
        eng::Construction construction;
        auto& cosmetics = eng::Object::Create("Cosmetics").Add<CosmeticManager>();
        auto make = [](std::string id) { return std::make_shared<CosmeticData>(CosmeticData{id}); };
        cosmetics.m_defaultCosmetic = make("default");
        // The default is also part of the list, so it counts towards the total of three.
        cosmetics.m_cosmetics = {cosmetics.m_defaultCosmetic, make("A"), make("B")};
    }
    CosmeticButton* button = nullptr;
    eng::Text* count = nullptr;
    {
        eng::Construction construction;
        eng::Object& o = eng::Object::Create("Cosmetic", &Canvas());
        button = &o.Add<CosmeticButton>();
        count = &eng::Object::Create("Count", &o).Add<eng::Text>();
        button->m_unlockNumDisplay = count;
    }
    Frame();
    // Only the default is owned, so there is nothing to choose and the button hides itself.
    EXPECT_FALSE(button->Owner().ActiveSelf());
    CosmeticManager::Instance()->UnlockItemWithClientID("B", false);
    button->CheckIsActive();
    button->UpdateVisuals();
    EXPECT_TRUE(button->Owner().ActiveSelf());
    EXPECT_EQ(count->GetText(), "2/3");
    button->OnCosmticButtonPressed();
    // Only the default and B are owned, so the press passes over A.
    EXPECT_EQ(CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic(), "B");
}

}  // namespace
