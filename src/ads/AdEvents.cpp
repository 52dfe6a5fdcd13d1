/*
 * Pairs each sender with one static event and passes its argument on unchanged. The senders keep
 * no state and do not call one another, so announcing a rewarded or interstitial advert does not
 * also raise AdShown: a caller that wants both makes both calls.
 */
#include "ads/AdEvents.h"

namespace ads {

void AdEvents::SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Raise(location); }
void AdEvents::SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Raise(location); }
void AdEvents::SendInterstitialAdShownEvent(const std::string& location) { InterstitialAdShown.Raise(location); }
void AdEvents::SendCrossPromotionAdShownEvent(const std::string& location) { CrossPromotionAdShown.Raise(location); }
void AdEvents::SendAdShownEvent(const std::string& location) { AdShown.Raise(location); }
void AdEvents::SendAdStartedShowEvent() { AdStartedShow.Raise(); }
void AdEvents::SendAdFailedShowEvent() { AdFailedShow.Raise(); }
void AdEvents::SendFullscreenAdStartedEvent() { OnFullscreenAdStartedEvent.Raise(); }
void AdEvents::SendFullscreenAdFinishedEvent() { OnFullscreenAdFinishedEvent.Raise(); }

}  // namespace ads
