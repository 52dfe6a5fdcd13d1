/*
 * Keeps a pool of cross-promotion adverts by ad type and lane, narrows it to one preselected
 * advert per lane and one selected advert per type, and shows the selected one full screen. Server
 * answers fill the pool; a random draw fills the testing lane and predictions fill the ML lane.
 * Caching a preselected advert's resources leads to a display driver, and only an advert that has
 * its driver can be shown. A showing carries an id that its display callbacks must match. When it
 * ends, the advert is cleared and the type selects again. Callbacks may arrive in the middle of a
 * call, so state is stored before calling out.
 */
#include "xpromo/engine/XPromoManager.h"

#include "ads/AdEvents.h"
#include "ads/providers/AdsProviderIS.h"
#include "analytics/events/AdSchemas.h"
#include "backend/server/Server.h"
#include "backend/server/ServerEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "core/singletons/CoroutineHelper.h"
#include "kit/utils/ListExtensions.h"
#include "platform/device/DeviceInfo.h"
#include "platform/math/Random.h"
#include "platform/scene/Log.h"
#include "platform/scene/Routine.h"
#include "platform/services/AdMediation.h"
#include "settings/GameSettingsEvents.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"

#include <limits>

namespace xpromo {

using core::Zudorova;

namespace {

// Does nothing when there is no ads facade; BannersEnabled then reports false, so callers need no
// check of their own.
void SetBannersEnabled(bool enabled) {
    if (auto* ads = Zudorova::Ads()) ads->SetBannerAdsEnabled(enabled);
}

bool BannersEnabled() {
    auto* ads = Zudorova::Ads();
    return ads && ads->GetBannerAdsEnabled();
}

// A routine that owns a driver for one frame, so that the driver outlives the handler that ended its showing.
eng::Routine HoldForAFrame(std::unique_ptr<XPromoDisplayDriver> driver) {
    // The driver is taken by value, so it moves into the coroutine's own frame and lives across
    // this wait. A reference parameter would dangle as soon as the caller returned.
    co_await eng::NextFrame();
    driver.reset();
}

}  // namespace

// The handlers registered here capture this object, so each registration needs its matching
// removal in the destructor. The closing call to InitializeXPromoAds with no campaign set creates
// empty testing and ML lanes, so that later lookups find a list to fill.
XPromoManager::XPromoManager(backend::Server& server, XPromoDisplayDriverFactory makeDriver)
    : m_server(server), m_makeDriver(std::move(makeDriver)) {
    // The revenue of mediated adverts, as the mediation reports it when they close (banners when loaded).
    std::function<void(const eng::AdMediation::AdInfo&)> paid = [this](const eng::AdMediation::AdInfo& info) {
        OnIronSourceAdImpressionPaidEvent(info.revenue);
    };
    eng::AdMediation::RewardedClosed.Add(Key(), paid);
    eng::AdMediation::InterstitialClosed.Add(Key(), paid);
    eng::AdMediation::BannerLoaded.Add(Key(), paid);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &XPromoManager::UpdateAdSettings);
    m_xPromoCountersManager = std::make_unique<XPromoLowLatencyCountersManager>(*this);
    InitializeXPromoAds(nullptr, {});
}

XPromoManager::~XPromoManager() {
    eng::AdMediation::RewardedClosed.RemoveKey(Key());
    eng::AdMediation::InterstitialClosed.RemoveKey(Key());
    eng::AdMediation::BannerLoaded.RemoveKey(Key());
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &XPromoManager::UpdateAdSettings);
    // The player subscription is made only on demand in TryToRequestAds, so it is removed only
    // when the flag says it was added.
    if (m_waitingForPlayer) backend::ServerEvents::NewPlayer.RemoveKey(Key());
}

void XPromoManager::DoOnApplicationFocus(bool paused) { m_xPromoCountersManager->DoOnApplicationFocus(paused); }

// ---- Settings and campaign requests -------------------------------------------------------------------------

std::shared_ptr<settings::XPromoSettings> XPromoManager::Settings() const {
    // Null when there is no settings facade, no document or no cross-promotion section. Callers
    // must pick their own default for that case. The shared pointer keeps the section alive for
    // the caller even if the document is replaced meanwhile.
    auto document = Zudorova::GameSettings() ? Vantrel::GetGameSettings() : nullptr;
    return document ? document->xPromoSettings : nullptr;
}

// Runs on every settings update. The device check must come before the preselection, because
// PreselectTestingAd returns early on the stored m_isDeviceSupported and would otherwise judge by
// the previous settings.
void XPromoManager::UpdateAdSettings() {
    TryToRequestAds();
    if (auto settings = Settings()) XPromoAd::s_campaignIndexResetTime = settings->testingAdsResetTime;
    CheckDeviceRequirements();
    PreselectTestingAdForAllTypes();
}

// Asks at once when a player is authenticated, otherwise waits for the NewPlayer event. The flag
// is not cleared afterwards, so repeated settings updates add no second handler, and the one
// handler asks again on each later NewPlayer event.
void XPromoManager::TryToRequestAds() {
    auto settings = Settings();
    if (!settings || !settings->enableXPromo) return;
    // One facade serves every request: its callbacks refer to it, so it must outlive the answers.
    if (!m_xpromoServer) m_xpromoServer = std::make_unique<backend::XPromoServer>(*this);
    if (!m_server.GetAuthPlayer().authPlayerId.empty()) {
        RequestAds();
    } else if (!m_waitingForPlayer) {
        m_waitingForPlayer = true;
        backend::ServerEvents::NewPlayer.Add(
            Key(), std::function<void(std::shared_ptr<backend::Player>)>(
                       [this](const std::shared_ptr<backend::Player>&) { HandleNewPlayer(); }));
    }
}

