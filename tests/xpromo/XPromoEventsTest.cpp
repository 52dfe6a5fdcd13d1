/*
 * Checks that the advert events reach their listeners with the right arguments, and what happens
 * when a listener leaves during a raise. Listeners are added under an owner's address and called
 * by the matching Send function. The events are shared by the whole process while the listeners
 * point at locals of a test, so each test clears the events it used before it ends.
 */
#include "xpromo/XPromoDisplayDriverEvents.h"
#include "xpromo/XPromoEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xpromo {
namespace {

// A stage that ends its own showing from inside the notice still gets the notice that ended it, and no
// later one: the hub calls the list as it stood when the raise began.
TEST(XPromoEvents, ListenerThatLeavesDuringARaiseHearsOnlyThatRaise) {
    std::vector<std::string> heard;
    struct Stage {
        std::vector<std::string>* heard;
        void OnSkip() {
            heard->push_back("skip");
            XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Remove(this, &Stage::OnSkip);
        }
    } stage{&heard};
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add(&stage, &Stage::OnSkip);
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add(&heard, [&heard] { heard.push_back("other"); });

    XPromoDisplayDriverEvents::SendSkipButtonPressedEvent();
    // The first raise gives "skip" and "other"; the stage has removed itself by now, so this one
    // adds just "other".
    XPromoDisplayDriverEvents::SendSkipButtonPressedEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"skip", "other", "other"}));
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Clear();
}

TEST(XPromoEvents, RaisersHandOnTheirArguments) {
    XPromoDisplayDriverEvents::SendExitButtonPressedEvent();  // no listener: nothing happens

    std::vector<std::string> heard;
    XPromoEvents::OnRewardAdShowFailedEvent.Add(
        &heard, [&heard](int32_t code, const std::string& e) { heard.push_back(std::to_string(code) + e); });
    XPromoEvents::OnInterstitialAdClickedEvent.Add(
        &heard, [&heard](const XPromoAdInfo& info) { heard.push_back(info.adUnitId); });
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Add(&heard,
                                                             [&heard](bool on) { heard.push_back(on ? "on" : "off"); });

    XPromoEvents::SendOnRewardAdShowFailedEvent(3, "no advert");
    XPromoAdInfo info;
    info.adUnitId = "unit-7";
    XPromoEvents::SendOnInterstitialAdClickedEvent(info);
    XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(false);
    // Entries follow the order of the raises. The code 3 and its text are joined without a
    // separator, and false arrives as "off".
    EXPECT_EQ(heard, (std::vector<std::string>{"3no advert", "unit-7", "off"}));

    XPromoEvents::OnRewardAdShowFailedEvent.Clear();
    XPromoEvents::OnInterstitialAdClickedEvent.Clear();
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Clear();
}

}  // namespace
}  // namespace xpromo
