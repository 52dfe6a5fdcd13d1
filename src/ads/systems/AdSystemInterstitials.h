#pragma once

#include "ads/systems/AdSystemBase.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace xpromo {
struct XPromoAdInfo;
}

namespace ads {

struct CoreAdImpressionData;

/// Decides whether an interstitial may show, shows it (an own advert when it outbids the mediated one, else
/// the mediated one, else an own advert in place of a missing fill) and tells the caller once the flow is
/// over. It may follow one with a second, shows one after the splash on chosen launches, and offers a pop-up
/// through which the player stops waiting for an advert that has not come.
class AdSystemInterstitials : public AdSystemBase {
public:
    using Callback = std::function<void()>;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// The template path of the clear-interstitial pop-up; empty for none.
        virtual std::string GetInterstitialClearTemplate() const = 0;
    };

    static constexpr const char* AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* SPLASH_INTERSTITIAL_LOCATION = "splash_interstitial";
    /// Seconds of game time before the clear pop-up shows.
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    AdSystemInterstitials();
    ~AdSystemInterstitials() override;

    using AdSystemBase::Initialise;
    void Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del);

    bool CanShowInterstitial(const std::string& location, bool skipCoolDown) const;
    /// `onFinish` is called once: at a refusal before this returns, else when the advert ends or fails, or
    /// (after no fill) when the player closes the clear pop-up or the next load fails.
    void TryToShowInterstitial(const std::string& location, Callback onFinish, bool skipCoolDown);
    void LoadInterstitial() {}
    int GetWaterfallIndex() const;

    std::optional<std::vector<std::string>> GetWaterfallFromAdsPlacementProvider(
        const settings::AdPlacementProviderWaterfall& waterfall) const override;
    void DealProviderAd() override;
    std::unique_ptr<analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, analytics::AdSchema& schema) override;

    const AdsCheckCanShow& ShowRules() const { return *m_adsCheckCanShow; }
    bool IsCallbackPending() const { return bool(m_adCallback); }
    ClearInterstitialPopUp* ClearPopUp() const { return m_clearInterstitialPopUp.Get(); }

private:
    /// Adds (or with false removes) the handlers of the provider's and the engine's events.
    void Subscribe(bool on);
    void ProviderAdReadyEvent();
    void ProviderAdLoadFailedEvent(const std::string& error);
    void ProviderAdShowSuccessEvent();
    void ProviderAdShowFailEvent(const std::string& error);
    void XPromoAdShowFailEvent(const std::string& error);
    void ProviderAdClickedEvent(const std::string& location);
    void XPromoAdClickedEvent(const xpromo::XPromoAdInfo& adInfo);
    void ProviderAdStartedEvent(const CoreAdImpressionData& impression);
    void XPromoAdStartedEvent(const xpromo::XPromoAdInfo& adInfo);
    void ProviderAdFinishedEvent(const std::string& adUnit);
    void XPromoAdFinishedEvent(const xpromo::XPromoAdInfo& adInfo);

    void Refuse(const std::string& cause);
    void CheckProbabilityForConsecutiveAd();
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();
    eng::Routine ShowInterstitialClearPopUp(uint64_t request);
    bool HasClearTemplate() const;
    void ClearInterstitialClearPopUp();
    void CallInterstitialCallback();
    static void Call(const Callback& callback);
    void ClearInterstitialAd(uint64_t request);
    void AdShowFailEvent(const std::string& error, bool isXPromoAd);
    void AdFinishedEvent(bool isXPromoAd);

    void ShowAdAfterSplashCompleted(bool);
    void OnGameStarted();
    void TryShowSplashAd();
    bool CanShowSplashAd() const;

    bool m_showConsecutiveAd = false;
    bool m_isGameStarted = false;
    bool m_isSplashAdShowAttempted = false;
    bool m_xPromoAdInProgress = false;
    IDelegate* m_delegate = nullptr;
    Callback m_adCallback;
    uint64_t m_request = 0;  ///< counts requests, so that a late pop-up close cannot release a newer one
    std::unique_ptr<AdsCheckCanShow> m_adsCheckCanShow;
    eng::RoutineHandle m_interstitialClearPopUpRoutine;
    eng::Ref<ClearInterstitialPopUp> m_clearInterstitialPopUp;
};

}  // namespace ads
