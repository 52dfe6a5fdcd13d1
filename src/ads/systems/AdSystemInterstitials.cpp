/*
 * Runs one interstitial request at a time, from the show rules through the choice of advert to the
 * answer for the caller. TryToShowInterstitial stores the callback and starts an advert; the
 * outcome comes later through the events wired in Subscribe, which lead to AdShowFailEvent or
 * AdFinishedEvent. A set m_adCallback means a caller is waiting, and m_request ties the delayed
 * pop-up to the request it belongs to. The splash advert takes the same path without a callback.
 * Initialise has to run before a request, because it creates the rule checker that requests
 * dereference.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/AdEvents.h"
#include "ads/Listen.h"
#include "ads/manager/XPromoAdEngine.h"
#include "ads/providers/AdsProviderIS.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/events/AdSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/stats/UseStatsManager.h"
#include "platform/math/Random.h"
#include "platform/scene/Log.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/XPromoEvents.h"

#include <exception>

namespace ads {

using Provider = AdsProviderBase;
using xpromo::XPromoAdInfo;
using xpromo::XPromoEvents;

AdSystemInterstitials::AdSystemInterstitials() : AdSystemBase("Interstitials") {}

// The wait routine is stopped because it would otherwise resume on a destroyed object; the helper
// is only touched while it still exists. GameStageStarted is removed even if the splash never
// completed and the handler was never added.
AdSystemInterstitials::~AdSystemInterstitials() {
    if (m_interstitialClearPopUpRoutine && core::CoroutineHelper::Exist())
        core::CoroutineHelper::Instance()->Stop(m_interstitialClearPopUpRoutine);
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &AdSystemInterstitials::ShowAdAfterSplashCompleted);
    core::GameCoreEvents::GameStageStarted.Remove(this, &AdSystemInterstitials::OnGameStarted);
    Subscribe(false);
}

void AdSystemInterstitials::Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del) {
    AdSystemBase::Initialise(adsProvider, xPromoManager);
    m_delegate = del;
    // Created before the handlers are added: a ready event can lead through the splash check to
    // CanShowInterstitial, which dereferences it.
    m_adsCheckCanShow = std::make_unique<AdsCheckCanShow>();
    core::CoreEvents::OnSplashScreenCompleted.Add(this, &AdSystemInterstitials::ShowAdAfterSplashCompleted);
    Subscribe(true);
}

// One list serves both directions, so what Initialise adds is exactly what the destructor takes
// away. A new event belongs here and not in either caller.
void AdSystemInterstitials::Subscribe(bool on) {
    Hear(Provider::OnInterstitialAdReadyEvent, this, &AdSystemInterstitials::ProviderAdReadyEvent, on);
    Hear(Provider::OnInterstitialAdLoadFailedEvent, this, &AdSystemInterstitials::ProviderAdLoadFailedEvent, on);
    Hear(Provider::OnInterstitialAdShowSucceededEvent, this, &AdSystemInterstitials::ProviderAdShowSuccessEvent, on);
    Hear(Provider::OnInterstitialAdShowFailedEvent, this, &AdSystemInterstitials::ProviderAdShowFailEvent, on);
    Hear(XPromoEvents::OnInterstitialAdShowFailedEvent, this, &AdSystemInterstitials::XPromoAdShowFailEvent, on);
    Hear(Provider::OnInterstitialAdClickedEvent, this, &AdSystemInterstitials::ProviderAdClickedEvent, on);
    Hear(XPromoEvents::OnInterstitialAdClickedEvent, this, &AdSystemInterstitials::XPromoAdClickedEvent, on);
    Hear(Provider::OnInterstitialAdStartedEvent, this, &AdSystemInterstitials::ProviderAdStartedEvent, on);
    Hear(XPromoEvents::OnInterstitialAdStartedEvent, this, &AdSystemInterstitials::XPromoAdStartedEvent, on);
    Hear(Provider::OnInterstitialAdFinishedEvent, this, &AdSystemInterstitials::ProviderAdFinishedEvent, on);
    Hear(XPromoEvents::OnInterstitialAdFinishedEvent, this, &AdSystemInterstitials::XPromoAdFinishedEvent, on);
}

// A finished load gives the splash advert another chance if none was ready when the splash ended.
// CanShowSplashAd turns the call down once a try was made or the game has started.
void AdSystemInterstitials::ProviderAdReadyEvent() { TryShowSplashAd(); }

void AdSystemInterstitials::ProviderAdLoadFailedEvent(const std::string&) {
    // A load in the background says nothing of an own advert on screen, whose end releases the caller.
    if (!m_xPromoAdInProgress) CallInterstitialCallback();
}

void AdSystemInterstitials::ProviderAdShowSuccessEvent() {}
void AdSystemInterstitials::ProviderAdShowFailEvent(const std::string& error) { AdShowFailEvent(error, false); }
void AdSystemInterstitials::XPromoAdShowFailEvent(const std::string& error) { AdShowFailEvent(error, true); }
void AdSystemInterstitials::ProviderAdClickedEvent(const std::string&) {
    SendVelmAdEvent(AdInteraction::CLICKED, false, 0);
}
void AdSystemInterstitials::XPromoAdClickedEvent(const XPromoAdInfo&) {
    SendVelmAdEvent(AdInteraction::CLICKED, true, 0);
}
void AdSystemInterstitials::ProviderAdStartedEvent(const CoreAdImpressionData&) { OnAdStarted(); }
void AdSystemInterstitials::XPromoAdStartedEvent(const XPromoAdInfo&) {
    // In simulation mode the own advert does not own the flow: TryShowXPromoAd returned false and
    // the other sources were tried after it, so its start must not count as the start of the real
    // advert.
    if (!IsXPromoSimulationMode()) OnAdStarted();
}
void AdSystemInterstitials::ProviderAdFinishedEvent(const std::string&) { AdFinishedEvent(false); }
void AdSystemInterstitials::XPromoAdFinishedEvent(const XPromoAdInfo&) { AdFinishedEvent(true); }

int AdSystemInterstitials::GetWaterfallIndex() const { return m_adsProvider ? m_adsProvider->GetWaterfallIndex() : -1; }

std::optional<std::vector<std::string>> AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(
    const settings::AdPlacementProviderWaterfall& waterfall) const {
    return waterfall.interstitial;
}

void AdSystemInterstitials::DealProviderAd() { m_adsProvider->DealInterstial(); }

std::unique_ptr<analytics::AdSchema> AdSystemInterstitials::GetNewAdSchema(bool isXPromoAd) {
    return std::make_unique<analytics::AdInterstitialSchema>(GetMediatorName(isXPromoAd), m_currentAdLocation);
}

// An own advert without a displaying id gives the schema an empty id. For a mediated advert the
// schema stays untouched unless the provider is an AdsProviderIS with a pending impression record.
void AdSystemInterstitials::SetAdUniqueIDToSchema(bool isXPromoAd, analytics::AdSchema& schema) {
    if (isXPromoAd) {
        if (m_xPromoManager) schema.SetAdUniqueID(m_xPromoManager->GetDisplayingInterstitialAdId().value_or(""));
    } else if (auto* provider = dynamic_cast<AdsProviderIS*>(m_adsProvider)) {
        if (auto* record = provider->PendingIntImpressionData()) schema.SetAdUniqueID(record->GetAdUniqueID());
    }
}

// Only the mediated advert counts here, so an available own advert alone does not make this true.
// The rules' cause is dropped, as nothing is reported; TryToShowInterstitial runs the rules again
// and reports it.
bool AdSystemInterstitials::CanShowInterstitial(const std::string& location, bool skipCoolDown) const {
    std::string cause;
    return m_adsEnabled &&
           m_adsCheckCanShow->CheckIntLocationAndCoolDown(location, cause, m_showConsecutiveAd, skipCoolDown) &&
           m_adsProvider && m_adsProvider->IsInterstitialReady() &&
           !m_adsProvider->IsInterstitialPlacementCapped(location);
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, Callback onFinish, bool skipCoolDown) {
    // While an advert is up, the request is refused on its own: the caller of the advert on screen hears
    // when it ends.
    if (IsAdShowing()) {
        // Neither m_adCallback nor m_request has been touched yet, so the advert on screen keeps
        // its caller and its pop-up stays valid.
        SendAdShowRejectedAnalyticEvent("Fullscreen", RejectionCause::AD_SHOWING_ALREADY);
        Call(onFinish);
        return;
    }
    // A caller still waiting is answered before the new one takes its place: it hears once, not never.
    if (m_adCallback) CallInterstitialCallback();
    m_adCallback = std::move(onFinish);
    // Raised before the pop-up routine starts, so that the routine carries the new number and a
    // pop-up from an earlier request no longer matches.
    const uint64_t request = ++m_request;
    // An empty location never counts as capped.
    const bool capped = !location.empty() && m_adsProvider && m_adsProvider->IsInterstitialPlacementCapped(location);
    const bool ready = m_adsProvider && m_adsProvider->IsInterstitialReady();
    const bool ownAvailable = m_xPromoManager && m_xPromoManager->IsInterstitialAdAvailable();

    std::string cause;
    const bool rulesPass =
        m_adsCheckCanShow->CheckIntLocationAndCoolDown(location, cause, m_showConsecutiveAd, skipCoolDown);
    // Disabled adverts take precedence over whatever cause the rules gave. A refusal here leaves
    // m_currentAdLocation at the previous request's value.
    if (!m_adsEnabled || !rulesPass) {
        if (!m_adsEnabled) cause = RejectionCause::ADS_NOT_ENABLED;
        Refuse(cause);
        return;
    }
    m_currentAdLocation = location;
    // A capped placement alone does not refuse: with an own advert available the request goes on,
    // since that advert can still fill it.
    if (capped && !ready && !ownAvailable) {
        Refuse(RejectionCause::PROVIDER_NOT_READY);
        return;
    }
    // Needs m_currentAdLocation to be set already, because the settings are searched by it.
    CheckProbabilityForConsecutiveAd();
    // Without a waiting caller, as for the splash advert, there is nobody to release and no pop-up
    // is scheduled. A routine that is still waiting is not started twice.
    if (m_adCallback && !m_interstitialClearPopUpRoutine && HasClearTemplate())
        m_interstitialClearPopUpRoutine = core::CoroutineHelper::Instance()->Run(ShowInterstitialClearPopUp(request));
    // The order is the priority: an own advert that may go before the mediated one, then the
    // mediated one, then an own advert as no-fill replacement. True means that a show was
    // requested; a failure to show arrives later as an event.
    if (TryShowXPromoAd(false) || TryShowProviderAd() || TryShowXPromoAd(true)) return;

    SendAdShowRejectedAnalyticEvent("Fullscreen", RejectionCause::NO_FILL);
    if (auto* analytics = core::Zudorova::Analytics()) {
        analytics::AdNoFillSchema noFill(AD_UNIT_TYPE_INTERSTITIAL);
        analytics->AddEvent(noFill);
    }
    // With a clear pop-up the player decides when to stop waiting; without one nobody would ever answer.
    if (!HasClearTemplate()) CallInterstitialCallback();
}

void AdSystemInterstitials::Refuse(const std::string& cause) {
    SendAdShowRejectedAnalyticEvent("Fullscreen", cause);
    CallInterstitialCallback();
}

// Decides whether a second advert follows this one. An already set flag is left alone, which keeps
// the second advert of a pair from drawing for a third.
void AdSystemInterstitials::CheckProbabilityForConsecutiveAd() {
    auto document = core::CurrentGameSettings();
    if (!document || !document->adSettings || !document->adSettings->enableDoubleIntSystem || m_showConsecutiveAd)
        return;
    const float r = eng::Random::Shared().Value();
    const auto& list = document->adSettings->interstitialLocationSettings;
    if (!list) return;
    for (const auto& entry : *list) {
        // The requested location only has to be a part of the entry's location, and the first
        // match decides: a request for "level" matches an entry "level_end". An empty location
        // matches the first entry that is not null.
        if (entry && entry->location.find(m_currentAdLocation) != std::string::npos) {
            // With a probability of 0.25 a draw of 0.1 asks for a second advert, while a draw of
            // 0.25 does not.
            m_showConsecutiveAd = r < entry->probability;
            return;
        }
    }
    m_showConsecutiveAd = false;
}

// With noFill false the engine must agree to go before the provider's advert; with noFill true it
// must allow replacing a missing fill. Returns true only if the own advert now owns the flow.
bool AdSystemInterstitials::TryShowXPromoAd(bool noFill) {
    if (!m_xPromoManager || !m_xPromoManager->IsInterstitialAdAvailable()) return false;
    std::string id;
    if (noFill) {
        if (!m_xPromoManager->IsInterstitialNoFillAllowed()) return false;
        id = GenerateUniqueAdId("XPromoIntNoFill");
    } else {
        if (!m_xPromoManager->CanDisplayInterstitialAd(m_adsProvider)) return false;
        auto* provider = dynamic_cast<AdsProviderIS*>(m_adsProvider);
        // When a mediated advert is ready, the own advert shown in its place takes over the id of
        // its impression record; without a record a fresh id is made.
        auto* record = provider && provider->IsInterstitialReady() ? provider->PendingIntImpressionData() : nullptr;
        id = record ? record->GetAdUniqueID() : GenerateUniqueAdId("XPromoInt");
    }
    // Read now and captured by value, so the SHOWN event carries the index from the moment of the
    // request even if the provider moves on before the advert appears.
    const int stack = GetWaterfallIndex();
    m_xPromoManager->ShowInterstitialAd(id, m_currentAdLocation, m_adsProvider, noFill,
                                        [this, stack] { SendVelmAdEvent(AdInteraction::SHOWN, true, stack); });
    // A simulated show is followed by the next source as if nothing had been shown, so the
    // in-progress flag stays off.
    if (IsXPromoSimulationMode()) return false;
    // While this is set, a failed background load does not release the caller. The own advert's
    // finish or show failure clears it.
    m_xPromoAdInProgress = true;
    return true;
}

bool AdSystemInterstitials::TryShowProviderAd() {
    if (!m_adsProvider || !m_adsProvider->IsInterstitialReady()) return false;
    const int stack = GetWaterfallIndex();
    m_adsProvider->ShowInterstitial(m_currentAdLocation,
                                    [this, stack] { SendVelmAdEvent(AdInteraction::SHOWN, false, stack); });
    return true;
}

bool AdSystemInterstitials::HasClearTemplate() const {
    return m_delegate && !m_delegate->GetInterstitialClearTemplate().empty();
}

eng::Routine AdSystemInterstitials::ShowInterstitialClearPopUp(uint64_t request) {
    co_await eng::Seconds(INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME);
    // The handle is dropped as soon as the wait is over; left set, it would stop
    // TryToShowInterstitial from scheduling a pop-up for a later request.
    m_interstitialClearPopUpRoutine = {};
    if (!HasClearTemplate()) co_return;
    // The pop-up's close is tied to the request it was shown for: closed late, after its "Outro", it must not
    // release a newer request.
    ClearInterstitialPopUp* popup = core::PopUpBase::ShowPopup<ClearInterstitialPopUp>(
        m_delegate->GetInterstitialClearTemplate(), [this, request] { ClearInterstitialAd(request); });
    m_clearInterstitialPopUp = popup ? eng::Ref<ClearInterstitialPopUp>(popup) : eng::Ref<ClearInterstitialPopUp>();
}

// Covers both stages: a routine still waiting is stopped, and a pop-up already shown is closed.
// Calling it with neither is harmless.
void AdSystemInterstitials::ClearInterstitialClearPopUp() {
    if (m_interstitialClearPopUpRoutine && core::CoroutineHelper::Exist())
        core::CoroutineHelper::Instance()->Stop(m_interstitialClearPopUpRoutine);
    m_interstitialClearPopUpRoutine = {};
    if (m_clearInterstitialPopUp) {
        // ClosePopUp is static and takes no instance, so it is called only if the current pop-up
        // is the one opened here.
        if (m_clearInterstitialPopUp.Get() == ClearInterstitialPopUp::Current()) ClearInterstitialPopUp::ClosePopUp();
        m_clearInterstitialPopUp.Reset();
    }
}

void AdSystemInterstitials::CallInterstitialCallback() {
    ClearInterstitialClearPopUp();
    if (!m_adCallback) return;
    // Taken out before the call, so that a request made from inside the callback can store its own
    // without it being wiped afterwards. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    Callback callback = std::move(m_adCallback);
    m_adCallback = nullptr;
    Call(callback);
}

// A std::exception from the caller is logged and ends here, so the steps that follow in the event
// handlers still run. Other thrown types pass through.
void AdSystemInterstitials::Call(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        eng::Log::Error("interstitial callback failed: {}", e.what());
    }
}

void AdSystemInterstitials::ClearInterstitialAd(uint64_t request) {
    // If the pop-up of request 4 closes when m_request is already 5, nothing happens and the
    // caller of request 5 keeps waiting.
    if (request != m_request) return;
    CallInterstitialCallback();
    if (m_adsProvider) m_adsProvider->ClearInterstitial();
}

void AdSystemInterstitials::AdShowFailEvent(const std::string&, bool isXPromoAd) {
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    if (isXPromoAd) m_xPromoAdInProgress = false;
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::AdFinishedEvent(bool isXPromoAd) {
    // Sent for simulated adverts too; the state changes below are for real ones only.
    SendVelmAdEvent(AdInteraction::CLOSED, isXPromoAd, 0);
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    if (isXPromoAd)
        m_xPromoAdInProgress = false;
    else
        analytics::FirebaseAdsTracker::FirebaseAdWatchedEvent();
    if (auto* core = core::Zudorova::Core())
        core->SetInt("interstitials_watched", core->GetInt("interstitials_watched") + 1);
    // Has to precede a follow-up request, which TryToShowInterstitial refuses while an advert
    // counts as showing.
    OnAdFinished();
    AdEvents::SendInterstitialAdShownEvent(m_currentAdLocation);
    AdEvents::SendAdShownEvent(m_currentAdLocation);
    if (!m_showConsecutiveAd) {
        CallInterstitialCallback();
        return;
    }
    // Moved out first, or TryToShowInterstitial would take it for an earlier waiting caller and
    // answer it between the two adverts. Passed on, it is answered after the second one.
    Callback callback = std::move(m_adCallback);
    m_adCallback = nullptr;
    ClearInterstitialClearPopUp();
    TryToShowInterstitial(m_currentAdLocation, std::move(callback), false);
    // Reset after the request, not before: during the call the rules read the flag, and
    // CheckProbabilityForConsecutiveAd returns early because of it. When the second advert
    // finishes, the flag is false and the caller is answered.
    m_showConsecutiveAd = false;
}

// Runs once, as it removes itself. From here on the start of a game stage ends the chance for a
// splash advert; until then ProviderAdReadyEvent may try again.
void AdSystemInterstitials::ShowAdAfterSplashCompleted(bool) {
    TryShowSplashAd();
    core::GameCoreEvents::GameStageStarted.Add(this, &AdSystemInterstitials::OnGameStarted);
    core::CoreEvents::OnSplashScreenCompleted.Remove(this, &AdSystemInterstitials::ShowAdAfterSplashCompleted);
}

void AdSystemInterstitials::OnGameStarted() {
    m_isGameStarted = true;
    core::GameCoreEvents::GameStageStarted.Remove(this, &AdSystemInterstitials::OnGameStarted);
}

void AdSystemInterstitials::TryShowSplashAd() {
    if (!CanShowSplashAd()) return;
    // Set only after the check has passed, so an advert that was not ready can be tried again
    // later. Once set it stays set, even if the request itself is refused or finds no fill.
    m_isSplashAdShowAttempted = true;
    TryToShowInterstitial(SPLASH_INTERSTITIAL_LOCATION, nullptr, true);
}

bool AdSystemInterstitials::CanShowSplashAd() const {
    if (m_isSplashAdShowAttempted || m_isGameStarted || IsAdShowing()) return false;
    // A caller waiting for its interstitial keeps it: the splash try would take its place.
    if (m_adCallback) return false;
    auto document = core::CurrentGameSettings();
    if (!document || !document->adSettings || !document->adSettings->splashInterstitialSettings) return false;
    const auto& splash = *document->adSettings->splashInterstitialSettings;
    // Values below 1 switch the splash advert off, which also keeps the remainder below from
    // dividing by zero.
    if (splash.showEveryXBoots < 1 || splash.startShowingAfterBoots < 1) return false;
    auto* core = core::Zudorova::Core();
    const int32_t launches = core && core->GetUseStats() ? core->GetUseStats()->GetNumberOfBoots() : 0;
    // The remainder is taken from the total launches, not from the starting one: with a start of 3
    // and every 2, launch 3 shows nothing, while launches 4 and 6 pass. Without statistics
    // launches is 0, which is below any valid start.
    if (launches < splash.startShowingAfterBoots || launches % splash.showEveryXBoots != 0) return false;
    return CanShowInterstitial(SPLASH_INTERSTITIAL_LOCATION, true);
}

}  // namespace ads
