#include "kit/ads/InterstitialManager.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/cosmetics/PopUpCosmeticUnlock.h"

#include "kit/KitFixture.h"

namespace {

using kit::InterstitialManager;
using kit::PopupClearInterstitial;

class Interstitials : public test::KitFixture {
protected:
    std::vector<InterstitialManager::Callback> shown;
    void Advertise() {
        InterstitialManager::SetInterstitial(
            [this](const std::string&, InterstitialManager::Callback done) { shown.push_back(std::move(done)); });
    }
};

TEST_F(Interstitials, OneRequestAtATimeAndOneAnswerEach) {
    Advertise();
    auto& m = *InterstitialManager::Instance();
    int first = 0, second = 0, inner = 0;
    m.TryShowAd("completeStage", [&] {
        ++first;
        m.TryShowAd("failStage", [&] { ++inner; });  // still busy while the first hears
    });
    m.TryShowAd("completeStage", [&] { ++second; });
    ASSERT_EQ(shown.size(), 1u);
    shown[0]();
    shown[0]();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second + inner, 0);
    EXPECT_FALSE(m.IsBusy());
}

TEST_F(Interstitials, WithoutAnAdvertisingPartTheFlowEndsAtOnce) {
    int finished = 0;
    InterstitialManager::Instance()->TryShowAd("completeStage", [&] { ++finished; });
    InterstitialManager::Instance()->TryShowAd("completeStage", [&] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(Interstitials, ACallbackThatThrowsLeavesTheManagerFree) {
    ExpectErrors(1);
    Advertise();
    auto& m = *InterstitialManager::Instance();
    m.TryShowAd("a", [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(shown[0](), std::runtime_error);
    EXPECT_FALSE(m.IsBusy());
}

TEST_F(Interstitials, TheClearPopUpFinishesAStuckFlowAndKeepsOnlyTheNewest) {
    Advertise();
    auto& m = *InterstitialManager::Instance();
    int finished = 0;
    m.TryShowAd("a", [&] { ++finished; });
    m.OnInterstitialShown();
    RunFor(0.6);
    PopupClearInterstitial* first = PopupClearInterstitial::Current();
    ASSERT_NE(first, nullptr);
    auto* second = core::PopUpBase::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::TEMPLATE_PATH);
    EXPECT_EQ(PopupClearInterstitial::Current(), second);
    Frames(20);  // the first is gone; the newest stays the open one
    EXPECT_EQ(PopupClearInterstitial::Current(), second);
    ASSERT_TRUE(Tap("Dismiss"));
    EXPECT_EQ(finished, 1);
}

TEST_F(Interstitials, TheCosmeticAnnouncementAwardsOnlyWhenAsked) {
    {
        eng::Construction construction;
        auto& cosmetics = eng::Object::Create("Cosmetics").Add<kit::CosmeticManager>();
        cosmetics.m_defaultCosmetic = std::make_shared<kit::CosmeticData>(kit::CosmeticData{"default"});
        cosmetics.m_cosmetics = {cosmetics.m_defaultCosmetic,
                                 std::make_shared<kit::CosmeticData>(kit::CosmeticData{"cap", "Cosmetics.Cap"})};
    }
    auto cap = kit::CosmeticManager::Instance()->GetCosmeticFromClientID("cap");
    int called = 0;
    auto* quiet = core::PopUpBase::ShowPopup<kit::PopUpCosmeticUnlock>(kit::PopUpCosmeticUnlock::TEMPLATE_PATH);
    quiet->Config(cap, [&] { ++called; }, true, false);
    RunFor(2.2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(kit::CosmeticManager::Instance()->HasUnlockedCosmetic("cap"));
    Frames(20);
    auto* award = core::PopUpBase::ShowPopup<kit::PopUpCosmeticUnlock>(kit::PopUpCosmeticUnlock::TEMPLATE_PATH);
    award->Config(cap, [&] { ++called; }, true, true);
    ASSERT_TRUE(Tap("Dismiss"));
    RunFor(3);
    EXPECT_EQ(called, 1);  // the button does not call back, and the timer died with the pop-up
    EXPECT_EQ(kit::CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic(), "cap");
}

}  // namespace