void XPromoManager::HandleNewPlayer() {
    if (m_xpromoServer) RequestAds();
}

void XPromoManager::RequestAds() { m_xpromoServer->GetXPromo(SDK_VERSION); }

// A device passes when its memory is at least the configured size: with 2048 configured, 2048
// passes and 1900 does not. Without settings the device counts as supported. The result is stored,
// so it changes only when this is called again.
void XPromoManager::CheckDeviceRequirements() {
    auto settings = Settings();
    m_isDeviceSupported = !settings || eng::DeviceInfo::Current().memoryMB >= settings->systemMemorySize;
}

// Rebuilds the pool and then draws from it, so the order matters: the draw needs both the fresh
// device check and the new lists. Preselected adverts are held by shared pointers outside the
// pool, so a rebuild alone does not drop them; they stay until replaced or cleared.
void XPromoManager::GetXPromoFromServerSuccess(const backend::Answer& answer) {
    if (!answer) return;
    auto creatives = backend::requests::Hits<backend::XPromoCreative>(*answer);
    auto xpromoStruct = answer->GetHelperObject<backend::XPromoStruct>();
    CheckDeviceRequirements();
    // An answer without its campaign set offers nothing: the pool is emptied as for an empty set.
    backend::XPromoStruct empty;
    InitializeXPromoAds(xpromoStruct ? xpromoStruct.get() : &empty, creatives);
    if (xpromoStruct) m_lifetimeLtv = xpromoStruct->currentLtv;
    m_xPromoCountersManager->SetHasReceivedXPromoCampaings();
    PreselectTestingAdForAllTypes();
}

// A stale cached answer and a failed request leave the pool as it is; the next settings update asks again.
void XPromoManager::GetXPromoCacheFromServer(const backend::Answer&) {}
void XPromoManager::GetXPromoFromServerFail() {}

// Adds to a running sum. A report without revenue counts as zero.
void XPromoManager::OnIronSourceAdImpressionPaidEvent(std::optional<double> revenue) {
    m_ltvSinceBoot += float(revenue.value_or(0));
}

// A margin of 0 is read as not set and becomes 1, which leaves the adverts' own probabilities
// unscaled. Taken literally, 0 would bring every threshold in PreselectTestingAd down to 0.
float XPromoManager::GetTestingAdProbabilityMargin() const {
    auto settings = Settings();
    return settings && settings->testingAdProbabilityMargin != 0 ? settings->testingAdProbabilityMargin : 1.0f;
}

bool XPromoManager::GetAdExclusiveFlag() const {
    auto settings = Settings();
    return settings && settings->useAdExclusiveFlag;
}

float XPromoManager::GetAdExclusiveProbabilityFlag() const {
    auto settings = Settings();
    return settings ? settings->testingAdExclusiveProbability : 0.0f;
}

bool XPromoManager::IsOnlyNoFillAllowed() const {
    auto settings = Settings();
    return settings && settings->onlyNoFillMode;
}

bool XPromoManager::SimulationMode() const {
    auto settings = Settings();
    return settings && settings->simulationMode;
}

// Only rewarded and interstitial adverts have a setting for this. Any other type, or missing
// settings, gives a refusal.
bool XPromoManager::IsNoFillAllowed(AdType adType) const {
    auto settings = Settings();
    if (!settings) return false;
    if (adType == AdType::REWARD) return settings->rewardNoFillAllowed;
    if (adType == AdType::INTERSTITIAL) return settings->interstitialNoFillAllowed;
    return false;
}

// ---- Availability and bids ----------------------------------------------------------------------------------

bool XPromoManager::IsAdReady(AdType adType) const {
    XPromoAdPtr selected = Selected(adType);
    return selected && m_isDeviceSupported && DriverAd(adType, selected->Lane()) == selected;
}

// An empty result means no bid is known, which is different from a bid of 0: the CanDisplay checks
// refuse on empty, while ShowFullScreenAd records a cost of 0. It is empty for a null provider, a
// provider of another class, an ad type other than the two full-screen ones, or when no impression
// data is pending.
std::optional<float> XPromoManager::GetProviderBid(AdType adType, const ads::AdsProviderBase* provider) const {
    auto* mediation = dynamic_cast<const ads::AdsProviderIS*>(provider);
    if (!mediation) return std::nullopt;
    const ads::ISImpressionDataWrapper* pending = adType == AdType::REWARD ? mediation->PendingRVImpressionData()
                                                  : adType == AdType::INTERSTITIAL
                                                      ? mediation->PendingIntImpressionData()
                                                      : nullptr;
    if (!pending) return std::nullopt;
    return float(pending->GetRevenue());
}

bool XPromoManager::CanDisplayInterstitialAd(const ads::AdsProviderBase* provider) const {
    auto bid = GetProviderBid(AdType::INTERSTITIAL, provider);
    return bid && CanDisplayAd(AdType::INTERSTITIAL, *bid);
}

bool XPromoManager::CanDisplayRewardAd(const ads::AdsProviderBase* provider) const {
    auto bid = GetProviderBid(AdType::REWARD, provider);
    return bid && CanDisplayAd(AdType::REWARD, *bid);
}

