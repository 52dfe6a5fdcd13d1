/*
 * Gives each kind of advert event its own class, so that the event name and the obligatory
 * arguments are fixed at construction. Banner, interstitial and reward events share AdSchema's
 * setters, which callers use after construction to add the outcome, bid and provider. The four
 * impression events share one constructor and differ in name alone. The remaining classes take
 * their whole content at once from arguments or a plain struct.
 */
#pragma once

#include "analytics/events/BaseSchema.h"

#include <optional>
#include <string>

namespace analytics {

/// The shared setters of the banner, interstitial and rewarded-advert events.
class AdSchema : public ClosedSchema {
public:
    // The six interaction setters write one key, app_ad_type, so an event carries a single
    // interaction and a later call takes the place of an earlier one. Until one is called the key
    // is absent.
    void SetInteractionClicked() { SetDictValue<AppAdType>("clicked"); }
    void SetInteractionShown() { SetDictValue<AppAdType>("shown"); }
    void SetInteractionClosed() { SetDictValue<AppAdType>("closed"); }
    void SetInteractionSkipped() { SetDictValue<AppAdType>("skipped"); }
    void SetInteractionFailed() { SetDictValue<AppAdType>("failed"); }
    void SetInteractionRewarded() { SetDictValue<AppAdType>("rewarded"); }
    // The wire key is app_ad_bid_usd and takes a float; a double parameter here would change the
    // value's kind, and StoreTyped would then drop the bid.
    void SetBidUSD(float bid) { SetDictValue<AppAdBid>(bid); }
    void SetAdProvider(const std::string& provider) { SetDictValue<AppAdProvider>(provider); }
    // An empty id is ignored, so it does not clear one set before.
    void SetAdUniqueID(const std::string& id) { SetIfSet<AppAdUniqueId>(id); }
    void SetSimulated(bool simulated) { SetDictValue<AppAdSimulation>(simulated); }
    void SetImpressionsCount(int32_t count) { SetDictValue<AppAdImpressionsCount>(count); }
    void SetStackCount(int32_t count) { SetDictValue<AppAdStackCount>(count); }

protected:
    // Protected, so that events are made through a subclass that supplies the wire name.
    AdSchema(const char* eventName, const std::string& mediator, const std::optional<std::string>& location);
};

class AdBannerSchema : public AdSchema {
public:
    explicit AdBannerSchema(const std::string& adMediator) : AdSchema("ad_banner", adMediator, std::nullopt) {}
};

class AdInterstitialSchema : public AdSchema {
public:
    AdInterstitialSchema(const std::string& mediator, const std::string& location)
        : AdSchema("ad_interstitial", mediator, location) {}
};

class AdRewardSchema : public AdSchema {
public:
    AdRewardSchema(const std::string& mediator, const std::string& location)
        : AdSchema("ad_reward", mediator, location) {}
};

class AdNoFillSchema : public ClosedSchema {
public:
    explicit AdNoFillSchema(const std::string& adUnitFormat);
};

/// What a mediation network reports of one impression. Texts go out only when set, numbers only when
/// they have a value.
struct AdImpressionData {
    std::string mediatorName, appVersion, adUnitID, adUnitName, adUnitFormat, impressionID, currency;
    // Nothing and zero differ here: an empty optional sends no key, while a revenue of 0.0 is sent
    // as 0.
    std::optional<double> publisherRevenue;
    std::string adGroupID, adGroupName, adGroupType;
    std::optional<int32_t> adGroupPriority;
    std::string country, precision, networkName, networkPlacementID, jsonRepresentation, adUniqueId, creativeId;
    std::optional<int64_t> loadTime;  ///< milliseconds
};

/// The common body of the four impression events.
class AdImpressionSchema : public ClosedSchema {
protected:
    AdImpressionSchema(const char* eventName, const AdImpressionData& data);
};

class AdImpressionStandardSchema : public AdImpressionSchema {
public:
    explicit AdImpressionStandardSchema(const AdImpressionData& d) : AdImpressionSchema("ad_impression", d) {}
};

class AdImpressionEarlySchema : public AdImpressionSchema {
public:
    // Carries the same fields as the standard event; the name alone tells the two apart.
    explicit AdImpressionEarlySchema(const AdImpressionData& d) : AdImpressionSchema("ad_impression_early", d) {}
};

class AdImpressionLoadedSchema : public AdImpressionSchema {
public:
    explicit AdImpressionLoadedSchema(const AdImpressionData& d) : AdImpressionSchema("ad_impression_loaded", d) {}
};

class AdImpressionErrorSchema : public AdImpressionSchema {
public:
    explicit AdImpressionErrorSchema(const AdImpressionData& d) : AdImpressionSchema("ad_impression_error", d) {}
};

class AdTouchesSchema : public ClosedSchema {
public:
    // The two indices are stored even when zero, while the three texts are left out when empty.
    AdTouchesSchema(const std::string& appAdId, const std::string& adUniqueId, const std::string& appAdData,
                    int32_t appAdStageIndex, int32_t appAdPartitionIndex);
};

/// One impression of an own advert, with the campaign figures that chose it.
struct XPromoImpressionData {
    std::string adType, adUniqueId, creativeID, creativeTargetGameID, campaignID, campaignType,
        campaignTenjinCampaignName;
    // The widths match the int32_t keys these fill; widening a field to int64_t would change its
    // kind and make StoreTyped drop it.
    int32_t campaignImpressionIndex = 0, impressionsCount = 0;
    float campaignProbability = 0, campaignLtv = 0, campaignBid = 0, campaignMinBid = 0, userLtv = 0;
    bool adNoFill = false, simulated = false;
};

class XPromoAdSchema : public ClosedSchema {
public:
    explicit XPromoAdSchema(const XPromoImpressionData& data);
};

class XPromoStageLoadedSchema : public ClosedSchema {
public:
    XPromoStageLoadedSchema(const std::string& adType, const std::string& adUniqueId, const std::string& creativeID,
                            const std::string& creativeTargetGameID, const std::string& campaignID,
                            const std::string& campaignType, const std::string& stageType, const std::string& stageUrl,
                            int64_t loadDuration);
};

}  // namespace analytics
