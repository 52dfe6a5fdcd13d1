#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "settings/records/CoreSettingsRecords.h"
#include "settings/records/GameplaySettingsRecords.h"
#include "settings/records/PellomarSettingsRecords.h"
#include "settings/records/ServiceSettingsRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {

/// The one remote settings document (object "settings", type "game"): each top-level key holds the record
/// of one part of the system. A record is present only when the document carries its key, except `gdpr`
/// and `ratingsSettings`, which every document has; every reader tests for absence.
class GameSettings : public backend::ServerObjectDocument {
public:
    using GameplaySettings = settings::GameplaySettings;
    using PrizeBoxSettings = settings::PrizeBoxSettings;
    using CosmeticSettings = settings::CosmeticSettings;
    using ProgressRewardSettings = settings::ProgressRewardSettings;
    using Upgrades = settings::Upgrades;
    using UpgradeSettings = settings::UpgradeSettings;
    using VideoRewardButtonSettings = settings::VideoRewardButtonSettings;
    using ProjectPushNotificationSettings = settings::ProjectPushNotificationSettings;
    using AppsFlyerAttributionSettings = settings::AppsFlyerAttributionSettings;
    using TenjinAttributionSettings = settings::TenjinAttributionSettings;
    using Links = settings::Links;

    static constexpr const char* GAME_ID = "pellomar";

    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<Upgrades> upgradeSettings;
    std::shared_ptr<VideoRewardButtonSettings> levelCompleteVideoRewardButton;
    std::shared_ptr<PellomarSettings> pellomarSettings;
    std::shared_ptr<VideoRewardButtonSettings> offlineVideoRewardButton;
    std::shared_ptr<ProjectPushNotificationSettings> projectPushNotificationSettings;
    std::shared_ptr<QualityControlSettings> qualityControlSettings;
    std::string gameID;  ///< a download replaces a cached document only when this is "pellomar"
    std::string abGroup = "default";
    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdSettings> adSettings;
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;  ///< key "analyticsSampling"
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;        ///< key "crossPromotionGlobalSettings"
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<GDPR> gdpr = std::make_shared<GDPR>();
    std::shared_ptr<VxIDFASettings> idfaSettings;
    std::shared_ptr<MarloSettings> marloSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<MarketSettings> marketSettings;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::optional<std::vector<std::shared_ptr<PushNotificationInfo>>> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings = std::make_shared<RatingsSettings>();
    std::shared_ptr<SubscriptionSettings> subscriptionSettings;
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::shared_ptr<TenjinAttributionSettings> tenjinAttributionSettings;
    std::shared_ptr<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::shared_ptr<XPromoSettings> xPromoSettings;
    std::shared_ptr<LoadGameSettings> loadGameSettings;
    std::shared_ptr<AdSettingsIronSource> adSettingsIronSource;
    std::shared_ptr<HuqSettings> huqSettings;

    const backend::KeyTable& Keys() const override;
    /// Only a document of this game can replace a cached one; then the newer "updated_on" wins.
    bool IsNewer(const backend::ServerObjectBase* cached) const override;

    std::shared_ptr<AdSettings> GetAdSettings() const { return adSettings; }
    /// The document must hold `adSettings`.
    int64_t GetInterstitialGlobalCoolDown() const { return adSettings->interstitialGlobalCoolDown; }
};

}  // namespace settings
