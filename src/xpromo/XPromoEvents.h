#pragma once

#include "platform/scene/Event.h"
#include "xpromo/XPromoAdInfo.h"

#include <cstdint>
#include <string>

namespace xpromo {

/// Tells the rest of the system what happened to an own advert of the cross-promotion ad engine.
class XPromoEvents {
public:
    static inline eng::Event<const XPromoAdInfo&> OnInterstitialAdStartedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnInterstitialAdFinishedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnInterstitialAdClickedEvent;
    static inline eng::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnRewardAdStartedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnRewardAdRewardedEvent;
    static inline eng::Event<int32_t, const std::string&> OnRewardAdShowFailedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnRewardAdSkippedEvent;
    static inline eng::Event<const XPromoAdInfo&> OnRewardAdClickedEvent;

    static void SendOnInterstitialAdStartedEvent(const XPromoAdInfo& i) { OnInterstitialAdStartedEvent.Raise(i); }
    static void SendOnInterstitialAdFinishedEvent(const XPromoAdInfo& i) { OnInterstitialAdFinishedEvent.Raise(i); }
    static void SendOnInterstitialAdClickedEvent(const XPromoAdInfo& i) { OnInterstitialAdClickedEvent.Raise(i); }
    static void SendOnInterstitialAdShowFailedEvent(const std::string& e) { OnInterstitialAdShowFailedEvent.Raise(e); }
    static void SendOnRewardAdStartedEvent(const XPromoAdInfo& i) { OnRewardAdStartedEvent.Raise(i); }
    static void SendOnRewardAdRewardedEvent(const XPromoAdInfo& i) { OnRewardAdRewardedEvent.Raise(i); }
    static void SendOnRewardAdShowFailedEvent(int32_t code, const std::string& e) {
        OnRewardAdShowFailedEvent.Raise(code, e);
    }
    static void SendOnRewardAdSkippedEvent(const XPromoAdInfo& i) { OnRewardAdSkippedEvent.Raise(i); }
    static void SendOnRewardAdClickedEvent(const XPromoAdInfo& i) { OnRewardAdClickedEvent.Raise(i); }
};

}  // namespace xpromo
