#pragma once

#include "backend/objects/CrossPromotionRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xpromo {

class CrossPromotionCache;

/// One place of the game where promotions show: its adverts in answer order, the rotation index that
/// survives restarts (saved under the location's name), and the gates that decide whether it may show now.
class CrossPromotionLocation {
public:
    using Ad = std::shared_ptr<backend::CrossPromotionAd>;

    CrossPromotionLocation(std::string name, std::shared_ptr<backend::CrossPromotionLocationInfo> info,
                           std::vector<Ad> ads, CrossPromotionCache& cache);

    /// Restores the saved index, restarts the rotation when the list changed or a new day began, and caches
    /// the current advert's video.
    void Init();

    int AdsCount() const { return int(m_ads.size()); }
    bool ShowAds() const { return m_locationInfo && m_locationInfo->showAds; }
    bool Muted() const { return m_locationInfo && m_locationInfo->mute; }
    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    const std::vector<Ad>& Ads() const { return m_ads; }

    bool CanShow() const { return AdsCount() > 0 && ShowAds() && IsIndexInLimits(); }
    bool IsIndexInLimits() const { return m_index >= 0 && m_index < AdsCount(); }
    void UpdateAd();
    /// The advert shown now or last; null before any.
    const Ad& GetAd() const { return m_currentAd; }
    bool IsEmptyAd() const { return m_currentAd && m_currentAd->status == "empty"; }
    int32_t GetLoopCount() const { return m_currentAd ? m_currentAd->loopCount : 0; }
    int64_t GetTimer() const { return m_currentAd ? m_currentAd->timer : 0; }  ///< ms
    std::string GetActionUrl() const { return m_currentAd ? m_currentAd->actionUrl : std::string(); }
    /// The current advert's video as a local file, or none while it is not cached.
    std::optional<std::string> GetVideoPath();
    /// The address of the current advert's backup image, or none.
    std::optional<std::string> GetImage() const;

    void CacheNext();
    int BumpIndex();
    void TryWrapIndexInLimits();

    bool GetBoolParam(const std::string& key) const;
    int32_t GetIntParam(const std::string& key) const;
    bool CanShow_TimeBefore() const;
    float GetDelayBeforeClose() const;  ///< seconds
    /// The boot gate, evaluated once per run; later calls give the first answer.
    bool CanShow_BootsBetween();
    void IncreaseAdsBetweenCounter();
    bool CanShow_AdsBetween();
    void IncreaseAdsThisSession() { ++s_adsThisSession; }
    int32_t GetAdsThisSession() const { return s_adsThisSession; }

    void CheckExpiracy();
    /// Whether a local day began since the last check; the very first check only records the day.
    bool IsNewDay();

    // For the manager, which refills the list at each answer.
    void ClearAds() { m_ads.clear(); }
    void AddAd(Ad ad) { m_ads.push_back(std::move(ad)); }

    /// The base address of backup images (the content host); a setting of the build.
    static std::string s_imageBaseUrl;

private:
    void SaveIndex();

    std::vector<Ad> m_ads;
    Ad m_currentAd;
    std::shared_ptr<backend::CrossPromotionLocationInfo> m_locationInfo;
    int32_t m_index = 0;
    std::string m_name;
    CrossPromotionCache& m_cache;
    bool s_hasCounterIncreased = false;
    bool s_canShowCrossPromotionBootsBetween = false;
    int32_t s_adsThisSession = 0;
};

}  // namespace xpromo
