#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/ISFormatProviders.h"

#include <memory>
#include <optional>

namespace ads {

/// The provider over the advert mediation service: starts it with the settings' app key, passes the
/// player's consent, and once it is initialised keeps one format provider for each format an ad system
/// handed over. A banner asked for before then is kept and loaded once the service is ready.
class AdsProviderIS : public AdsProviderBase {
public:
    static constexpr const char* PROVIDER_NAME = "IronSource";

    ~AdsProviderIS() override;

    void Init(eng::Object& parentObject) override;
    std::string GetProviderName() const override { return PROVIDER_NAME; }
    void ClearInterstitial() override;
    int GetWaterfallIndex() const override { return 0; }
    bool IsInterstitialReady() const override;
    bool IsRewardedVideoAvailable(const std::string& location) const override;
    void ShowInterstitial(const std::string& location, Callback adShowCalledCallback) override;
    void ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback) override;
    void NotifyPause(bool isPaused) override;
    void LoadBanner() override;
    void DestroyBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerBackgroundColor(eng::Color colour) override;
    void SetConsent(bool consented) override;

    static std::optional<std::string> GetAppKey();
    void OnSDKInitialised();
    static void CanUseProvider(const std::function<void(bool)>& canUseCallback) {
        if (canUseCallback) canUseCallback(true);
    }
    ISImpressionDataWrapper* PendingIntImpressionData() const;
    ISImpressionDataWrapper* PendingRVImpressionData() const;

    static std::string GetAdFormatStandard(const std::string& adFormat);
    /// Sends one impression record of class T made from `record`; nothing when it has no ad info.
    template <class T>
    static void SendCustomImpressionData(const ISImpressionDataWrapper& record, bool sendInstantly);

    bool IsInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
    bool m_bannerWanted = false;
    std::unique_ptr<ISInterstitialsProvider> m_interstitialsProvider;
    std::unique_ptr<ISRewardVideosProvider> m_rewardVideosProvider;
    std::unique_ptr<ISBannersProvider> m_bannersProvider;
};

}  // namespace ads
