#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace ads {

/// Announces that a full-screen advert starts, ends or fails, for the adverts of the mediation and the
/// cross-promotion engine's own. Payload: the advert's location.
class AdEvents {
public:
    static inline eng::Event<const std::string&> RewardAdShown;
    static inline eng::Event<const std::string&> RewardAdSkipped;  ///< reserved; never raised
    static inline eng::Event<const std::string&> InterstitialAdShown;
    static inline eng::Event<const std::string&> CrossPromotionAdShown;
    /// Any full-screen advert ended normally.
    static inline eng::Event<const std::string&> AdShown;
    static inline eng::Event<> AdStartedShow;
    static inline eng::Event<> AdFailedShow;
    /// The cross-promotion engine's own full-screen advert opened, and ended (also skipped or failed).
    static inline eng::Event<> OnFullscreenAdStartedEvent;
    static inline eng::Event<> OnFullscreenAdFinishedEvent;

    static void SendRewardAdShownEvent(const std::string& location);
    static void SendRewardAdSkipped(const std::string& location);
    static void SendInterstitialAdShownEvent(const std::string& location);
    static void SendCrossPromotionAdShownEvent(const std::string& location);
    static void SendAdShownEvent(const std::string& location);
    static void SendAdStartedShowEvent();
    static void SendAdFailedShowEvent();
    static void SendFullscreenAdStartedEvent();
    static void SendFullscreenAdFinishedEvent();
};

}  // namespace ads
