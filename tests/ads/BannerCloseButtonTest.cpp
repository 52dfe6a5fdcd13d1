#include "ads/AdsFixture.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace {

using BannerCloseButtonTest = test::AdsFixture;

// The close button asks for the no-ads product only with a connection; offline it sends nothing.
TEST_F(BannerCloseButtonTest, OffersNoAdsOnlyWithAConnection) {
    StartAds();
    eng::Object* button = eng::Templates::Instantiate(content::BANNER_CLOSE_BUTTON, &Canvas());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "BannerNoAds");
    for (bool online : {false, true}) {
        eng::Http::SetReachable(online);
        button->Get<eng::Button>()->m_onClick.Raise();
        // No product is named for the banner's close in these settings: the offer is recorded, nothing is bought.
        EXPECT_EQ(Sent("TryCloseBannerPopUp"), online ? 1 : 0) << (online ? "online" : "offline");
    }
    EXPECT_FALSE(button->IsDestroying());
}

}  // namespace
