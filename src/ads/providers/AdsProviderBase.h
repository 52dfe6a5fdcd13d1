/*
 * Defines the two directions of traffic between ad systems and networks. Requests go down through
 * the virtual methods, which a network overrides where it has something to do. Results come back
 * up through the raisers, each of which raises the matching static event. The only state held per
 * provider is three flags that record which formats it has been given.
 */
#pragma once

#include "ads/AdTypes.h"
#include "ads/providers/CoreAdImpressionData.h"
#include "platform/data/Value.h"
#include "platform/math/Math.h"
#include "platform/scene/Event.h"

#include <functional>
#include <string>

namespace eng {
// A forward declaration is enough, since Init takes the object by reference.
class Object;
}

namespace ads {

/// One interface between the ad systems and any ad network, with harmless defaults: a provider that says
/// nothing but its name reports everything ready, shows nothing and raises no event. The events are shared
/// by all providers.
class AdsProviderBase {
public:
    using Callback = std::function<void()>;
    // Virtual because the ad manager owns its providers through pointers to this base.
    virtual ~AdsProviderBase() = default;

    /// `parentObject` is the ad manager's scene object.
    virtual void Init(eng::Object& parentObject) { (void)parentObject; }
    virtual void NotifyEnabled() {}
    virtual void NotifyDisabled() {}
    virtual std::string GetProviderName() const = 0;
    // Has no default, so a concrete provider must define it, if only with an empty body.
    virtual void ClearInterstitial() = 0;
    // -1 stands for no position in a waterfall; an override gives an index from 0.
    virtual int GetWaterfallIndex() const { return -1; }
    // The default is yes, so a provider that really loads adverts has to override this together
    // with ShowInterstitial.
    virtual bool IsInterstitialReady() const { return true; }
    // The Deal methods hand a format to the provider. The flags are only ever set, and a provider
    // may read them just once while starting up, as AdsProviderIS does, so the formats must be
    // dealt before that moment.
    virtual void DealInterstial() { m_providingInt = true; }
    virtual void DealRewards() { m_providingRV = true; }
    virtual void DealBanners() { m_providingBanner = true; }
    // The default drops the callback without running it, so a caller must not rely on it to
    // continue.
    virtual void ShowInterstitial(const std::string& location, Callback adShowCalledCallback) {
        (void)location, (void)adShowCalledCallback;
    }
    // False means no cap is in force at the location, which leaves the decision to the readiness
    // check.
    virtual bool IsInterstitialPlacementCapped(const std::string& location) const {
        (void)location;
        return false;
    }
    // As with interstitials, the default claims an advert is there; an override should agree with
    // what ShowRewardedVideo can do.
    virtual bool IsRewardedVideoAvailable(const std::string& location) const {
        (void)location;
        return true;
    }
    // Neither the callback nor any event follows from the default, so a caller gets no outcome.
    virtual void ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback) {
        (void)location, (void)adShowCalledCallback;
    }
    virtual void NotifyPause(bool isPaused) { (void)isPaused; }
    /// Each frame, with the unscaled frame time in seconds.
    virtual void Tick(float seconds) { (void)seconds; }
    virtual void LoadInterstitial() {}
    virtual void LoadBanner() {}
    virtual void SetBannerPosition(BannerPosition position) { (void)position; }
    virtual void SetBannerSize(BannerSize size) { (void)size; }
    virtual void SetBannerBackgroundColor(eng::Color colour) { (void)colour; }
    virtual void DestroyBanner() {}
    // A provider may take the argument as a mere notice that consent changed and read the stored
    // answer itself.
    virtual void SetConsent(bool consented) { (void)consented; }
    // An empty table stands for a provider with nothing to report.
    virtual eng::Table GetWaterfallStatusData() const { return {}; }

    // Tells whether the format was dealt to this provider, not whether an advert is loaded.
    bool ProvidingInterstitial() const { return m_providingInt; }
    bool ProvidingRewardVideo() const { return m_providingRV; }
    bool ProvidingBanner() const { return m_providingBanner; }