// The bid must lie within the campaign's range, both ends included, and the player's LTV must
// reach the campaign's minimum. With minBid 1 and maxBid 5, a bid of 3 passes, while 0.5 and 6 are
// refused. The separate test against 0 rejects negative bids even if minBid is negative. In
// only-no-fill mode no bid passes, since adverts are then not meant to compete with a provider's
// fill.
bool XPromoManager::CanDisplayAd(AdType adType, float bid) const {
    XPromoAdPtr selected = Selected(adType);
    if (!selected || IsOnlyNoFillAllowed()) return false;
    const backend::XPromoCampaign* campaign = selected->Campaign();
    if (!campaign) return false;
    return bid >= 0 && bid >= campaign->minBid && bid <= campaign->maxBid && GetCurrentLtv() >= campaign->minLtv;
}

int32_t XPromoManager::GetImpressionsCount() const {
    return Zudorova::Core() ? Vantrel::GetInt(IMPRESSIONS_COUNT_KEY, 0) : 0;
}

std::optional<std::string> XPromoManager::GetDisplayingInterstitialAdId() const {
    const XPromoAdInfo* info = DisplayingAdInfo(AdType::INTERSTITIAL);
    return info ? std::optional<std::string>(info->adUnitId) : std::nullopt;
}

std::optional<std::string> XPromoManager::GetDisplayingRewardAdId() const {
    const XPromoAdInfo* info = DisplayingAdInfo(AdType::REWARD);
    return info ? std::optional<std::string>(info->adUnitId) : std::nullopt;
}

// ---- The pool -----------------------------------------------------------------------------------------------

void XPromoManager::InitializeXPromoAds(const backend::XPromoStruct* xpromoStruct,
                                        const std::vector<std::shared_ptr<backend::XPromoCreative>>& creatives) {
    // Add replaces a present lane, so this empties the lists of an earlier answer and also brings
    // back a lane that was removed. Both lanes must exist before the adverts are filed below,
    // because an advert whose lane is absent is dropped.
    for (AdType type : kAllAdTypes) {
        m_allAds.Add(type, XPromoLaneType::TESTING, {});
        m_allAds.Add(type, XPromoLaneType::ML, {});
    }
    if (!xpromoStruct) return;
    m_lifetimeLtv = xpromoStruct->currentLtv;

    // Creatives are indexed by object id for the lookup below. With emplace, the first of two
    // creatives with the same id wins.
    std::map<std::string, std::shared_ptr<backend::XPromoCreative>> byId;
    for (const auto& creative : creatives)
        if (creative) byId.emplace(creative->objectID, creative);

    // Campaigns group by campaign id, groups in the order of their first campaign.
    std::vector<std::pair<std::string, std::vector<backend::XPromoCampaign>>> groups;
    auto collect = [&groups](const auto& list) {
        if (!list) return;
        for (const auto& campaign : *list) {
            if (!campaign) continue;
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& group) { return group.first == campaign->campaignID; });
            // The insert may move the vector's storage, so the iterator it returns is used from
            // here on instead of the old one.
            if (it == groups.end()) it = groups.insert(groups.end(), {campaign->campaignID, {}});
            it->second.push_back(*campaign);
        }
    };
    // Ordered campaigns are collected first, so they precede weighted ones within a shared group.
    // For example, ordered A, B and weighted A, C give the groups A with two campaigns, then B,
    // then C. A missing list or a null entry is skipped.
    collect(xpromoStruct->orderedCampaigns);
    collect(xpromoStruct->weightedCampaigns);

    for (auto& [id, campaigns] : groups) {
        // The first campaign's creative stands for the whole group. If that creative did not come
        // with the answer, the group is left out.
        auto creative = byId.find(campaigns.front().creativeID);
        if (creative == byId.end()) continue;
        auto ad = std::make_shared<XPromoAd>(creative->second, std::move(campaigns));
        // A disabled group has no lane to go in.
        if (ad->Lane() == XPromoLaneType::UNKNOWN) continue;
        if (auto* list = m_allAds.Get(ad->GetAdType(), ad->Lane())) list->push_back(std::move(ad));
    }
}

XPromoAdPtr XPromoManager::Preselected(AdType adType, XPromoLaneType lane) const {
    const XPromoAdPtr* ad = m_preselectedAds.Get(adType, lane);
    return ad ? *ad : nullptr;
}

XPromoAdPtr XPromoManager::Selected(AdType adType) const {
    auto it = m_selectedAds.find(adType);
    return it == m_selectedAds.end() ? nullptr : it->second;
}

XPromoAdPtr XPromoManager::DriverAd(AdType adType, XPromoLaneType lane) const {
    const Driver* driver = m_adDisplayers.Get(adType, lane);
    return driver ? driver->ad : nullptr;
}

const XPromoAdInfo* XPromoManager::DisplayingAdInfo(AdType adType) const {
    auto it = m_displayingAdInfo.find(adType);
    return it == m_displayingAdInfo.end() ? nullptr : &it->second.info;
}

// A lane's display shows the advert it was built for: when the lane's advert changes, the display goes.
void XPromoManager::SetPreselected(AdType adType, XPromoLaneType lane, XPromoAdPtr ad) {
    if (DriverAd(adType, lane) != ad) RetireDriver(adType, lane);
    m_preselectedAds.Add(adType, lane, std::move(ad));
}

