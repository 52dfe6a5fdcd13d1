/*
 * Holds what the advert systems share: attaching the provider, making ad ids, looking up the
 * provider list, marking a full-screen advert as on screen and recording interactions. Subclasses
 * fill in the format-specific parts through virtual calls such as DealProviderAd and
 * GetNewAdSchema. A null provider, cross-promotion engine, settings document or analytics service
 * is allowed for, and leads to an empty name, a zero count, no list or no event.
 */
#include "ads/systems/AdSystemBase.h"

#include "ads/AdEvents.h"
#include "ads/manager/XPromoAdEngine.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/events/AdSchemas.h"
#include "analytics/events/GenericEvent.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "settings/document/GameSettingsRecord.h"

#include <random>

namespace ads {

void AdSystemBase::Initialise(AdsProviderBase* adsProvider) {
    m_adsProvider = adsProvider;
    // Overrides may use m_adsProvider without a check, because they are called from here only when
    // it is set.
    if (m_adsProvider) DealProviderAd();
}

void AdSystemBase::Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager) {
    // Stored before the provider is attached, so an override of DealProviderAd can already use it.
    m_xPromoManager = xPromoManager;
    Initialise(adsProvider);
}

std::string AdSystemBase::GenerateUniqueAdId(const std::string& prefix) {
    std::mt19937 generator{std::random_device{}()};
    // The mask keeps 31 bits, giving 0 to 2147483647. The random part tells apart two ids made
    // with the same prefix in the same millisecond.
    const uint32_t random = generator() & 0x7fffffffu;
    return core::Encryption::CalculateMD5Hash(prefix + std::to_string(core::TimeUtils::GetEpochTimeMills()) +
                                              std::to_string(random));
}

std::optional<std::vector<std::string>> AdSystemBase::GetProvidersWaterfall() const {
    auto document = core::CurrentGameSettings();
    // No settings document and a document without a waterfall both give nothing; the subclass may
    // also return nothing for its own format.
    if (!document || !document->adPlacementProviderWaterfall) return std::nullopt;
    return GetWaterfallFromAdsPlacementProvider(*document->adPlacementProviderWaterfall);
}

std::string AdSystemBase::GetMediatorName(bool isXPromoAd) const {
    if (isXPromoAd) return VANTREL_XPROMO_ANALYTICS_NAME;
    return m_adsProvider ? m_adsProvider->GetProviderName() : std::string();
}

bool AdSystemBase::IsXPromoSimulationMode() const { return m_xPromoManager && m_xPromoManager->SimulationMode(); }

void AdSystemBase::OnAdStarted() {
    // Sent before the flag goes up, so code running inside this call still sees IsAdShowing() as
    // false. The flag is shared by all the systems, and the banner wait holds back while it is
    // set.
    AdEvents::SendAdStartedShowEvent();
    *s_isAdShowing = true;
}

void AdSystemBase::SendVelmAdEvent(AdInteraction interaction, bool isXPromoAd, int waterfallChosen) {
    // The result is dereferenced without a check, so an override must never return null.
    std::unique_ptr<analytics::AdSchema> schema = GetNewAdSchema(isXPromoAd);
    SetAdUniqueIDToSchema(isXPromoAd, *schema);
    if (isXPromoAd) {
        schema->SetSimulated(IsXPromoSimulationMode());
        // Only own adverts carry the simulation mark and the impression count, which is 0 without
        // an engine.
        schema->SetImpressionsCount(m_xPromoManager ? m_xPromoManager->GetImpressionsCount() : 0);
    }
    switch (interaction) {
        case AdInteraction::SHOWN:
            schema->SetInteractionShown();
            break;
        case AdInteraction::CLICKED:
            schema->SetInteractionClicked();
            break;
        case AdInteraction::REWARDED:
            schema->SetInteractionRewarded();
            break;
        case AdInteraction::SKIPPED:
            schema->SetInteractionSkipped();
            break;
        case AdInteraction::CLOSED:
            schema->SetInteractionClosed();
            break;
        case AdInteraction::FAILED:
            schema->SetInteractionFailed();
            break;
    }
    schema->SetStackCount(waterfallChosen);
    if (auto* analytics = core::Zudorova::Analytics()) analytics->AddEvent(*schema);
}

void AdSystemBase::SendAdShowRejectedAnalyticEvent(const std::string& adUnitFormat, const std::string& rejectionCause) {
    auto event = std::make_unique<analytics::GenericEvent>();
    event->SetEventName("ad_show_rejected");
    event->SetStringParam(0, adUnitFormat);
    // An empty cause is sent as the word "empty", so the second parameter always has text.
    event->SetStringParam(1, rejectionCause.empty() ? "empty" : rejectionCause);
    auto* analytics = core::Zudorova::Analytics();
    if (!analytics) return;
    const int32_t key = analytics->AddDebugEventWithKey(std::move(event));
    // The event is opened and closed at once; a negative key is taken to mean that there is
    // nothing to close.
    if (key >= 0) analytics->CloseEventWithKey<analytics::GenericEvent>(key);
}

}  // namespace ads
