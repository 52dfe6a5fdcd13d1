/*
 * Turns advert data into typed key and value pairs of analytics events. By the time one of these
 * constructor bodies runs, the BaseSchema constructor has stored the common fields, such as the
 * creation time; the body then adds the event name and the advert's own fields. Empty texts are
 * mostly left out by SetIfSet, absent numbers by SetIfValue, and plain numbers go in through
 * SetDictValue as they are. Nothing is sent here: the name enters the table later, in
 * ApplySpecialParams.
 */
#include "analytics/events/AdSchemas.h"

#include <limits>

namespace analytics {

// The mediator is stored without the emptiness test that SetIfSet makes, under the app_ad_context
// key. A location of nullopt, as banners pass, writes no app_ad_location key.
AdSchema::AdSchema(const char* eventName, const std::string& mediator, const std::optional<std::string>& location) {
    m_eventName = eventName;
    SetDictValue<AppAdContext>(mediator);
    if (location) SetDictValue<AppAdLocation>(*location);
}

AdNoFillSchema::AdNoFillSchema(const std::string& adUnitFormat) {
    m_eventName = "no_fill";
    SetIfSet<AppAdUnitFormat>(adUnitFormat);
}

// A default-constructed AdImpressionData adds no advert keys, so such an event holds just the
// common fields and its name.
AdImpressionSchema::AdImpressionSchema(const char* eventName, const AdImpressionData& d) {
    m_eventName = eventName;
    SetIfSet<AppAdContext>(d.mediatorName);
    SetIfSet<AppAdVersion>(d.appVersion);
    SetIfSet<AppAdUnitID>(d.adUnitID);
    SetIfSet<AppAdUnitName>(d.adUnitName);
    SetIfSet<AppAdUnitFormat>(d.adUnitFormat);
    SetIfSet<AppAdImpressionID>(d.impressionID);
    SetIfSet<AppAdCurrency>(d.currency);
    SetIfSet<AppAdGroupID>(d.adGroupID);
    SetIfSet<AppAdGroupName>(d.adGroupName);
    SetIfSet<AppAdGroupType>(d.adGroupType);
    SetIfSet<AppAdCountry>(d.country);
    SetIfSet<AppAdPrecision>(d.precision);
    SetIfSet<AppAdNetworkName>(d.networkName);
    SetIfSet<AppAdNetworkPlacementID>(d.networkPlacementID);
    SetIfSet<AppAdMopubJson>(d.jsonRepresentation);
    SetIfSet<AppAdUniqueId>(d.adUniqueId);
    SetIfSet<AppCreativeID>(d.creativeId);
    // The optional's own type picks the value kind: an optional double gives a Double, which
    // app_ad_publisher_revenue demands. Were the field a float, StoreTyped would drop the revenue
    // silently.
    SetIfValue<AppAdPublisherRevenue>(d.publisherRevenue);
    SetIfValue<AppAdGroupPriority>(d.adGroupPriority);
    // An absent load time writes no key, whereas 2147483648 ms goes out as -1 and 2147483647 ms
    // unchanged. Both arms are int64_t, so the value matches the Long kind of the key.
    if (d.loadTime) {
        // The collector reads the load time as a 32-bit number; anything longer is marked as unknown.
        SetDictValue<AppAdLoadTime>(*d.loadTime > std::numeric_limits<int32_t>::max() ? int64_t(-1) : *d.loadTime);
    }
}

AdTouchesSchema::AdTouchesSchema(const std::string& appAdId, const std::string& adUniqueId,
                                 const std::string& appAdData, int32_t appAdStageIndex, int32_t appAdPartitionIndex) {
    m_eventName = "ad_touches";
    SetIfSet<AppAdID>(appAdId);
    SetIfSet<AppAdUniqueId>(adUniqueId);
    SetIfSet<AppAdData>(appAdData);
    SetDictValue<AppAdStageIndex>(appAdStageIndex);
    SetDictValue<AppAdPartitionIndex>(appAdPartitionIndex);
}

XPromoAdSchema::XPromoAdSchema(const XPromoImpressionData& d) {
    m_eventName = "xpromo_impression";
    SetIfSet<AppAdType>(d.adType);
    SetIfSet<AppAdUniqueId>(d.adUniqueId);
    SetIfSet<AppCreativeID>(d.creativeID);
    SetIfSet<AppCreativeTargetGameID>(d.creativeTargetGameID);
    SetIfSet<AppCampaignID>(d.campaignID);
    SetIfSet<AppCampaignType>(d.campaignType);
    SetIfSet<AppCampaignTenjinCampaignName>(d.campaignTenjinCampaignName);
    // These figures are not optional, so a zero left from the struct's defaults is sent like a
    // measured zero.
    SetDictValue<AppCampaignImpressionIndex>(d.campaignImpressionIndex);
    SetDictValue<AppAdImpressionsCount>(d.impressionsCount);
    SetDictValue<AppCampaignProbability>(d.campaignProbability);
    SetDictValue<AppCampaignLtv>(d.campaignLtv);
    SetDictValue<AppCampaignBid>(d.campaignBid);
    SetDictValue<AppCampaignMinBid>(d.campaignMinBid);
    SetDictValue<AppUserLtv>(d.userLtv);
    SetDictValue<AppAdNoFill>(d.adNoFill);
    SetDictValue<AppAdSimulation>(d.simulated);
}

XPromoStageLoadedSchema::XPromoStageLoadedSchema(const std::string& adType, const std::string& adUniqueId,
                                                 const std::string& creativeID, const std::string& creativeTargetGameID,
                                                 const std::string& campaignID, const std::string& campaignType,
                                                 const std::string& stageType, const std::string& stageUrl,
                                                 int64_t loadDuration) {
    m_eventName = "xpromo_stage_loaded";
    SetIfSet<AppAdType>(adType);
    SetIfSet<AppAdUniqueId>(adUniqueId);
    SetIfSet<AppCreativeID>(creativeID);
    SetIfSet<AppCreativeTargetGameID>(creativeTargetGameID);
    SetIfSet<AppCampaignID>(campaignID);
    SetIfSet<AppCampaignType>(campaignType);
    SetIfSet<AppCreativeStageType>(stageType);
    SetIfSet<AppCreativeStageUrl>(stageUrl);
    SetDictValue<AppAdLoadTime>(loadDuration);
}

}  // namespace analytics