void XPromoManager::RemovePreselected(AdType adType, XPromoLaneType lane) {
    RetireDriver(adType, lane);
    m_preselectedAds.Remove(adType, lane);
}

// Draws a testing advert for each type and then selects again, so that a predicted advert already
// held in the ML lane also competes with the new draw.
void XPromoManager::PreselectTestingAdForAllTypes() {
    for (AdType type : kAllAdTypes) {
        PreselectTestingAd(type);
        SelectNextAd(type);
    }
}

// Walks the testing adverts in random order and takes the first whose own draw passes. The
// threshold is margin times probability: with margin 2 and probability 0.25 it is 0.5, so a draw
// of 0.4 takes the advert and 0.6 moves on to the next. If no draw passes, the lane keeps whatever
// was preselected before, which may be nothing.
void XPromoManager::PreselectTestingAd(AdType adType) {
    if (!m_isDeviceSupported) return;
    auto* lane = m_allAds.Get(adType, XPromoLaneType::TESTING);
    if (!lane) return;
    // The first advert to pass wins, so a fixed order would favour the front of the list. The
    // shuffle reorders the pool's own list, not a copy.
    kit::ListExtensions::Shuffle(*lane);
    float margin = GetTestingAdProbabilityMargin();
    // Caching can call back at once and change the pool, so walk a copy.
    std::vector<XPromoAdPtr> candidates = *lane;
    for (const XPromoAdPtr& ad : candidates) {
        if (!ad->Campaign()) continue;
        double draw = eng::Random::Shared().NextDouble();
        if (draw <= double(margin * ad->GetProbability())) {
            // The advert is stored before caching starts, because GetWebResourceCacheFinished
            // finds adverts through the preselected table. A callback that came before this would
            // match nothing.
            SetPreselected(adType, XPromoLaneType::TESTING, ad);
            CacheAd(ad);
            return;
        }
    }
}

// Removing first retires the lane's display even when the same advert is predicted again, so its
// display is built anew after caching. A null advert just empties the ML lane. The selection is
// made again in both cases.
void XPromoManager::PreselectMLAd(AdType adType, XPromoAdPtr ad) {
    RemovePreselected(adType, XPromoLaneType::ML);
    if (ad) {
        SetPreselected(adType, XPromoLaneType::ML, ad);
        CacheAd(ad);
    }
    SelectNextAd(adType);
}

XPromoAdPtr XPromoManager::GetMLAdFromPrediction(AdType adType, const backend::XPromoPredict& prediction) const {
    const auto* lane = m_allAds.Get(adType, XPromoLaneType::ML);
    if (!lane) return nullptr;
    for (const XPromoAdPtr& ad : *lane)
        if (const auto* campaign = ad->Campaign(); campaign && campaign->campaignID == prediction.campaignId) return ad;
    return nullptr;
}

// Finds the highest bid for each ad type and preselects only that advert. The comparison is
// strict, so on equal bids the earlier prediction stays: bids of 2.0, 3.5 and 3.5 pick the second.
// Predictions that match no advert in the ML lane are ignored, and a type without a match keeps
// its present ML advert.
void XPromoManager::SetXPromoPredictResponse(const std::vector<std::shared_ptr<backend::XPromoPredict>>& predictions) {
    std::vector<std::pair<AdType, XPromoAdPtr>> best;
    for (const auto& prediction : predictions) {
        if (!prediction) continue;
        AdType type = backend::XPromoPredictExtensions::GetAdType(*prediction);
        XPromoAdPtr ad = GetMLAdFromPrediction(type, *prediction);
        if (!ad) continue;
        // The predicted bid overwrites the campaign's upper bid, also for adverts that do not win
        // here. That value then serves as the bid when lanes are compared and as the ceiling in
        // CanDisplayAd.
        ad->Campaign()->maxBid = prediction->bid;
        ad->SetMlPredictValues(prediction->model_bid, prediction->ltv);
        auto it = std::find_if(best.begin(), best.end(), [type](const auto& entry) { return entry.first == type; });
        if (it == best.end())
            best.emplace_back(type, ad);
        else if (ad->Campaign()->maxBid > it->second->Campaign()->maxBid)
            it->second = ad;
    }
    // Preselecting waits until all predictions are read, since it starts caching and may retire a
    // display; doing it in the loop would do that work for adverts that are then outbid.
    for (auto& [type, ad] : best) PreselectMLAd(type, ad);
}

// The old choice is erased first, so a type with nothing preselected ends up with no selection
// instead of a stale one.
void XPromoManager::SelectNextAd(AdType adType) {
    m_selectedAds.erase(adType);
    if (!m_preselectedAds.ContainsAdType(adType)) return;
    SelectAdFromAllLanes(Preselected(adType, XPromoLaneType::TESTING), Preselected(adType, XPromoLaneType::ML), adType);
}

