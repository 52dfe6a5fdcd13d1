/*
 * Shows a rewarded video on request and reports to the caller how it ended. ShowRewardAd stores
 * the callback, puts up an optional blocker and tries the advert sources in order; provider and
 * engine events then arrive through small handlers that only add which side they came from. While
 * a blocker is up, a missing or failed advert does not end the request at once: the blocker
 * decides through IsFinished whether the caller keeps waiting. CallRewardCallback empties
 * m_adCallback before calling it, so a result is delivered once even if several events could end
 * the request.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include "ads/AdEvents.h"
#include "ads/Listen.h"
#include "ads/manager/XPromoAdEngine.h"
#include "ads/providers/AdsProviderIS.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/events/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "platform/scene/Log.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/XPromoEvents.h"

#include <exception>

namespace ads {

using Provider = AdsProviderBase;
using xpromo::XPromoAdInfo;
using xpromo::XPromoEvents;

AdSystemRewardVideos::AdSystemRewardVideos() : AdSystemBase("Reward Videos") {}

AdSystemRewardVideos::~AdSystemRewardVideos() { Subscribe(false); }

void AdSystemRewardVideos::Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del) {
    AdSystemBase::Initialise(adsProvider, xPromoManager);
    // The delegate may be null; rewarded videos then run without a blocker.
    m_delegate = del;
    Subscribe(true);
}

// Used with true by Initialise and with false by the destructor, so an event listed here is
// removed again before the object is gone.
void AdSystemRewardVideos::Subscribe(bool on) {
    Hear(Provider::OnRewardedVideoAdLoadedEvent, this, &AdSystemRewardVideos::AdLoadedEvent, on);
    Hear(Provider::OnRewardedVideoAdStartedEvent, this, &AdSystemRewardVideos::ProviderAdStartedEvent, on);
    Hear(XPromoEvents::OnRewardAdStartedEvent, this, &AdSystemRewardVideos::XPromoAdStartedEvent, on);
    Hear(Provider::OnRewardedVideoAdRewardedEvent, this, &AdSystemRewardVideos::ProviderAdRewardedEvent, on);
    Hear(XPromoEvents::OnRewardAdRewardedEvent, this, &AdSystemRewardVideos::XPromoAdRewardedEvent, on);
    Hear(Provider::OnRewardedVideoAdSkippedEvent, this, &AdSystemRewardVideos::ProviderAdSkippedEvent, on);
    Hear(XPromoEvents::OnRewardAdSkippedEvent, this, &AdSystemRewardVideos::XPromoAdSkippedEvent, on);
    Hear(Provider::OnRewardedVideoAdShowFailedEvent, this, &AdSystemRewardVideos::ProviderAdShowFailedEvent, on);
    Hear(XPromoEvents::OnRewardAdShowFailedEvent, this, &AdSystemRewardVideos::XPromoAdShowFailedEvent, on);
    Hear(Provider::OnRewardedVideoAdClickedEvent, this, &AdSystemRewardVideos::ProviderAdClickedEvent, on);
    Hear(XPromoEvents::OnRewardAdClickedEvent, this, &AdSystemRewardVideos::XPromoAdClickedEvent, on);
}

void AdSystemRewardVideos::ProviderAdStartedEvent(const CoreAdImpressionData&) { AdStartedEvent(false); }
void AdSystemRewardVideos::XPromoAdStartedEvent(const XPromoAdInfo&) { AdStartedEvent(true); }
void AdSystemRewardVideos::ProviderAdRewardedEvent() { AdRewardedEvent(false); }
void AdSystemRewardVideos::XPromoAdRewardedEvent(const XPromoAdInfo&) { AdRewardedEvent(true); }
void AdSystemRewardVideos::ProviderAdSkippedEvent() { AdSkippedEvent(false); }
void AdSystemRewardVideos::XPromoAdSkippedEvent(const XPromoAdInfo&) { AdSkippedEvent(true); }
void AdSystemRewardVideos::ProviderAdShowFailedEvent(int errorCode, const std::string&) {
    AdShowFailedEvent(errorCode, false);
}
void AdSystemRewardVideos::XPromoAdShowFailedEvent(int32_t errorCode, const std::string&) {
    AdShowFailedEvent(errorCode, true);
}
void AdSystemRewardVideos::ProviderAdClickedEvent(const std::string&) {
    SendVelmAdEvent(AdInteraction::CLICKED, false, 0);
}
void AdSystemRewardVideos::XPromoAdClickedEvent(const XPromoAdInfo&) {
    SendVelmAdEvent(AdInteraction::CLICKED, true, 0);
}

std::optional<std::vector<std::string>> AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(
    const settings::AdPlacementProviderWaterfall& waterfall) const {
    return waterfall.reward;
}

void AdSystemRewardVideos::DealProviderAd() { m_adsProvider->DealRewards(); }

std::unique_ptr<analytics::AdSchema> AdSystemRewardVideos::GetNewAdSchema(bool isXPromoAd) {
    return std::make_unique<analytics::AdRewardSchema>(GetMediatorName(isXPromoAd), m_currentAdLocation);
}

// The schema's id is left as it was when the provider is not an AdsProviderIS or has no pending
// rewarded impression.
void AdSystemRewardVideos::SetAdUniqueIDToSchema(bool isXPromoAd, analytics::AdSchema& schema) {
    if (isXPromoAd) {
        if (m_xPromoManager) schema.SetAdUniqueID(m_xPromoManager->GetDisplayingRewardAdId().value_or(""));
    } else if (auto* provider = dynamic_cast<AdsProviderIS*>(m_adsProvider)) {
        if (auto* record = provider->PendingRVImpressionData()) schema.SetAdUniqueID(record->GetAdUniqueID());
    }
}

// Availability of an own advert is enough here, whatever the location. TryShowXPromoAd asks for
// more, so true does not guarantee that ShowRewardAd finds an advert.
bool AdSystemRewardVideos::CanShowRewardAd(const std::string& location) const {
    if (m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(location)) return true;
    return m_xPromoManager && m_xPromoManager->IsRewardAdAvailable();
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, VideoCallback onFinish) {
    // An earlier request still waiting gives way: its blocker goes and its caller hears Failed, so that
    // neither a covered screen nor a silent caller is left behind.
    if (m_adCallback || m_rewardAdBlocker) {
        RemoveRewardAdBlocker();
        CallRewardCallback(VideoResult::Failed);
    }
    // Set before the sources are tried, because TryShowXPromoAd and the later events read the
    // location from here.
    m_currentAdLocation = location;
    m_adCallback = std::move(onFinish);
    // Put up before the first try, so that it is already in place if every source fails.
    // AdStartedEvent takes it down once a real advert begins.
    ShowRewardAdBlocker();
    // An own advert that may go before the mediated one comes first, then the mediated one, then
    // an own advert for a missing fill. In simulation mode the own advert returns false and the
    // next source is still tried.
    if (TryShowXPromoAd(false) || TryShowProviderAd(location) || TryShowXPromoAd(true)) return;

    SendAdShowRejectedAnalyticEvent("Rewarded Ad", RejectionCause::NO_FILL);
    if (auto* analytics = core::Zudorova::Analytics()) {
        analytics::AdNoFillSchema noFill(AD_UNIT_TYPE_REWARD);
        analytics->AddEvent(noFill);
    }
    // Without a blocker to keep trying nothing else would ever answer.
    if (!m_rewardAdBlocker) CallRewardCallback(VideoResult::Failed);
}

// Leaves m_rewardAdBlocker empty if the settings do not enable it, the delegate is missing or
// gives no path, or the pop-up cannot be shown. ShowRewardAd relies on that to tell whether it
// must answer the caller itself.
void AdSystemRewardVideos::ShowRewardAdBlocker() {
    auto document = core::CurrentGameSettings();
    if (!document || !document->adSettings || !document->adSettings->rewardAdBlockerSettings ||
        !document->adSettings->rewardAdBlockerSettings->enabled || !m_delegate)
        return;
    const std::string path = m_delegate->GetRewardAdBlocker();
    if (path.empty()) return;
    if (RewardAdBlocker* blocker = core::PopUpBase::ShowPopup<RewardAdBlocker>(path)) {
        blocker->Init(this);
        m_rewardAdBlocker = eng::Ref<RewardAdBlocker>(blocker);
    }
}

void AdSystemRewardVideos::RemoveRewardAdBlocker() {
    // The owner is destroyed, and with it the whole pop-up object rather than just this component.
    // The reference may already be empty, so this can be called at any stage.
    if (RewardAdBlocker* blocker = m_rewardAdBlocker.Get()) eng::Object::Destroy(blocker->Owner());
    m_rewardAdBlocker.Reset();
}

// Returns true only if a real own advert was requested. The noFill flag selects which permission
// of the engine is needed and which prefix a new id gets.
bool AdSystemRewardVideos::TryShowXPromoAd(bool noFill) {
    if (!m_xPromoManager || !m_xPromoManager->IsRewardAdAvailable()) return false;
    std::string id;
    if (noFill) {
        if (!m_xPromoManager->IsRewardNoFillAllowed()) return false;
        id = GenerateUniqueAdId("XPromoRVNoFill");
    } else {
        if (!m_xPromoManager->CanDisplayRewardAd(m_adsProvider)) return false;
        auto* provider = dynamic_cast<AdsProviderIS*>(m_adsProvider);
        // The impression record is used only if the mediated video is available for this location;
        // its id then passes to the own advert shown instead.
        auto* record = provider && provider->IsRewardedVideoAvailable(m_currentAdLocation)
                           ? provider->PendingRVImpressionData()
                           : nullptr;
        id = record ? record->GetAdUniqueID() : GenerateUniqueAdId("XPromoRV");
    }
    m_xPromoManager->ShowRewardAd(id, m_currentAdLocation, m_adsProvider, noFill,
                                  [this] { SendVelmAdEvent(AdInteraction::SHOWN, true, 0); });
    return !IsXPromoSimulationMode();
}

bool AdSystemRewardVideos::TryShowProviderAd(const std::string& location) {
    if (!m_adsProvider || !m_adsProvider->IsRewardedVideoAvailable(location)) return false;
    m_adsProvider->ShowRewardedVideo(m_currentAdLocation, [this] { SendVelmAdEvent(AdInteraction::SHOWN, false, 0); });
    // True means requested, not shown: a later failure comes in through ProviderAdShowFailedEvent.
    return true;
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    if (!m_adCallback) return;
    // Taken out first: a request made from inside the callback keeps its own.
    VideoCallback callback = std::move(m_adCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the check
    // at the top depends on it.
    m_adCallback = nullptr;
    try {
        callback(result);
    } catch (const std::exception& e) {
        eng::Log::Error("rewarded advert callback failed: {}", e.what());
    }
}

// The common end for a request that gets no advert while the blocker was up. Both callers remove
// the blocker first, since the callback may start a new request with a blocker of its own.
void AdSystemRewardVideos::GiveUp() {
    CallRewardCallback(VideoResult::Failed);
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::AdLoadedEvent() {
    RewardAdBlocker* blocker = m_rewardAdBlocker.Get();
    // Without a blocker no request is held open for a late advert, so a background load changes
    // nothing.
    if (!blocker) return;
    blocker->AdLoaded();
    if (!blocker->IsFinished()) return;
    // The advert came after the blocker's time was over: the caller hears that none was shown.
    RemoveRewardAdBlocker();
    GiveUp();
}

void AdSystemRewardVideos::AdStartedEvent(bool isXPromoAd) {
    // A simulated start must leave the blocker up, because the real advert is still to come.
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    OnAdStarted();
    RemoveRewardAdBlocker();
}

// The reward event goes out for simulated adverts too, but they neither answer the caller nor
// count as watched.
void AdSystemRewardVideos::AdRewardedEvent(bool isXPromoAd) {
    SendVelmAdEvent(AdInteraction::REWARDED, isXPromoAd, 0);
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    if (!isXPromoAd) analytics::FirebaseAdsTracker::FirebaseAdWatchedEvent();
    // Sent before the callback, which may begin a new request and so change m_currentAdLocation.
    try {
        AdEvents::SendRewardAdShownEvent(m_currentAdLocation);
        AdEvents::SendAdShownEvent(m_currentAdLocation);
    } catch (...) {
        // The reward is the caller's whatever a listener does.
    }
    CallRewardCallback(VideoResult::Finished);
    OnAdFinished();
}

void AdSystemRewardVideos::AdSkippedEvent(bool isXPromoAd) {
    SendVelmAdEvent(AdInteraction::SKIPPED, isXPromoAd, 0);
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    // The caller is answered before the listeners run, so an exception from one of them cannot
    // keep the result back.
    CallRewardCallback(VideoResult::Skipped);
    OnAdFinished();
    AdEvents::SendRewardAdShownEvent(m_currentAdLocation);
    AdEvents::SendAdShownEvent(m_currentAdLocation);
}

void AdSystemRewardVideos::AdShowFailedEvent(int errorCode, bool isXPromoAd) {
    SendVelmAdEvent(AdInteraction::FAILED, isXPromoAd, 0);
    if (isXPromoAd && IsXPromoSimulationMode()) return;
    // No connection ends the request at once, without asking the blocker whether to go on, and the
    // caller gets a result of its own for it.
    if (errorCode == ERROR_CODE_NO_INTERNET) {
        RemoveRewardAdBlocker();
        CallRewardCallback(VideoResult::FailedNoInternet);
    } else {
        if (RewardAdBlocker* blocker = m_rewardAdBlocker.Get()) {
            blocker->AdShowFailed();
            // The blocker still has time left, so the request stays open: the callback is kept and
            // neither OnAdFinished nor the failure event is sent yet. With the time over, or with
            // no blocker, the caller hears Failed.
            if (!blocker->IsFinished()) return;
            RemoveRewardAdBlocker();
        }
        CallRewardCallback(VideoResult::Failed);
    }
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

// Asks the provider again for the same location and keeps the pending callback, so the usual
// events finish the request. Own adverts are not tried, and no shown hook is passed. Before the
// first request the location is empty and nothing happens.
void AdSystemRewardVideos::RetryRewardVideo() {
    if (!m_currentAdLocation.empty() && m_adsProvider) m_adsProvider->ShowRewardedVideo(m_currentAdLocation, nullptr);
}

// Ends the wait at once, whatever IsFinished would say, and the caller hears Failed.
void AdSystemRewardVideos::KillRewardAdBlocker() {
    RemoveRewardAdBlocker();
    GiveUp();
}

}  // namespace ads
