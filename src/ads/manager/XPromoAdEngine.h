#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ads {

class AdsProviderBase;

/// What the ad systems ask of the cross-promotion ad engine, whose own adverts replace a mediated one when
/// they bid higher and fill in when the mediation has none. The engine implements it; without an engine
/// (a null one) no own advert is ever shown.
class XPromoAdEngine {
public:
    using Callback = std::function<void()>;
    virtual ~XPromoAdEngine() = default;

    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual bool IsRewardAdAvailable() const = 0;
    /// The own advert outbids the provider's pending one.
    virtual bool CanDisplayInterstitialAd(const AdsProviderBase* provider) const = 0;
    virtual bool CanDisplayRewardAd(const AdsProviderBase* provider) const = 0;
    virtual bool IsInterstitialNoFillAllowed() const = 0;
    virtual bool IsRewardNoFillAllowed() const = 0;
    /// `showCalled` runs when the advert starts showing.
    virtual void ShowInterstitialAd(const std::string& adUniqueId, const std::string& location,
                                    AdsProviderBase* provider, bool providerNoFill, Callback showCalled) = 0;
    virtual void ShowRewardAd(const std::string& adUniqueId, const std::string& location, AdsProviderBase* provider,
                              bool providerNoFill, Callback showCalled) = 0;
    virtual int32_t GetImpressionsCount() const = 0;
    virtual std::optional<std::string> GetDisplayingInterstitialAdId() const = 0;
    virtual std::optional<std::string> GetDisplayingRewardAdId() const = 0;
    /// Own adverts finish at once without showing, and only their records go out.
    virtual bool SimulationMode() const = 0;
};

}  // namespace ads