// With one candidate, that one is taken; with none, the selection stays empty. In exclusive mode a
// random draw decides between the lanes, otherwise the higher maxBid does. An advert without a
// current campaign bids minus infinity, so it loses to any finite bid.
void XPromoManager::SelectAdFromAllLanes(const XPromoAdPtr& testingAd, const XPromoAdPtr& mlAd, AdType adType) {
    XPromoAdPtr chosen;
    if (!testingAd || !mlAd) {
        chosen = testingAd ? testingAd : mlAd;
    } else if (GetAdExclusiveFlag()) {
        // The range starts at the smallest positive float instead of 0, so a probability of 0 can
        // never pick the testing advert, while a probability of 1 picks it each time.
        float draw = eng::Random::Shared().Range(std::numeric_limits<float>::denorm_min(), 1.0f);
        chosen = draw <= GetAdExclusiveProbabilityFlag() ? testingAd : mlAd;
    } else {
        // A tie goes to the predicted advert.
        const auto* testing = testingAd->Campaign();
        const auto* ml = mlAd->Campaign();
        float testingBid = testing ? testing->maxBid : -std::numeric_limits<float>::infinity();
        float mlBid = ml ? ml->maxBid : -std::numeric_limits<float>::infinity();
        chosen = mlBid >= testingBid ? mlAd : testingAd;
    }
    if (chosen) m_selectedAds[adType] = chosen;
}

// Takes an advert out of the preselected and selected tables only where it is still the one held
// there. A newer advert that has taken its place is left alone. The pool itself is not touched.
void XPromoManager::ClearAd(AdType adType, const XPromoAdPtr& ad, bool wasAdDisplayed) {
    if (!ad) return;
    if (wasAdDisplayed) ad->CampaignDisplayed();
    if (Preselected(adType, ad->Lane()) == ad) RemovePreselected(adType, ad->Lane());
    if (Selected(adType) == ad) m_selectedAds.erase(adType);
}

void XPromoManager::ClearPreviousAd(AdType adType, bool wasAdDisplayed) {
    m_displayingAdInfo.erase(adType);
    ClearAd(adType, Selected(adType), wasAdDisplayed);
}

// Only a testing advert is followed by a new draw. After an ML advert its lane stays empty here,
// and the selection falls back on the testing lane.
void XPromoManager::AdvanceAfterShowing(AdType adType, const XPromoAdPtr& ad) {
    if (ad && ad->IsTestingAd()) PreselectTestingAd(adType);
    SelectNextAd(adType);
}

void XPromoManager::AdLoadFailed(const XPromoAdPtr& ad) {
    if (!ad) return;
    AdType type = ad->GetAdType();
    m_allAds.Remove(type, ad->Lane());
    ClearAd(type, ad, false);
    AdvanceAfterShowing(type, ad);
}

// ---- Caching and displays -----------------------------------------------------------------------------------

void XPromoManager::CacheAd(const XPromoAdPtr& ad) {
    // An advert without stage URLs is never requested, and IsAdCached is false for it too, so it
    // gets no display and does not become ready.
    if (!ad || ad->StageUrls().empty()) return;
    // The name travels with the callback; the advert may have changed by the time it comes.
    std::string name = ad->Creative().name;
    // Each URL is requested separately and reports back under the creative's name. Without a core
    // facade, failure is reported on the spot, so callers must have finished storing their state
    // before they call this.
    for (const std::string& url : ad->StageUrls()) {
        if (auto* core = Zudorova::Core())
            core->CacheResource(url, name, this);
        else
            GetWebResourceCacheFinished(name, false);
    }
}

bool XPromoManager::IsAdCached(const XPromoAd& ad) const {
    std::vector<std::string> urls = ad.StageUrls();
    if (urls.empty()) return false;
    auto* core = Zudorova::Core();
    if (!core) return false;
    for (const std::string& url : urls)
        if (!core->IsResourceCached(url)) return false;
    return true;
}

// Comes once per resource, so a display is built only when the whole set is there: with three URLs
// arriving one by one, the first two calls find the advert incomplete and the third builds it. The
// check on the driver keeps a repeated report from replacing a display already made for that
// advert.
void XPromoManager::GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) {
    // Every preselected advert of that creative hears it, each only while it is still preselected.
    std::vector<XPromoAdPtr> matching;
    // Matches are gathered before acting, because a failure or a new display changes the
    // preselected table, which must not happen during the walk over it.
    m_preselectedAds.ForEach([&](AdType, XPromoLaneType, const XPromoAdPtr& ad) {
        if (ad && ad->Creative().name == resourceId) matching.push_back(ad);
    });
    for (const XPromoAdPtr& ad : matching) {
        if (Preselected(ad->GetAdType(), ad->Lane()) != ad) continue;
        if (!succeeded)
            AdLoadFailed(ad);
        else if (IsAdCached(*ad) && DriverAd(ad->GetAdType(), ad->Lane()) != ad)
            BuildDriver(ad);
    }
}

// This is the step that makes a selected advert ready. Without a factory, or when it returns
// nothing, the lane stays without a display and IsAdReady stays false.
void XPromoManager::BuildDriver(const XPromoAdPtr& ad) {
    if (!m_makeDriver) return;
    std::unique_ptr<XPromoDisplayDriver> made = m_makeDriver();
    if (!made) return;
    RetireDriver(ad->GetAdType(), ad->Lane());
    XPromoDisplayDriver* driver = made.get();
    // The driver is stored before it is initialized, since initialization may report failure at
    // once and AdLoadFailed has to find the driver in the table to retire it.
    m_adDisplayers.Add(ad->GetAdType(), ad->Lane(), Driver{ad, std::move(made)});
    driver->InitializeCrossPromo(ad, [this](const std::shared_ptr<XPromoAd>& failed) { AdLoadFailed(failed); });
}

void XPromoManager::Retire(std::unique_ptr<XPromoDisplayDriver> driver) {
    if (!driver) return;
    if (auto* host = core::CoroutineHelper::Instance()) host->Run(HoldForAFrame(std::move(driver)));
}