    // What providers report; listeners hear every provider's events of a kind.
    static inline eng::Event<> OnInterstitialAdReadyEvent;
    // Being static, these events do not say which provider raised them; a listener knows only the
    // payload. They also outlive each provider and listener, so a listener has to take itself off
    // before it is destroyed.
    static inline eng::Event<> OnInterstitialAdLoadEvent;
    static inline eng::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    static inline eng::Event<> OnInterstitialAdShowSucceededEvent;
    static inline eng::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline eng::Event<const std::string&> OnInterstitialAdClickedEvent;
    // The record arrives by reference, so a listener that needs it later should keep a copy.
    static inline eng::Event<const CoreAdImpressionData&> OnInterstitialAdStartedEvent;
    static inline eng::Event<const std::string&> OnInterstitialAdFinishedEvent;
    static inline eng::Event<> OnBannerAdLoadedEvent;
    static inline eng::Event<const std::string&> OnBannerAdLoadFailedEvent;
    static inline eng::Event<> OnBannerAdClickedEvent;
    static inline eng::Event<> OnBannerAdScreenPresentedEvent;
    static inline eng::Event<> OnBannerAdScreenDismissedEvent;
    static inline eng::Event<> OnBannerAdLeftApplicationEvent;
    static inline eng::Event<> OnRewardedAdLoadEvent;
    static inline eng::Event<> OnRewardedVideoAdLoadedEvent;
    static inline eng::Event<const CoreAdImpressionData&> OnRewardedVideoAdStartedEvent;
    // Rewarded videos have no finished event like the interstitials' one. The outcome is told by
    // this event, the skipped one or the show failure.
    static inline eng::Event<> OnRewardedVideoAdRewardedEvent;
    // Carries the error code first, then the error text.
    static inline eng::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    static inline eng::Event<const std::string&> OnRewardedVideoAdClickedEvent;
    static inline eng::Event<> OnRewardedVideoAdSkippedEvent;

    // Raisers, for the providers.
    void OnInterstitialAdReady() { OnInterstitialAdReadyEvent.Raise(); }
    // The raisers are public, so a helper object that holds a reference to the provider can report
    // through it without deriving from this class.
    void OnInterstitialAdLoad() { OnInterstitialAdLoadEvent.Raise(); }
    void OnInterstitialAdLoadFailed(const std::string& error) { OnInterstitialAdLoadFailedEvent.Raise(error); }
    void OnInterstitialAdShowSucceeded() { OnInterstitialAdShowSucceededEvent.Raise(); }
    void OnInterstitialAdShowFailed(const std::string& error) { OnInterstitialAdShowFailedEvent.Raise(error); }
    void OnInterstitialAdClicked(const std::string& adLocation) { OnInterstitialAdClickedEvent.Raise(adLocation); }
    void OnInterstitialAdStarted(const CoreAdImpressionData& data) { OnInterstitialAdStartedEvent.Raise(data); }
    void OnInterstitialAdFinished(const std::string& adUnit) { OnInterstitialAdFinishedEvent.Raise(adUnit); }
    void OnBannerAdLoaded() { OnBannerAdLoadedEvent.Raise(); }
    void OnBannerAdLoadFailed(const std::string& error) { OnBannerAdLoadFailedEvent.Raise(error); }
    void OnBannerAdClicked() { OnBannerAdClickedEvent.Raise(); }
    void OnBannerAdScreenPresented() { OnBannerAdScreenPresentedEvent.Raise(); }
    void OnBannerAdScreenDismissed() { OnBannerAdScreenDismissedEvent.Raise(); }
    void OnBannerAdLeftApplication() { OnBannerAdLeftApplicationEvent.Raise(); }
    void OnRewardedAdLoad() { OnRewardedAdLoadEvent.Raise(); }
    void OnRewardedVideoAdLoaded() { OnRewardedVideoAdLoadedEvent.Raise(); }
    void OnRewardedVideoAdStarted(const CoreAdImpressionData& data) { OnRewardedVideoAdStartedEvent.Raise(data); }
    void OnRewardedVideoAdRewarded() { OnRewardedVideoAdRewardedEvent.Raise(); }
    void OnRewardedVideoAdShowFailed(int errorCode, const std::string& error) {
        OnRewardedVideoAdShowFailedEvent.Raise(errorCode, error);
    }
    void OnRewardedVideoAdClicked(const std::string& adLocation) { OnRewardedVideoAdClickedEvent.Raise(adLocation); }
    void OnRewardedVideoAdSkipped() { OnRewardedVideoAdSkippedEvent.Raise(); }

protected:
    // False until the matching Deal call; protected so that a derived provider can read them
    // directly when it creates its formats.
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
};

}  // namespace ads
