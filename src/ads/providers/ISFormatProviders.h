#pragma once

#include "ads/AdTypes.h"
#include "ads/providers/ISImpressionDataWrapper.h"
#include "platform/scene/Routine.h"
#include "platform/services/AdMediation.h"

#include <functional>
#include <string>

namespace ads {

class AdsProviderIS;

/// What the three format providers share: the owning provider, the capped doubling retry of failed loads and
/// waits on the shared routine runner, in game time.
class ISFormatProvider {
public:
    explicit ISFormatProvider(AdsProviderIS& owner) : m_adsProvider(owner) {}
    virtual ~ISFormatProvider();
    ISFormatProvider(const ISFormatProvider&) = delete;
    ISFormatProvider& operator=(const ISFormatProvider&) = delete;

    virtual void LoadAd() = 0;

protected:
    /// Waits 2, 4, 8 ... up to 64 s after each failure in a row, then loads again.
    void RetryLoad();
    eng::RoutineHandle WaitAndDo(float seconds, std::function<void()> action);
    void Stop(eng::RoutineHandle& handle);

    AdsProviderIS& m_adsProvider;
    int m_retryAttempt = 0;

private:
    eng::RoutineHandle m_retry;
};

/// Keeps one interstitial loaded, shows it and reports it.
class ISInterstitialsProvider : public ISFormatProvider {
public:
    explicit ISInterstitialsProvider(AdsProviderIS& owner);
    ~ISInterstitialsProvider() override;

    void LoadAd() override;
    void ShowAd(const std::string& placement);
    bool IsAdReady() const { return m_isAdReady; }
    void NotifyPause(bool isPaused) { PendingImpressionData.NotifyPause(isPaused); }
    /// After every show attempt: a new record, and the next advert is loaded.
    void AdAttemptCompleted();
    void ClearCurrentAd() { AdAttemptCompleted(); }

    ISImpressionDataWrapper PendingImpressionData;

private:
    bool m_isAdReady = false;
    std::string m_currentAdLocation;
};

/// Keeps one rewarded video loaded, shows it and settles the race between its reward and its close.
class ISRewardVideosProvider : public ISFormatProvider {
public:
    /// Seconds of game time a close waits for its reward before it counts as a skip.
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f;

    explicit ISRewardVideosProvider(AdsProviderIS& owner);
    ~ISRewardVideosProvider() override;

    void LoadAd() override;
    void ShowAd(const std::string& placement);
    bool IsAdReady() const { return eng::AdMediation::IsRewardedVideoAvailable(); }
    void NotifyPause(bool isPaused) { PendingImpressionData.NotifyPause(isPaused); }
    void GiveReward();
    void ClearAdFlags();

    ISImpressionDataWrapper PendingImpressionData;

private:
    void Rewarded();
    void Closed();
    void Skipped();
    void NextAdvert();

    bool m_isAdRewarded = false;
    bool m_isAdClosed = false;
    std::string m_currentAdLocation;
    eng::RoutineHandle m_skipAdRoutine;
};

/// Loads banners at a position and reports them.
class ISBannersProvider : public ISFormatProvider {
public:
    explicit ISBannersProvider(AdsProviderIS& owner);
    ~ISBannersProvider() override;

    void ShowAds();
    void StopAds();
    void LoadAd() override;
    /// Takes effect at the next load.
    void SetBannerPosition(BannerPosition position);
    void SetBackgroundColor() {}

private:
    bool m_adsEnabled = false;
    eng::AdMediation::BannerPosition m_bannerPosition = eng::AdMediation::BannerPosition::Bottom;
};

}  // namespace ads
