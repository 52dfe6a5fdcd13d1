#pragma once

#include "platform/scene/Statics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {
class AdSchema;
}
namespace settings {
struct AdPlacementProviderWaterfall;
}

namespace ads {

class AdsProviderBase;
class XPromoAdEngine;

/// The base of the interstitial, rewarded and banner systems: the system's provider and the cross-promotion
/// ad engine, the location of the advert in hand, the ads-enabled switch, the process-wide flag of a
/// full-screen advert on screen, and the analytics record of every advert interaction.
class AdSystemBase {
public:
    enum class AdInteraction { SHOWN = 0, CLICKED = 1, REWARDED = 2, SKIPPED = 3, CLOSED = 4, FAILED = 5 };
    /// The mediator recorded for own adverts.
    static constexpr const char* VANTREL_XPROMO_ANALYTICS_NAME = "Vantrel";

    explicit AdSystemBase(std::string systemName) : m_systemName(std::move(systemName)) {}
    virtual ~AdSystemBase() = default;
    AdSystemBase(const AdSystemBase&) = delete;
    AdSystemBase& operator=(const AdSystemBase&) = delete;

    virtual void Initialise(AdsProviderBase* adsProvider);
    virtual void Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager);
    virtual void CoreInitialisationCompleted() {}
    virtual void ProductsStateUpdated() {}
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }
    virtual std::optional<std::vector<std::string>> GetWaterfallFromAdsPlacementProvider(
        const settings::AdPlacementProviderWaterfall& waterfall) const = 0;
    /// Tells the provider that it serves this system's format.
    virtual void DealProviderAd() = 0;
    virtual std::unique_ptr<analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) = 0;
    virtual void SetAdUniqueIDToSchema(bool isXPromoAd, analytics::AdSchema& schema) { (void)isXPromoAd, (void)schema; }

    /// A full-screen advert, mediated or own, is on screen.
    static bool IsAdShowing() { return *s_isAdShowing; }
    /// 32 upper-case hexadecimal digits: the MD5 of the prefix, the time and a random number.
    static std::string GenerateUniqueAdId(const std::string& prefix);
    /// The system's provider names from the current settings, or nothing.
    std::optional<std::vector<std::string>> GetProvidersWaterfall() const;
    std::string GetMediatorName(bool isXPromoAd) const;
    bool IsXPromoSimulationMode() const;
    void OnAdStarted();
    void OnAdFinished() { *s_isAdShowing = false; }
    void SendVelmAdEvent(AdInteraction interaction, bool isXPromoAd, int waterfallChosen);
    /// The refusal record: "ad_show_rejected" with the format and the cause ("empty" for none).
    static void SendAdShowRejectedAnalyticEvent(const std::string& adUnitFormat, const std::string& rejectionCause);

    const std::string& SystemName() const { return m_systemName; }
    AdsProviderBase* Provider() const { return m_adsProvider; }
    bool AdsEnabled() const { return m_adsEnabled; }

protected:
    static inline eng::Resettable<bool> s_isAdShowing{false};

    bool m_adsEnabled = true;
    std::string m_currentAdLocation;
    AdsProviderBase* m_adsProvider = nullptr;
    XPromoAdEngine* m_xPromoManager = nullptr;

private:
    std::string m_systemName;
};

}  // namespace ads
