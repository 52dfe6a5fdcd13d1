#pragma once

#include "ads/AdTypes.h"
#include "ads/systems/AdSystemBase.h"
#include "ads/ui/RewardAdBlocker.h"
#include "platform/scene/Handle.h"

#include <string>

namespace xpromo {
struct XPromoAdInfo;
}

namespace ads {

struct CoreAdImpressionData;

/// Shows a rewarded video when the game asks for one and reports the outcome once: an own advert when it
/// outbids the mediated one, else the mediated one, else an own advert in place of a missing fill. While no
/// advert is ready the reward blocker covers the screen and keeps trying. No cool-down, no-ads switch or
/// advert on screen stops a rewarded video.
class AdSystemRewardVideos : public AdSystemBase, public RewardAdBlocker::IDelegate {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// The template path of the reward blocker; empty for none.
        virtual std::string GetRewardAdBlocker() const = 0;
    };

    /// A placement as the mediation names it; kept for callers that print one.
    struct AdPlacement {
        std::string PlacementName, RewardName;
        int RewardAmount = 0;
        std::string ToString() const {
            return PlacementName + " : " + RewardName + " : " + std::to_string(RewardAmount);
        }
    };

    static constexpr const char* AD_UNIT_TYPE_REWARD = "reward";
    /// The show-failure code that means there is no network.
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    AdSystemRewardVideos();
    ~AdSystemRewardVideos() override;

    using AdSystemBase::Initialise;
    void Initialise(AdsProviderBase* adsProvider, XPromoAdEngine* xPromoManager, IDelegate* del);

    bool CanShowRewardAd(const std::string& location) const;
    /// `onFinish` hears exactly one result, unless a later request takes its place first (it then hears
    /// Failed at once).
    void ShowRewardAd(const std::string& location, VideoCallback onFinish);

    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override;

    std::optional<std::vector<std::string>> GetWaterfallFromAdsPlacementProvider(
        const settings::AdPlacementProviderWaterfall& waterfall) const override;
    void DealProviderAd() override;
    std::unique_ptr<analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, analytics::AdSchema& schema) override;

    RewardAdBlocker* Blocker() const { return m_rewardAdBlocker.Get(); }
    bool IsCallbackPending() const { return bool(m_adCallback); }

private:
    /// Adds (or with false removes) the handlers of the provider's and the engine's events.
    void Subscribe(bool on);
    void ProviderAdStartedEvent(const CoreAdImpressionData& impression);
    void XPromoAdStartedEvent(const xpromo::XPromoAdInfo& adInfo);
    void ProviderAdRewardedEvent();
    void XPromoAdRewardedEvent(const xpromo::XPromoAdInfo& adInfo);
    void ProviderAdSkippedEvent();
    void XPromoAdSkippedEvent(const xpromo::XPromoAdInfo& adInfo);
    void ProviderAdShowFailedEvent(int errorCode, const std::string& error);
    void XPromoAdShowFailedEvent(int32_t errorCode, const std::string& error);
    void ProviderAdClickedEvent(const std::string& location);
    void XPromoAdClickedEvent(const xpromo::XPromoAdInfo& adInfo);

    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd(const std::string& location);
    void CallRewardCallback(VideoResult result);
    void GiveUp();

    void AdLoadedEvent();
    void AdStartedEvent(bool isXPromoAd);
    void AdRewardedEvent(bool isXPromoAd);
    void AdSkippedEvent(bool isXPromoAd);
    void AdShowFailedEvent(int errorCode, bool isXPromoAd);

    VideoCallback m_adCallback;
    IDelegate* m_delegate = nullptr;
    eng::Ref<RewardAdBlocker> m_rewardAdBlocker;
};

}  // namespace ads