void XPromoManager::RetireDriver(AdType adType, XPromoLaneType lane) {
    Driver* driver = m_adDisplayers.Get(adType, lane);
    if (!driver) return;
    // The driver is moved out before its entry is removed. Erasing the entry with the driver still
    // inside would destroy it at once, possibly while one of its own callbacks is running.
    std::unique_ptr<XPromoDisplayDriver> held = std::move(driver->driver);
    m_adDisplayers.Remove(adType, lane);
    Retire(std::move(held));
}

// ---- Showing ------------------------------------------------------------------------------------------------

void XPromoManager::ShowInterstitialAd(const std::string& adUniqueId, const std::string& location,
                                       ads::AdsProviderBase* provider, bool providerNoFill, Callback showCalled) {
    ShowFullScreenAd(AdType::INTERSTITIAL, adUniqueId, location, provider, providerNoFill, std::move(showCalled));
}

void XPromoManager::ShowRewardAd(const std::string& adUniqueId, const std::string& location,
                                 ads::AdsProviderBase* provider, bool providerNoFill, Callback showCalled) {
    ShowFullScreenAd(AdType::REWARD, adUniqueId, location, provider, providerNoFill, std::move(showCalled));
}

// Refusals come first and change no state beyond sending the failure events. After them, the order
// is: record the showing, take over the display, turn banners off, announce the start, and only
// then start the display, whose callbacks rely on that record.
void XPromoManager::ShowFullScreenAd(AdType adType, const std::string& adUniqueId, const std::string& location,
                                     ads::AdsProviderBase* provider, bool providerNoFill,
                                     Callback adShowCalledCallback) {
    if (providerNoFill && !IsNoFillAllowed(adType)) {
        SendAdShowFailedEvent(adType, std::string(AdTypeName(adType)) + " no fill ads are not allowed.", 2);
        return;
    }
    if (!IsAdReady(adType)) {
        SendAdShowFailedEvent(adType, "No " + std::string(AdTypeName(adType)) + " ad is loaded. This shouldn't happen.",
                              1);
        return;
    }
    XPromoAdPtr ad = Selected(adType);
    const backend::XPromoCampaign& campaign = *ad->Campaign();
    std::optional<float> bid = GetProviderBid(adType, provider);

    XPromoAdInfo info;
    info.ad = ad;
    info.location = location;
    info.adUnitId = adUniqueId;
    info.providerNoFill = providerNoFill;
    info.modelBid = ad->MlPredictValues().modelBid;
    info.pLTV = ad->MlPredictValues().pLTV;
    info.appAddImpressionCount = GetImpressionsCount();
    info.cost = bid.value_or(0);
    info.appliedBid = campaign.maxBid;
    info.appCreativeID = ad->Creative().objectID;
    info.campaignID = campaign.campaignID;
    info.creativeTargetGameID = ad->Creative().targetGameID;
    info.campaignCreativeID = campaign.creativeID;
    info.adUnitType = adType == AdType::REWARD ? "reward" : "interstitial";
    // The id is captured by the display callbacks below. A late callback from an earlier showing
    // of the same type then no longer matches in CurrentShowing and cannot end the new one.
    uint64_t id = ++m_lastShowingId;
    m_displayingAdInfo[adType] = Showing{id, info, ad};

    // The display is this showing's from now on; a showing of the type that never reported back lets go.
    Driver* lane = m_adDisplayers.Get(adType, ad->Lane());
    // IsAdReady has confirmed that this lane holds a driver for the selected advert. The driver is
    // moved out before the entry is removed, as removal invalidates the lane pointer. From then
    // on, changes to the preselected adverts cannot retire the display that is on screen.
    std::unique_ptr<XPromoDisplayDriver> driver = std::move(lane->driver);
    m_adDisplayers.Remove(adType, ad->Lane());
    Retire(std::move(m_showingDrivers[adType]));
    XPromoDisplayDriver* display = driver.get();
    m_showingDrivers[adType] = std::move(driver);

    // Banners come back after the showing only when the game had them on before it.
    if (!m_bannersBeforeShowing) m_bannersBeforeShowing = BannersEnabled();
    // The earlier state had to be read before this line, which would make it read as off. A value
    // still held from a showing that has not ended is kept for the same reason.
    SetBannersEnabled(false);
    if (adType == AdType::INTERSTITIAL)
        XPromoEvents::SendOnInterstitialAdStartedEvent(info);
    else
        XPromoEvents::SendOnRewardAdStartedEvent(info);
    ads::AdEvents::SendFullscreenAdStartedEvent();
    SendImpressionAnalytics(*ad, info);

    // Simulation sends the start events and analytics and then finishes at once without using the
    // display. The impression is still counted.
    if (SimulationMode()) {
        AdDisplayFinished(adType, id);
        Vantrel::IncrementAndSetInt(IMPRESSIONS_COUNT_KEY, {}, 1);
        return;
    }
    if (adShowCalledCallback) adShowCalledCallback();
    std::optional<analytics::CrossPromoAttributionInfo> attribution =
        analytics::CrossPromoAttributionInfo::GetInfoFromCampaignUrl(campaign.clickUrl);
    if (attribution) {
        attribution->SetHasProviderFill(!providerNoFill);
        attribution->SetAdUniqueId(adUniqueId);
        attribution->SetAdImpressionCount(GetImpressionsCount());
        attribution->SetCampaignCost(bid.value_or(0));
    }
    if (auto* access = Zudorova::Attribution()) access->AttributeCrossPromoImpression(attribution);
    display->DisplayCrossPromo(
        info, attribution, [this, adType, id] { AdDisplayFailed(adType, id); },
        [this, adType, id] { AdDisplaySkipped(adType, id); }, [this, adType, id] { AdDisplayFinished(adType, id); },
        [this, adType, id] { AdDisplayClicked(adType, id); });
    // The count rises only after the display call, so the record, the analytics and the
    // attribution of this showing carry the number of impressions before it: the first one reports
    // 0.
    Vantrel::IncrementAndSetInt(IMPRESSIONS_COUNT_KEY, {}, 1);
}

