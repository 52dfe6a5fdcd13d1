#pragma once

#include "ads/manager/XPromoAdEngine.h"
#include "backend/requests/ServiceRequests.h"
#include "core/web/WebResourcesManager.h"
#include "platform/data/Value.h"
#include "xpromo/XPromoAdInfo.h"
#include "xpromo/XPromoDisplayDriver.h"
#include "xpromo/engine/XPromoAd.h"
#include "xpromo/engine/XPromoLanesGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ads {
class AdsProviderBase;
}
namespace backend {
class Server;
}
namespace settings {
struct XPromoSettings;
}

namespace xpromo {

class XPromoLowLatencyCountersManager;

/// The cross-promotion ad engine: keeps a pool of the system's own full-screen adverts for the maker's other
/// titles, as the backend's campaigns and creatives deliver them; chooses for each ad type the advert to
/// show next, from a testing lane (tried by chance) and a predicted lane (by bid); has its files cached and
/// its display built; and shows it when an ad system asks, first when it outbids the mediated advert and
/// again when mediation has no fill. Every showing is announced on the cross-promotion hub and the advert
/// hub, counted in save data and by the impression counters, recorded in analytics and attributed.
///
/// Created once at start-up and kept for the process. Main thread; caching may call back inside CacheAd.
class XPromoManager : public ads::XPromoAdEngine,
                      public core::WebResourcesManager::IDelegate,
                      public backend::XPromoServer::IDelegate {
public:
    static constexpr const char* SDK_VERSION = "5.7.1";
    static constexpr const char* IMPRESSIONS_COUNT_KEY = "impressions_count";

    /// `makeDriver` builds the display of one advert; without it no advert ever becomes ready.
    XPromoManager(backend::Server& server, XPromoDisplayDriverFactory makeDriver);
    ~XPromoManager() override;
    XPromoManager(const XPromoManager&) = delete;
    XPromoManager& operator=(const XPromoManager&) = delete;

    /// At every focus change; `paused` is true when the application loses focus.
    void DoOnApplicationFocus(bool paused);

    // What the ad systems ask.
    bool IsInterstitialAdAvailable() const override { return IsAdReady(AdType::INTERSTITIAL); }
    bool IsRewardAdAvailable() const override { return IsAdReady(AdType::REWARD); }
    bool CanDisplayInterstitialAd(const ads::AdsProviderBase* provider) const override;
    bool CanDisplayRewardAd(const ads::AdsProviderBase* provider) const override;
    bool IsInterstitialNoFillAllowed() const override { return IsNoFillAllowed(AdType::INTERSTITIAL); }
    bool IsRewardNoFillAllowed() const override { return IsNoFillAllowed(AdType::REWARD); }
    void ShowInterstitialAd(const std::string& adUniqueId, const std::string& location, ads::AdsProviderBase* provider,
                            bool providerNoFill, Callback showCalled) override;
    void ShowRewardAd(const std::string& adUniqueId, const std::string& location, ads::AdsProviderBase* provider,
                      bool providerNoFill, Callback showCalled) override;
    int32_t GetImpressionsCount() const override;
    std::optional<std::string> GetDisplayingInterstitialAdId() const override;
    std::optional<std::string> GetDisplayingRewardAdId() const override;
    bool SimulationMode() const override;

    /// The bid rule: a bid of at least 0 inside the selected advert's campaign range, for a player worth at
    /// least the campaign's minimum; never in no-fill-only mode.
    bool CanDisplayAd(AdType adType, float providerBid) const;
    /// The revenue of the provider's pending advert of that type; none without a provider or a pending record.
    std::optional<float> GetProviderBid(AdType adType, const ads::AdsProviderBase* provider) const;
    bool IsNoFillAllowed(AdType adType) const;
    /// Ready: an advert is selected, its display is built and the device is supported.
    bool IsAdReady(AdType adType) const;
    void ShowFullScreenAd(AdType adType, const std::string& adUniqueId, const std::string& location,
                          ads::AdsProviderBase* provider, bool providerNoFill, Callback adShowCalledCallback);

    /// The player's value: the backend's lifetime figure plus the mediated revenue since start.
    float GetCurrentLtv() const { return m_lifetimeLtv + m_ltvSinceBoot; }
    /// The factor on testing probabilities; 1 without settings or when set to 0.
    float GetTestingAdProbabilityMargin() const;
    bool GetAdExclusiveFlag() const;
    float GetAdExclusiveProbabilityFlag() const;
    bool IsOnlyNoFillAllowed() const;

    // The pool and the choice of adverts.
    /// Rebuilds the pool from a campaign answer; without a struct it only empties it. Preselections,
    /// selections and displays stay.
    void InitializeXPromoAds(const backend::XPromoStruct* xpromoStruct,
                             const std::vector<std::shared_ptr<backend::XPromoCreative>>& creatives);
    void PreselectTestingAdForAllTypes();
    void PreselectTestingAd(AdType adType);
    /// Makes the advert (or none) the type's predicted preselection and selects again.
    void PreselectMLAd(AdType adType, XPromoAdPtr ad);
    /// The first advert of the predicted lane whose current campaign is the prediction's.
    XPromoAdPtr GetMLAdFromPrediction(AdType adType, const backend::XPromoPredict& prediction) const;
    void SelectNextAd(AdType adType);
    void SelectAdFromAllLanes(const XPromoAdPtr& testingAd, const XPromoAdPtr& mlAd, AdType adType);
    void CacheAd(const XPromoAdPtr& ad);
    bool IsAdCached(const XPromoAd& ad) const;
    /// A file of the advert could not be had: its lane of the pool goes until the next answer, and the advert
    /// leaves the preselection and the selection. An advert on screen is not touched.
    void AdLoadFailed(const XPromoAdPtr& ad);
    /// Writes predicted bids into the predicted adverts and preselects the best of each ad type.
    void SetXPromoPredictResponse(const std::vector<std::shared_ptr<backend::XPromoPredict>>& predictions);

    // Developer operations.
    void ForceAdSelection(const std::string& campaignID);
    eng::Table GenerateHashTable() const;

    // State, for the counters, the debug view and tests.
    const XPromoLanesGroup<std::vector<XPromoAdPtr>>& AllAds() const { return m_allAds; }
    XPromoAdPtr Preselected(AdType adType, XPromoLaneType lane) const;
    XPromoAdPtr Selected(AdType adType) const;
    /// The advert whose display is built for that lane, or null.
    XPromoAdPtr DriverAd(AdType adType, XPromoLaneType lane) const;
    const XPromoAdInfo* DisplayingAdInfo(AdType adType) const;
    bool IsDeviceSupported() const { return m_isDeviceSupported; }
    XPromoLowLatencyCountersManager& CountersManager() { return *m_xPromoCountersManager; }

    // Delegates.
    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override;
    void GetXPromoFromServerSuccess(const backend::Answer& answer) override;
    void GetXPromoCacheFromServer(const backend::Answer& answer) override;
    void GetXPromoFromServerFail() override;

private:
    struct Driver {
        XPromoAdPtr ad;
        std::unique_ptr<XPromoDisplayDriver> driver;
    };
    struct Showing {
        uint64_t id = 0;
        XPromoAdInfo info;
        XPromoAdPtr ad;
    };

    /// The key of this engine's listeners on the hubs.
    const void* Key() const { return this; }
    std::shared_ptr<settings::XPromoSettings> Settings() const;
    void UpdateAdSettings();
    void TryToRequestAds();
    void RequestAds();
    void HandleNewPlayer();
    void CheckDeviceRequirements();
    void OnIronSourceAdImpressionPaidEvent(std::optional<double> revenue);

    void SetPreselected(AdType adType, XPromoLaneType lane, XPromoAdPtr ad);
    void RemovePreselected(AdType adType, XPromoLaneType lane);
    /// The advert leaves the type's preselection and selection, counted as shown when `wasAdDisplayed`.
    void ClearAd(AdType adType, const XPromoAdPtr& ad, bool wasAdDisplayed);
    void ClearPreviousAd(AdType adType, bool wasAdDisplayed);
    /// Moves on after a showing of `ad`: a new testing advert when it was one, and a new selection.
    void AdvanceAfterShowing(AdType adType, const XPromoAdPtr& ad);
    /// Lets a driver go once the frame's callbacks are over, since it may be calling us right now.
    static void Retire(std::unique_ptr<XPromoDisplayDriver> driver);
    void RetireDriver(AdType adType, XPromoLaneType lane);
    void BuildDriver(const XPromoAdPtr& ad);

    /// The showing of that type when it is still the one with that id.
    Showing* CurrentShowing(AdType adType, uint64_t id);
    void AdDisplayFinished(AdType adType, uint64_t id);
    void AdDisplayFailed(AdType adType, uint64_t id);
    /// Banners as the game had them before the showing began.
    void RestoreBanners();
    void AdDisplaySkipped(AdType adType, uint64_t id);
    void AdDisplayClicked(AdType adType, uint64_t id);
    void EndShowing(AdType adType, uint64_t id);
    void SendAdShowFailedEvent(AdType adType, const std::string& message, int32_t code);
    void SendImpressionAnalytics(const XPromoAd& ad, const XPromoAdInfo& info);

    XPromoLanesGroup<std::vector<XPromoAdPtr>> m_allAds;
    XPromoLanesGroup<XPromoAdPtr> m_preselectedAds;
    XPromoLanesGroup<Driver> m_adDisplayers;
    std::map<AdType, XPromoAdPtr> m_selectedAds;
    std::map<AdType, Showing> m_displayingAdInfo;
    /// The driver of the showing on screen, per type, until the showing ends.
    std::map<AdType, std::unique_ptr<XPromoDisplayDriver>> m_showingDrivers;
    uint64_t m_lastShowingId = 0;
    /// Whether the game had banners on when the first showing on screen began; empty while none is.
    std::optional<bool> m_bannersBeforeShowing;
    bool m_isDeviceSupported = true;
    float m_lifetimeLtv = 0;
    float m_ltvSinceBoot = 0;
    backend::Server& m_server;
    std::unique_ptr<backend::XPromoServer> m_xpromoServer;
    bool m_waitingForPlayer = false;
    XPromoDisplayDriverFactory m_makeDriver;
    std::unique_ptr<XPromoLowLatencyCountersManager> m_xPromoCountersManager;
};

}  // namespace xpromo
