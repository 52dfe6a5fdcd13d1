/*
 * Decides whether a promotion may appear and builds its panel, pop-up or banner from a template
 * path the delegate names. Settings and gates come from the manager's locations, so nothing shows
 * before Initialise has supplied the manager. For the pop-up and the banner, the check and the
 * show are separate calls, and the show does not repeat the check. Some checks also move saved
 * counters, so a caller should ask once for each chance to show and act on a yes.
 */
#include "xpromo/locations/CrossPromotionDisplay.h"

#include "ads/manager/AdsAnswers.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "core/popups/PopUpBase.h"
#include "core/utils/TimeUtils.h"
#include "platform/net/Http.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/locations/CrossPromotionAmbient.h"
#include "xpromo/locations/CrossPromotionBanner.h"
#include "xpromo/locations/CrossPromotionInterstitialPopup.h"
#include "xpromo/locations/CrossPromotionManager.h"
#include "xpromo/locations/CrossPromotionTypes.h"

namespace xpromo {

namespace {
// No market counts as no purchase, which is why the boot path also reads a saved flag.
bool HasPurchasedNoAds() {
    auto* market = core::Zudorova::Market();
    return market && market->HasPurchasedNoAds();
}
}  // namespace

// Neither pointer is owned, and later calls use both, so they must outlive the display or be
// replaced by another Initialise. The location names are read only here.
void CrossPromotionDisplay::Initialise(IDelegate* delegate, CrossPromotionManager* manager) {
    m_delegate = delegate;
    m_crossPromotionManager = manager;
    m_crossPromotionInterstitialLocation = CrossPromotionTypes::INTERSTITIAL;
    m_crossPromotionBootInterstitialLocation = CrossPromotionTypes::BOOT_INTERS;
    m_crossPromotionBannerLocation = CrossPromotionTypes::BANNER;
    // The defaults are already in place, so a null delegate still leaves three usable names.
    if (!delegate) return;
    auto replace = [](std::string& name, const std::optional<std::string>& given) {
        if (given && !given->empty()) name = *given;
    };
    replace(m_crossPromotionInterstitialLocation, delegate->GetCrossPromotionInterstitialLocation());
    replace(m_crossPromotionBootInterstitialLocation, delegate->GetCrossPromotionBootInterstitialLocation());
    replace(m_crossPromotionBannerLocation, delegate->GetCrossPromotionBannerLocation());
}

// Needs a template as well as an open location, and returns true only when the new instance
// carries a CrossPromotionAmbient to configure.
bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(eng::Object& container) {
    if (!m_delegate || !m_crossPromotionManager) return false;
    std::string path = m_delegate->GetTemplateCrossPromotionAmbient();
    if (!m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT) || path.empty())
        return false;
    eng::Object* instance = eng::Templates::Instantiate(path, &container);
    CrossPromotionAmbient* ambient = instance ? instance->Get<CrossPromotionAmbient>() : nullptr;
    if (!ambient) return false;
    ambient->Configure(m_crossPromotionManager->GetLocationSettings(CrossPromotionTypes::AMBIENT), std::nullopt,
                       AMBIENT_ANALYTICS_LOCATION);
    return true;
}

// The panel already exists, so no template or delegate is needed; on false it is left
// unconfigured.
bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambient) {
    if (!m_crossPromotionManager ||
        !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT))
        return false;
    ambient.Configure(m_crossPromotionManager->GetLocationSettings(CrossPromotionTypes::AMBIENT), std::nullopt,
                      AMBIENT_ANALYTICS_LOCATION);
    return true;
}

// A refusal before the request flag is set leaves the run's single attempt unused, so a boot
// without network can ask again later.
bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Callback onFinish) {
    if (!m_delegate || m_delegate->GetTemplateCrossPromotionInterstitial().empty() || !m_crossPromotionManager)
        return false;
    if (!eng::Http::IsReachable() || m_bootCrossPromoInterstititalRequested) return false;
    // The boot decision comes before the store hands its purchases back: what was owned at the last run counts.
    if (HasPurchasedNoAds() || Vantrel::GetBool(ads::AdsAnswers::HAS_PURCHASED_NO_ADS, false)) {
        // Owners of the no-ads purchase get the boot pop-up only if the settings document switches
        // it on; a missing document or block counts as off.
        auto document = core::Zudorova::GameSettings() ? Vantrel::GetGameSettings() : nullptr;
        bool noAdsGivesBootAds =
            document && document->crossPromotionSettings && document->crossPromotionSettings->noAdsGivesBootAds;
        if (!noAdsGivesBootAds) return false;
    }
    CrossPromotionLocation* boot =
        m_crossPromotionManager->GetLocationSettings(m_crossPromotionBootInterstitialLocation);
    // Set before the gate is tested, so a closed gate or a missing boot location also uses up the
    // attempt.
    m_bootCrossPromoInterstititalRequested = true;
    if (!boot || !boot->CanShow_BootsBetween()) return false;
    // The boot location supplies only the gate; the pop-up is given the interstitial location.
    ShowCrossPromotionInterstitial(std::move(onFinish), BOOT_ANALYTICS_LOCATION);
    return true;
}

