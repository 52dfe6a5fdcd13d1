/*
 * Turns advert events into counts held in two structures, one for the service's view of the player
 * and one for the local counts and session records, and asks for predicted bids from them. Each
 * start is counted on both sides and re-arms the click flag of its kind. A predict request needs a
 * read answer, campaigns and no other request in flight, so advert loads, read answers and
 * campaign answers all lead to OnLoadAdCallback. Focus changes drive the later reads and the
 * writes.
 */
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"

#include "ads/providers/AdsProviderBase.h"
#include "analytics/manager/AnalyticsManager.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/engine/XPromoManager.h"

namespace xpromo {
namespace {

// An empty id becomes none, so the write structure sees an absent session instead of one with an
// empty name.
std::optional<std::string> SessionOrNone(const std::string& id) {
    return id.empty() ? std::nullopt : std::optional<std::string>(id);
}

const char* Word(bool isRewarded) {
    return isRewarded ? XPromoLowLatencyCountersManager::REWARDED_AD_TYPE
                      : XPromoLowLatencyCountersManager::INTERSTITIAL_AD_TYPE;
}

}  // namespace

using Provider = ads::AdsProviderBase;
using Clicked = XPromoLowLatencyCountersManager::CurrentAdHasBeenClicked;

// The write structure is built from the read structure and the session id, so both members must
// stay declared before it in the class; initialisation follows that order. The lifetime value goes
// in as a function and is therefore fetched afresh at each use.
XPromoLowLatencyCountersManager::XPromoLowLatencyCountersManager(XPromoManager& engine)
    : m_xPromoManager(engine),
      m_currentGameSessionID(*analytics::AnalyticsManager::SESSION_ID),
      m_writeServerStructure([&engine] { return double(engine.GetCurrentLtv()); }, m_readServerStructure,
                             SessionOrNone(m_currentGameSessionID)),
      m_writeRequests([](const eng::Table&) {}, m_readServerStructure, m_writeServerStructure),
      m_writePredictRequest([this](const auto& predictions) { ServerXPromoPredictResponse(predictions); },
                            m_writeServerStructure) {
    // Made in the body, once every other member is ready, because the first read goes out at once
    // and its answer touches the flags and the predict request.
    m_readRequests.emplace([this](const std::optional<eng::Table>& table) { ServerReadResponse(table); }, *this);

    // Each handler captures this and is filed under Key(), the object's own address. An Add
    // without its RemoveKey in the destructor would leave the event calling into a destroyed
    // object.
    Provider::OnInterstitialAdLoadEvent.Add(Key(), std::function<void()>([this] { OnLoadAdCallback(Word(false)); }));
    Provider::OnRewardedAdLoadEvent.Add(Key(), std::function<void()>([this] { OnLoadAdCallback(Word(true)); }));
    Provider::OnInterstitialAdClickedEvent.Add(
        Key(), std::function<void(const std::string&)>([this](const std::string&) { OnMediatorClicked(false); }));
    Provider::OnRewardedVideoAdClickedEvent.Add(
        Key(), std::function<void(const std::string&)>([this](const std::string&) { OnMediatorClicked(true); }));
    Provider::OnInterstitialAdStartedEvent.Add(
        Key(), std::function<void(const ads::CoreAdImpressionData&)>(
                   [this](const ads::CoreAdImpressionData&) { OnMediatorWatched(false); }));
    Provider::OnRewardedVideoAdStartedEvent.Add(
        Key(), std::function<void(const ads::CoreAdImpressionData&)>(
                   [this](const ads::CoreAdImpressionData&) { OnMediatorWatched(true); }));
    using InfoHandler = std::function<void(const XPromoAdInfo&)>;
    XPromoEvents::OnInterstitialAdClickedEvent.Add(
        Key(), InfoHandler([this](const XPromoAdInfo& info) { OnXPromoClicked(info, false); }));
    XPromoEvents::OnInterstitialAdStartedEvent.Add(
        Key(), InfoHandler([this](const XPromoAdInfo& info) { OnXPromoWatched(info, false); }));
    XPromoEvents::OnRewardAdClickedEvent.Add(
        Key(), InfoHandler([this](const XPromoAdInfo& info) { OnXPromoClicked(info, true); }));
    XPromoEvents::OnRewardAdStartedEvent.Add(
        Key(), InfoHandler([this](const XPromoAdInfo& info) { OnXPromoWatched(info, true); }));
}

XPromoLowLatencyCountersManager::~XPromoLowLatencyCountersManager() {
    Provider::OnInterstitialAdLoadEvent.RemoveKey(Key());
    Provider::OnRewardedAdLoadEvent.RemoveKey(Key());
    Provider::OnInterstitialAdClickedEvent.RemoveKey(Key());
    Provider::OnRewardedVideoAdClickedEvent.RemoveKey(Key());
    Provider::OnInterstitialAdStartedEvent.RemoveKey(Key());
    Provider::OnRewardedVideoAdStartedEvent.RemoveKey(Key());
    XPromoEvents::OnInterstitialAdClickedEvent.RemoveKey(Key());
    XPromoEvents::OnInterstitialAdStartedEvent.RemoveKey(Key());
    XPromoEvents::OnRewardAdClickedEvent.RemoveKey(Key());
    XPromoEvents::OnRewardAdStartedEvent.RemoveKey(Key());
}

bool XPromoLowLatencyCountersManager::FirstClick(CurrentAdHasBeenClicked kind) {
    // A start of the same kind clears the flag again: start, click, click counts one click, while
    // start, click, start, click counts two. The flags begin clear, so a click that comes before
    // any start is counted too.
    bool& clicked = m_adTypesToDisplay[size_t(kind)];
    if (clicked) return false;
    clicked = true;
    return true;
}

void XPromoLowLatencyCountersManager::OnMediatorWatched(bool isRewarded) {
    m_writeServerStructure.AddImpressionMediator(Word(isRewarded));
    m_readServerStructure.SetMediatorImpressions(isRewarded);
    m_adTypesToDisplay[size_t(isRewarded ? Clicked::MediatorRewarded : Clicked::MediatorInterstitial)] = false;
}

void XPromoLowLatencyCountersManager::OnMediatorClicked(bool isRewarded) {
    if (!FirstClick(isRewarded ? Clicked::MediatorRewarded : Clicked::MediatorInterstitial)) return;
    m_writeServerStructure.AddClick(Word(isRewarded), std::nullopt);
    m_readServerStructure.SetMediatorClicks(isRewarded);
}

void XPromoLowLatencyCountersManager::OnXPromoWatched(const XPromoAdInfo& shown, bool isRewarded) {
    XPromoAdInfo info = shown;
    info.adUnitType = Word(isRewarded);
    const std::string& creative = info.campaignCreativeID;
    if (!GetStoredCreatives().contains(creative))
        m_readRequests->DoServerCreativeReadRequest(
            [this](const std::optional<eng::Table>& table) { GetServerCreativeReadResponseStructure(table); },
            creative);
    // The write side goes first: it holds a reference to the read structure, which at this point
    // does not yet include the present showing.
    m_writeServerStructure.AddImpressionXPromo(info);
    m_readServerStructure.SetXpromoImpressions(isRewarded);
    m_readServerStructure.AddCreativeDataImpressions(creative, isRewarded);
    // The start of an own advert is also an occasion to ask for new bids, just like an advert
    // load; a mediated start is not.
    OnLoadAdCallback(Word(isRewarded));
    m_adTypesToDisplay[size_t(isRewarded ? Clicked::XPromoRewarded : Clicked::XPromoInterstitial)] = false;
}

void XPromoLowLatencyCountersManager::OnXPromoClicked(const XPromoAdInfo& info, bool isRewarded) {
    if (!FirstClick(isRewarded ? Clicked::XPromoRewarded : Clicked::XPromoInterstitial)) return;
    m_writeServerStructure.AddClick(Word(isRewarded), info.campaignCreativeID);
    m_readServerStructure.SetXpromoClicks(isRewarded);
    m_readServerStructure.AddCreativeDataClicks(info.campaignCreativeID, isRewarded);
}

// A creative read that failed or found nothing changes nothing.
void XPromoLowLatencyCountersManager::GetServerCreativeReadResponseStructure(const std::optional<eng::Table>& table) {
    if (table && !table->Empty()) m_readServerStructure.AddCreativeDataFromReadRequest(*table);
}

void XPromoLowLatencyCountersManager::OnLoadAdCallback(const std::string& adUnit) {
    if (m_receivedReadRequest && !m_predictRequestInProgress && m_receivedXPromoCampaings) {
        // Must be set before the call: without a player record the answer comes back inside
        // DoXPromoPredictRequest and clears the flag. Set afterwards, it would stay true and block
        // every later request.
        m_predictRequestInProgress = true;
        m_writePredictRequest.DoXPromoPredictRequest(adUnit, std::nullopt, false, 0, {});
    }
    // Set on each call, also when a request has just gone out, so the next read answer asks for
    // bids again.
    m_firstAdHasBeenLoadedAlready = true;
}

void XPromoLowLatencyCountersManager::ServerReadResponse(const std::optional<eng::Table>& table) {
    // An answer without a table opens the gate as well, so a missing read does not hold back
    // predictions for good.
    m_readServerStructure.SetPlayerReadDataStructure(table);
    m_receivedReadRequest = true;
    if (m_firstAdHasBeenLoadedAlready) {
        m_firstAdHasBeenLoadedAlready = false;
        // Catches up on a call that came before the read answer. The unit is always "reward" here:
        // after an early interstitial load, the delayed request still names "reward".
        OnLoadAdCallback(REWARDED_AD_TYPE);
    }
}

void XPromoLowLatencyCountersManager::SetHasReceivedXPromoCampaings() {
    m_receivedXPromoCampaings = true;
    // Counts as a load even if no advert has loaded yet. When campaigns arrive before the read,
    // this only leaves the flag that makes ServerReadResponse ask later.
    OnLoadAdCallback(INTERSTITIAL_AD_TYPE);
}

void XPromoLowLatencyCountersManager::ServerXPromoPredictResponse(
    const std::optional<XPromoPredictWriteRequest::Predictions>& predictions) {
    // Cleared for an absent answer too, otherwise one failed request would stop all later ones.
    // Without predictions the engine is not called.
    m_predictRequestInProgress = false;
    if (predictions) m_xPromoManager.SetXPromoPredictResponse(*predictions);
}

void XPromoLowLatencyCountersManager::DoOnApplicationFocus(bool paused) {
    if (!paused) {
        // Refreshed before the write request, which was given this structure at construction.
        m_readServerStructure.SetPlayerLTV(m_xPromoManager.GetCurrentLtv());
        m_writeRequests.DoServerWriteRequest();
        return;
    }
    std::string sessionId = *analytics::AnalyticsManager::SESSION_ID;
    // An empty id passes even when unchanged, so without a session each loss of focus reads again.
    // From "a" to "a" nothing happens; from "a" to "b" the counters are read and the session
    // change is passed on.
    if (sessionId != m_currentGameSessionID || sessionId.empty()) {
        m_readRequests->DoServerReadRequest(
            [this](const std::optional<eng::Table>& table) { ServerReadResponse(table); });
        m_writeServerStructure.CheckForNewSessionID(SessionOrNone(sessionId));
        m_currentGameSessionID = sessionId;
    }
}

}  // namespace xpromo