void XPromoManager::SendImpressionAnalytics(const XPromoAd& ad, const XPromoAdInfo& info) {
    auto* analytics = Zudorova::Analytics();
    if (!analytics) return;
    const backend::XPromoCampaign& campaign = *ad.Campaign();
    analytics::XPromoImpressionData data;
    data.adType = backend::XPromoCreativeExtensions::GetAnalyticsAdType(ad.Creative());
    data.adUniqueId = info.adUnitId;
    data.creativeID = campaign.creativeID;
    data.creativeTargetGameID = ad.Creative().targetGameID;
    data.campaignID = campaign.campaignID;
    data.campaignType = campaign.type;
    data.campaignTenjinCampaignName = campaign.tenjinCampaignName;
    data.campaignImpressionIndex = campaign.impressionIndex;
    data.impressionsCount = GetImpressionsCount();
    data.campaignProbability = ad.GetProbability();
    data.campaignLtv = campaign.minLtv;
    data.campaignBid = campaign.maxBid;
    data.campaignMinBid = campaign.minBid;
    data.userLtv = GetCurrentLtv();
    data.adNoFill = info.providerNoFill;
    data.simulated = SimulationMode();
    analytics::XPromoAdSchema event(data);
    analytics->AddEvent(event);
}

// Null when the type has no showing or when a newer one has replaced it. The pointer refers into
// the map, so it must not be used after the entry is erased.
XPromoManager::Showing* XPromoManager::CurrentShowing(AdType adType, uint64_t id) {
    auto it = m_displayingAdInfo.find(adType);
    return it != m_displayingAdInfo.end() && it->second.id == id ? &it->second : nullptr;
}

// Ends a showing: its own advert counts as shown and leaves the choice, whatever is selected by now; the
// record on screen goes only while it is still this showing's, as a listener may have begun the next one.
void XPromoManager::EndShowing(AdType adType, uint64_t id) {
    Showing* showing = CurrentShowing(adType, id);
    if (!showing) return;
    // The advert is copied because the record that holds it is erased below.
    XPromoAdPtr ad = showing->ad;
    if (auto it = m_showingDrivers.find(adType); it != m_showingDrivers.end()) {
        Retire(std::move(it->second));
        m_showingDrivers.erase(it);
    }
    m_displayingAdInfo.erase(adType);
    // Clearing must come before the new draw. The same advert may be drawn again, and clearing it
    // afterwards would take that fresh choice away.
    ClearAd(adType, ad, true);
    AdvanceAfterShowing(adType, ad);
}

void XPromoManager::AdDisplayFinished(AdType adType, uint64_t id) {
    if (Showing* showing = CurrentShowing(adType, id)) {
        // The info and the advert are copied before any event goes out, because a listener that
        // starts another showing overwrites the record behind the pointer.
        XPromoAdInfo info = showing->info;
        XPromoAdPtr ad = showing->ad;
        if (adType == AdType::INTERSTITIAL)
            XPromoEvents::SendOnInterstitialAdFinishedEvent(info);
        else
            XPromoEvents::SendOnRewardAdRewardedEvent(info);
        ads::AdEvents::SendFullscreenAdFinishedEvent();
        // Listeners may have begun another showing of the type; this one's record is then already replaced.
        if (CurrentShowing(adType, id)) {
            EndShowing(adType, id);
        } else {
            // EndShowing would return early here, as the id no longer matches. The shown advert is
            // therefore counted and cleared directly, while the driver now held for the type
            // belongs to the newer showing and is left alone.
            ClearAd(adType, ad, true);
            AdvanceAfterShowing(adType, ad);
        }
    } else {
        eng::Log::Warning(
            "XPROMO :: AdDisplayFinished() called multiple times or there is no ad currently displaying.");
    }
    RestoreBanners();
}

// A failed display ends the showing as a finish would for whoever waits: banners come back and the
// full-screen advert is over.
void XPromoManager::AdDisplayFailed(AdType adType, uint64_t id) {
    if (CurrentShowing(adType, id)) {
        if (adType == AdType::INTERSTITIAL)
            XPromoEvents::SendOnInterstitialAdShowFailedEvent("No message");
        else
            XPromoEvents::SendOnRewardAdShowFailedEvent(0, "No message");
        ads::AdEvents::SendFullscreenAdFinishedEvent();
        EndShowing(adType, id);
    }
    RestoreBanners();
}

// Puts banners back to the state saved before the showing and forgets it. A second call finds
// nothing saved and writes the present state back, which changes nothing.
void XPromoManager::RestoreBanners() {
    SetBannersEnabled(m_bannersBeforeShowing.value_or(BannersEnabled()));
    m_bannersBeforeShowing.reset();
}

