/*
 * Turns the mediation service's events for interstitials, rewarded videos and banners into calls
 * on the owning AdsProviderIS, and decides when the next advert is loaded. The constructors
 * register handlers under the key `this`, and the destructors remove them again. For the two
 * full-screen formats a PendingImpressionData record follows the advert from load to show, feeds
 * the analytics and is replaced once the attempt has ended. A failed load goes through RetryLoad,
 * and a successful one sets its counter back to 0. The full-screen formats start loading in their
 * constructors; banners wait for ShowAds.
 */
#include "ads/providers/ISFormatProviders.h"

#include "ads/providers/AdsProviderIS.h"

#include "ads/Listen.h"
#include "analytics/events/AdSchemas.h"
#include "core/singletons/CoroutineHelper.h"

#include <algorithm>
#include <cmath>

namespace ads {

using eng::AdMediation;
using AdInfo = AdMediation::AdInfo;

namespace {
// Both arguments are taken by value so that they live in the coroutine's frame; references would
// dangle, because the caller returns while the wait is still running.
eng::Routine WaitThenRun(float seconds, std::function<void()> action) {
    co_await eng::Seconds(seconds);
    action();
}
}  // namespace

// The waiting retry holds `this`, so it must be stopped before the object goes. The derived
// destructors have already removed their handlers, so no failed load can start another.
ISFormatProvider::~ISFormatProvider() { Stop(m_retry); }

void ISFormatProvider::RetryLoad() {
    ++m_retryAttempt;
    Stop(m_retry);
    // The counter is raised first, so the first failure waits 2^1 = 2 s and the third 2^3 = 8 s;
    // from the sixth on, min() holds the wait at 2^6 = 64 s.
    m_retry = WaitAndDo(float(std::pow(2.0, std::min(6, m_retryAttempt))), [this] {
        // Emptied before LoadAd: if that load failed at once, RetryLoad would otherwise stop the
        // very routine it is running in.
        m_retry = {};
        LoadAd();
    });
}

eng::RoutineHandle ISFormatProvider::WaitAndDo(float seconds, std::function<void()> action) {
    return core::CoroutineHelper::Instance()->Run(WaitThenRun(seconds, std::move(action)));
}

void ISFormatProvider::Stop(eng::RoutineHandle& handle) {
    // The shared runner may already be gone at shutdown, so it is used only if it exists. The
    // handle is emptied either way, so a second Stop does nothing.
    if (handle && core::CoroutineHelper::Exist()) core::CoroutineHelper::Instance()->Stop(handle);
    handle = {};
}

// Interstitials.

ISInterstitialsProvider::ISInterstitialsProvider(AdsProviderIS& owner) : ISFormatProvider(owner) {
    Listen(AdMediation::InterstitialReady, this, [this](const AdInfo& info) {
        m_isAdReady = true;
        m_retryAttempt = 0;
        // AdLoaded makes the unique id, so it has to run before the record is sent.
        PendingImpressionData.AdLoaded(info);
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionLoadedSchema>(PendingImpressionData, false);
        m_adsProvider.OnInterstitialAdReady();
    });
    Listen(AdMediation::InterstitialLoadFailed, this, [this](const AdMediation::Error& error) {
        m_isAdReady = false;
        m_adsProvider.OnInterstitialAdLoadFailed(error.ToString());
        RetryLoad();
    });
    Listen(AdMediation::InterstitialOpened, this, [this](const AdInfo&) {
        // The id is the one made at load; the revenue is what the mediation has reported so far,
        // or 0 if it gave none.
        m_adsProvider.OnInterstitialAdStarted(CoreAdImpressionData(
            PendingImpressionData.GetAdUniqueID(), "", m_currentAdLocation, float(PendingImpressionData.GetRevenue())));
        m_adsProvider.OnInterstitialAdShowSucceeded();
    });
    AdMediation::InterstitialClicked.Add(
        this, [this](const AdInfo&) { m_adsProvider.OnInterstitialAdClicked(m_currentAdLocation); });
    Listen(AdMediation::InterstitialShowFailed, this, [this](const AdMediation::Error& error, const AdInfo&) {
        m_adsProvider.OnInterstitialAdShowFailed(error.ToString());
        AdAttemptCompleted();
    });
    Listen(AdMediation::InterstitialClosed, this, [this](const AdInfo&) {
        // The owner is told before AdAttemptCompleted, which wipes the record of the advert just
        // shown.
        m_adsProvider.OnInterstitialAdFinished("");
        AdAttemptCompleted();
    });
    Listen(AdMediation::ImpressionData, this, [this](const AdInfo& info) {
        // All three formats listen to this one event, so each drops the others' impressions;
        // otherwise a banner's revenue would overwrite the interstitial's record.
        if (info.adUnit != AdMediation::UNIT_INTERSTITIAL) return;
        // Replaces the info but keeps the id and load times, so this record has the same id as the
        // one sent at load.
        PendingImpressionData.AdPaid(info);
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionStandardSchema>(PendingImpressionData, true);
    });
    LoadAd();
}

ISInterstitialsProvider::~ISInterstitialsProvider() {
    AdMediation::InterstitialReady.RemoveKey(this);
    AdMediation::InterstitialLoadFailed.RemoveKey(this);
    AdMediation::InterstitialOpened.RemoveKey(this);
    AdMediation::InterstitialClicked.RemoveKey(this);
    AdMediation::InterstitialShowFailed.RemoveKey(this);
    AdMediation::InterstitialClosed.RemoveKey(this);
    AdMediation::ImpressionData.RemoveKey(this);
}

void ISInterstitialsProvider::LoadAd() {
    // While an advert is ready no second load starts and the record keeps its times, but the owner
    // is told of a load either way.
    if (!m_isAdReady) {
        PendingImpressionData.StartLoad();
        AdMediation::LoadInterstitial();
    }
    m_adsProvider.OnInterstitialAdLoad();
}

void ISInterstitialsProvider::ShowAd(const std::string& placement) {
    if (!m_isAdReady) return;
    m_currentAdLocation = placement;
    AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionEarlySchema>(PendingImpressionData, false);
    // Cleared before the show, so a second ShowAd is ignored until another advert is ready, and
    // the LoadAd after this attempt really requests one.
    m_isAdReady = false;
    AdMediation::ShowInterstitial(placement);
}

void ISInterstitialsProvider::AdAttemptCompleted() {
    // Replaced before LoadAd, which stamps the start time on the record; in the other order the
    // stamp would be lost.
    PendingImpressionData = ISImpressionDataWrapper();
    LoadAd();
}

// Rewarded videos.

ISRewardVideosProvider::ISRewardVideosProvider(AdsProviderIS& owner) : ISFormatProvider(owner) {
    Listen(AdMediation::RewardedReady, this, [this](const AdInfo& info) {
        m_retryAttempt = 0;
        PendingImpressionData.AdLoaded(info);
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionLoadedSchema>(PendingImpressionData, false);
        m_adsProvider.OnRewardedVideoAdLoaded();
    });
    Listen(AdMediation::RewardedLoadFailed, this, [this](const AdMediation::Error&) { RetryLoad(); });
    Listen(AdMediation::RewardedOpened, this, [this](const AdInfo&) {
        m_adsProvider.OnRewardedVideoAdStarted(CoreAdImpressionData(
            PendingImpressionData.GetAdUniqueID(), "", m_currentAdLocation, float(PendingImpressionData.GetRevenue())));
    });
    Listen(AdMediation::RewardedShowFailed, this, [this](const AdMediation::Error& error, const AdInfo&) {
        m_adsProvider.OnRewardedVideoAdShowFailed(error.code, error.description);
        // Sent before NextAdvert, which puts an empty record in place of the failed advert's.
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionErrorSchema>(PendingImpressionData, false);
        // A failed show leaves nothing loaded: load the next one, or no rewarded advert would come again.
        NextAdvert();
    });
    Listen(AdMediation::RewardedClicked, this,
           [this](const std::string&, const AdInfo&) { m_adsProvider.OnRewardedVideoAdClicked(m_currentAdLocation); });
    Listen(AdMediation::RewardedRewarded, this, [this](const std::string&, const AdInfo&) { Rewarded(); });
    Listen(AdMediation::RewardedClosed, this, [this](const AdInfo&) { Closed(); });
    Listen(AdMediation::ImpressionData, this, [this](const AdInfo& info) {
        if (info.adUnit != AdMediation::UNIT_REWARDED_VIDEO) return;
        PendingImpressionData.AdPaid(info);
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionStandardSchema>(PendingImpressionData, true);
    });
    LoadAd();
}

ISRewardVideosProvider::~ISRewardVideosProvider() {
    // This wait calls back into the object too, and the base destructor stops only the retry.
    Stop(m_skipAdRoutine);
    AdMediation::RewardedReady.RemoveKey(this);
    AdMediation::RewardedLoadFailed.RemoveKey(this);
    AdMediation::RewardedOpened.RemoveKey(this);
    AdMediation::RewardedShowFailed.RemoveKey(this);
    AdMediation::RewardedClicked.RemoveKey(this);
    AdMediation::RewardedRewarded.RemoveKey(this);
    AdMediation::RewardedClosed.RemoveKey(this);
    AdMediation::ImpressionData.RemoveKey(this);
}

void ISRewardVideosProvider::LoadAd() {
    // Unlike interstitials, this format keeps no ready flag: the service itself is asked before a
    // load and before a show.
    if (!AdMediation::IsRewardedVideoAvailable()) {
        PendingImpressionData.StartLoad();
        AdMediation::LoadRewardedVideo();
    }
    m_adsProvider.OnRewardedAdLoad();
}

void ISRewardVideosProvider::ShowAd(const std::string& placement) {
    m_currentAdLocation = placement;
    if (!AdMediation::IsRewardedVideoAvailable()) return;
    // A reward that came after the last advert's skip belongs to that advert; this one starts clean.
    ClearAdFlags();
    AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionEarlySchema>(PendingImpressionData, false);
    AdMediation::ShowRewardedVideo(placement);
}

void ISRewardVideosProvider::Rewarded() {
    m_isAdRewarded = true;
    // A reward before the close only sets its flag, and Closed pays out. After the close it pays
    // out here, but only while the skip wait runs: with a 0.5 s wait, a reward 0.3 s after the
    // close is given, while one at 0.8 s finds the advert already counted as skipped.
    if (m_isAdClosed && m_skipAdRoutine) GiveReward();
}

void ISRewardVideosProvider::Closed() {
    m_isAdClosed = true;
    if (m_isAdRewarded) {
        GiveReward();
        return;
    }
    // A repeated close restarts the wait; two waits side by side would each report a skip.
    Stop(m_skipAdRoutine);
    m_skipAdRoutine = WaitAndDo(AD_REWARD_MAX_WAIT_TIME, [this] {
        // Emptied first because Skipped reaches Stop through ClearAdFlags, which would otherwise
        // stop the routine now running.
        m_skipAdRoutine = {};
        Skipped();
    });
}

void ISRewardVideosProvider::Skipped() {
    m_adsProvider.OnRewardedVideoAdSkipped();
    ClearAdFlags();
    NextAdvert();
}

void ISRewardVideosProvider::GiveReward() {
    m_adsProvider.OnRewardedVideoAdRewarded();
    // Clearing the flags makes the payout happen once: a repeated reward event finds m_isAdClosed
    // false and only sets its own flag, which the next show clears.
    ClearAdFlags();
    NextAdvert();
}

void ISRewardVideosProvider::ClearAdFlags() {
    m_isAdRewarded = false;
    m_isAdClosed = false;
    // A skip wait left running would report a skip against the next advert.
    Stop(m_skipAdRoutine);
}

void ISRewardVideosProvider::NextAdvert() {
    PendingImpressionData = ISImpressionDataWrapper();
    LoadAd();
}

// Banners.

ISBannersProvider::ISBannersProvider(AdsProviderIS& owner) : ISFormatProvider(owner) {
    Listen(AdMediation::BannerLoaded, this, [this](const AdInfo&) {
        m_retryAttempt = 0;
        m_adsProvider.OnBannerAdLoaded();
    });
    Listen(AdMediation::BannerLoadFailed, this, [this](const AdMediation::Error& error) {
        m_adsProvider.OnBannerAdLoadFailed(error.ToString());
        RetryLoad();
    });
    Listen(AdMediation::BannerClicked, this, [this](const AdInfo&) { m_adsProvider.OnBannerAdClicked(); });
    Listen(AdMediation::BannerScreenPresented, this,
           [this](const AdInfo&) { m_adsProvider.OnBannerAdScreenPresented(); });
    Listen(AdMediation::BannerScreenDismissed, this,
           [this](const AdInfo&) { m_adsProvider.OnBannerAdScreenDismissed(); });
    Listen(AdMediation::ImpressionData, this, [](const AdInfo& info) {
        if (info.adUnit != AdMediation::UNIT_BANNER) return;
        // Banners keep no pending record: each impression gets a fresh one with its own id.
        // StartLoad just before AdLoaded makes the load duration about 0; without it the start
        // would stay 0 and the duration would be the whole time since the epoch.
        ISImpressionDataWrapper record;
        record.StartLoad();
        record.AdLoaded(info);
        AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionStandardSchema>(record, false);
    });
}

ISBannersProvider::~ISBannersProvider() {
    AdMediation::BannerLoaded.RemoveKey(this);
    AdMediation::BannerLoadFailed.RemoveKey(this);
    AdMediation::BannerClicked.RemoveKey(this);
    AdMediation::BannerScreenPresented.RemoveKey(this);
    AdMediation::BannerScreenDismissed.RemoveKey(this);
    AdMediation::ImpressionData.RemoveKey(this);
}

void ISBannersProvider::ShowAds() {
    m_adsEnabled = true;
    LoadAd();
}

void ISBannersProvider::StopAds() {
    if (!m_adsEnabled) return;
    m_adsEnabled = false;
    AdMediation::DestroyBanner();
}

void ISBannersProvider::LoadAd() {
    // StopAds leaves a retry wait running, so the switch is tested here: a wait that ends with
    // banners off requests nothing.
    if (m_adsEnabled) AdMediation::LoadBanner(m_bannerPosition);
}

void ISBannersProvider::SetBannerPosition(BannerPosition position) {
    // Every value other than BOTTOM becomes Top.
    m_bannerPosition =
        position == BannerPosition::BOTTOM ? AdMediation::BannerPosition::Bottom : AdMediation::BannerPosition::Top;
}

}  // namespace ads