// Tests no gate. Without a delegate, manager or template it returns before handing on onFinish,
// which then does not run.
void CrossPromotionDisplay::ShowCrossPromotionInterstitial(Callback onFinish, const std::string& analyticsLocation) {
    if (!m_delegate || !m_crossPromotionManager) return;
    std::string path = m_delegate->GetTemplateCrossPromotionInterstitial();
    if (path.empty()) return;
    CrossPromotionLocation* location =
        m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation);
    auto* popup = core::PopUpBase::ShowPopup<CrossPromotionInterstitialPopup>(path, std::move(onFinish));
    if (popup) popup->Init(location, analyticsLocation);
    Vantrel::SetLong(INTERSTITIAL_SHOWN_TIMESTAMP, core::TimeUtils::GetEpochTimeSeconds());
}

// CanShow only looks, while a yes from CanShow_AdsBetween resets the counter, so the cheap test
// comes first. Asking twice for one pop-up can turn the second answer into a no.
bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    if (!eng::Http::IsReachable() || !m_crossPromotionManager) return false;
    CrossPromotionLocation* location =
        m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation);
    return location && location->CanShow() && location->CanShow_AdsBetween();
}

// Adds to the same counter that CanShow_AdsBetween compares, so adverts shown elsewhere bring the
// next promotion pop-up closer.
void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (!m_crossPromotionManager) return;
    if (CrossPromotionLocation* location =
            m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation))
        location->IncreaseAdsBetweenCounter();
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() {
    CrossPromotionLocation* location =
        m_crossPromotionManager ? m_crossPromotionManager->GetLocationSettings(m_crossPromotionInterstitialLocation)
                                : nullptr;
    // The parameter is in milliseconds and the clock in seconds; whole division turns 90500 into
    // 90.
    int64_t coolDown = location ? location->GetIntParam(backend::CrossPromotionLocationExtension::COOL_DOWN) / 1000 : 0;
    // With 90 seconds, a pop-up shown at 1000 is still cooling down at 1090 and free at 1091. A
    // missing timestamp reads as 0, so the elapsed time is huge and the answer is false.
    return coolDown >= core::TimeUtils::GetEpochTimeSeconds() - Vantrel::GetLong(INTERSTITIAL_SHOWN_TIMESTAMP, 0);
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    if (!eng::Http::IsReachable() || HasPurchasedNoAds() || !m_crossPromotionManager) return false;
    CrossPromotionLocation* location = m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation);
    if (!location) return false;
    if (location->CanShow() && location->CanShow_AdsBetween()) return true;
    // A refused request counts as an advert passed by. With 2 required between banners and no
    // session minimum, the requests after a shown banner get no, no, yes while the counter goes 0,
    // 1, 2 and back to 0.
    location->IncreaseAdsBetweenCounter();
    return false;
}

// The old banner goes first, so it is removed even when the new one cannot be built; in that case
// neither callback is called.
void CrossPromotionDisplay::ShowCrossPromotionBanner(Callback callback, Callback failCallback) {
    BannerDestroy();
    if (!m_delegate || !m_crossPromotionManager) return;
    auto* core = core::Zudorova::Core();
    eng::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    std::string path = m_delegate->GetTemplateCrossPromotionBanner();
    if (!canvas || path.empty()) return;
    eng::Object* instance = eng::Templates::Instantiate(path, &canvas->Owner());
    CrossPromotionBanner* banner = instance ? instance->Get<CrossPromotionBanner>() : nullptr;
    if (!banner) return;
    // Stored before Init, so a callback that runs inside it can already remove the banner through
    // BannerDestroy.
    m_crossPromotionBanner = banner;
    banner->Init(m_crossPromotionManager->GetLocationSettings(m_crossPromotionBannerLocation), std::move(callback),
                 std::move(failCallback));
}

// Does nothing when there is no banner, so it can be called at any time.
void CrossPromotionDisplay::BannerDestroy() {
    if (CrossPromotionBanner* banner = m_crossPromotionBanner.Get()) eng::Object::Destroy(banner->Owner());
    m_crossPromotionBanner.Reset();
}

}  // namespace xpromo