// Only a rewarded showing ends by being skipped. For an interstitial this does nothing, and the
// showing stays open until a finish or a failure is reported.
void XPromoManager::AdDisplaySkipped(AdType adType, uint64_t id) {
    Showing* showing = CurrentShowing(adType, id);
    if (!showing || adType != AdType::REWARD) return;
    XPromoEvents::SendOnRewardAdSkippedEvent(showing->info);
    ads::AdEvents::SendFullscreenAdFinishedEvent();
    EndShowing(adType, id);
    RestoreBanners();
}

// A click only notifies listeners; the showing goes on until another callback ends it.
void XPromoManager::AdDisplayClicked(AdType adType, uint64_t id) {
    Showing* showing = CurrentShowing(adType, id);
    if (!showing) return;
    XPromoAdInfo info = showing->info;
    if (adType == AdType::INTERSTITIAL)
        XPromoEvents::SendOnInterstitialAdClickedEvent(info);
    else
        XPromoEvents::SendOnRewardAdClickedEvent(info);
}

// The finished event goes out although no started event was sent, so code waiting for the
// full-screen advert to end is released after a refusal as well.
void XPromoManager::SendAdShowFailedEvent(AdType adType, const std::string& message, int32_t code) {
    if (adType == AdType::INTERSTITIAL)
        XPromoEvents::SendOnInterstitialAdShowFailedEvent(message);
    else if (adType == AdType::REWARD)
        XPromoEvents::SendOnRewardAdShowFailedEvent(code, message);
    ads::AdEvents::SendFullscreenAdFinishedEvent();
}

// ---- Developer operations -----------------------------------------------------------------------------------

void XPromoManager::ForceAdSelection(const std::string& campaignID) {
    // Takes the first advert in pool order whose current campaign has the given id, whatever its
    // type or lane, and makes it the selection without a draw or a bid comparison. An unknown id,
    // or an advert already selected, changes nothing.
    XPromoAdPtr found;
    m_allAds.ForEach([&](AdType, XPromoLaneType, const std::vector<XPromoAdPtr>& list) {
        for (const XPromoAdPtr& ad : list)
            if (!found && ad->Campaign() && ad->Campaign()->campaignID == campaignID) found = ad;
    });
    if (!found) return;
    AdType type = found->GetAdType();
    if (Selected(type) == found) return;
    ClearAd(type, Selected(type), false);
    for (XPromoLaneType lane : {XPromoLaneType::TESTING, XPromoLaneType::ML, XPromoLaneType::UNKNOWN})
        RetireDriver(type, lane);
    SetPreselected(type, found->Lane(), found);
    // The selection is set before caching, since a failure can come back at once and select
    // another advert; setting it afterwards would put the failed one back. The forced advert is
    // not ready to show until caching has led to its display.
    m_selectedAds[type] = found;
    CacheAd(found);
}

// Builds a nested snapshot for inspection. Keys carry the counts, so a type with 2 testing and 3
// ML adverts ends in "(5)", and the index before each name keeps adverts with equal names apart.
// Lanes and types without an advert appear as "None" in the preselected and selected parts.
eng::Table XPromoManager::GenerateHashTable() const {
    eng::Table all;
    for (AdType type : kAllAdTypes) {
        eng::Table lanes;
        size_t count = 0;
        for (XPromoLaneType lane : {XPromoLaneType::TESTING, XPromoLaneType::ML}) {
            const auto* list = m_allAds.Get(type, lane);
            if (!list) continue;
            eng::Table ads;
            for (size_t i = 0; i < list->size(); ++i)
                ads.Set(std::to_string(i) + ". " + (*list)[i]->Creative().name, (*list)[i]->GenerateHashTable());
            count += list->size();
            lanes.Set(std::string(LaneName(lane)) + " Lane (" + std::to_string(list->size()) + ")", std::move(ads));
        }
        all.Set(std::string(AdTypeName(type)) + " (" + std::to_string(count) + ")", std::move(lanes));
    }
    eng::Table preselected;
    for (AdType type : kAllAdTypes) {
        eng::Table lanes;
        for (XPromoLaneType lane : {XPromoLaneType::TESTING, XPromoLaneType::ML}) {
            XPromoAdPtr ad = Preselected(type, lane);
            lanes.Set(ad ? std::string(LaneName(lane)) + " - " + ad->Creative().name : std::string(LaneName(lane)),
                      ad ? eng::Value(ad->GenerateHashTable()) : eng::Value("None"));
        }
        preselected.Set(AdTypeName(type), std::move(lanes));
    }
    eng::Table selected;
    for (AdType type : kAllAdTypes) {
        XPromoAdPtr ad = Selected(type);
        if (ad)
            selected.Set(std::string(AdTypeName(type)) + " - " + CampaignTypeName(ad->GetCampaignType()) + " - " +
                             ad->Creative().name,
                         ad->GenerateHashTable());
        else
            selected.Set(AdTypeName(type), "None");
    }
    eng::Table table;
    table.Set("all ads", std::move(all));
    table.Set("preselected ads", std::move(preselected));
    table.Set("selected ads", std::move(selected));
    table.Set("ltv",
              eng::Table{{"lifetime", m_lifetimeLtv}, {"since boost", m_ltvSinceBoot}, {"total", GetCurrentLtv()}});
    table.Set("playCount", eng::Table{{"play Count", GetImpressionsCount()}});
    return table;
}

}  // namespace xpromo
