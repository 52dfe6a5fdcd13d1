/*
 * Binds the cross-promotion records to their backend keys and turns their text codes into enums,
 * analytics names and debug tables. Each record's Keys returns a table pairing key texts with
 * members; the extension functions read the filled fields and change nothing. Codes are compared
 * exactly, case included, and an unknown one falls to a fixed default, so callers need no error
 * path. Predictions reuse the creative's ad type rules.
 */
#include "backend/objects/XPromoRecords.h"

namespace backend {

// The table is built on the first call and shared by all campaigns, which works because its
// entries are given pointers to members and not to one object's fields. The key text is the
// backend's and may differ from the member's name: "campaign_type" belongs to type.
const KeyTable& XPromoCampaign::Keys() const {
    using R = XPromoCampaign;
    static const KeyTable keys{
        DocumentKeys(),
        {Key("xpromo_creative_id", &R::creativeID), Key("xpromo_campaign_id", &R::campaignID),
         Key("campaign_type", &R::type), Key("click_url", &R::clickUrl),
         Key("tenjin_campaign_name", &R::tenjinCampaignName),
         Key("xpromo_campaign_impression_index", &R::impressionIndex), Key("probability", &R::probability),
         Key("min_ltv", &R::minLtv), Key("max_bid", &R::maxBid), Key("min_bid", &R::minBid)}};
    return keys;
}

const KeyTable& XPromoStruct::Keys() const {
    using R = XPromoStruct;
    static const KeyTable keys{
        DocumentKeys(),
        {Key("current_ltv", &R::currentLtv), Key("max_impressions_per_session", &R::maxImpressionsPerSession),
         Key("impression_cooldown_count", &R::cooldownCount), Key("impression_cooldown_ms", &R::cooldownMs),
         Key("ordered_campaigns", &R::orderedCampaigns), Key("weighted_campaigns", &R::weightedCampaigns)}};
    return keys;
}

const KeyTable& XPromoCreative::Timer::Keys() const {
    static const KeyTable keys{DocumentKeys(), {Key("key", &Timer::key), Key("value", &Timer::value)}};
    return keys;
}

const KeyTable& XPromoCreative::Stage::Keys() const {
    static const KeyTable keys{
        DocumentKeys(), {Key("url", &Stage::url), Key("asset_type", &Stage::assetType), Key("timers", &Stage::timers)}};
    return keys;
}

const KeyTable& XPromoCreative::Keys() const {
    using R = XPromoCreative;
    static const KeyTable keys{
        DocumentKeys(),
        {Key("name", &R::name), Key("ad_type", &R::adType), Key("target_game_id", &R::targetGameID),
         Key("orientation", &R::orientation), Key("stages", &R::stages)}};
    return keys;
}

const KeyTable& XPromoPredict::Keys() const {
    using R = XPromoPredict;
    static const KeyTable keys{
        DocumentKeys(),
        {Key("app_creative_campaign_id", &R::campaignId), Key("app_creative_target_game_id", &R::creativeTargetGameId),
         Key("bid", &R::bid), Key("ad_type", &R::adType), Key("ad_unit", &R::adUnit), Key("model_bid", &R::model_bid),
         Key("ltv", &R::ltv)}};
    return keys;
}

// An empty type, or one in another case such as "ML", counts as DISABLED.
XPromoCampaignExtensions::CampaignType XPromoCampaignExtensions::GetCampaignType(const XPromoCampaign& campaign) {
    if (campaign.type == "ml") return CampaignType::ML;
    if (campaign.type == "testing") return CampaignType::TESTING;
    if (campaign.type == "boost") return CampaignType::BOOST;
    return CampaignType::DISABLED;
}

std::optional<eng::Table> XPromoCampaignExtensions::GetHashtable(const XPromoCampaign& c) {
    return eng::Table{{"creativeID", c.creativeID},
                      {"campaignID", c.campaignID},
                      {"type", c.type},
                      {"clickUrl", c.clickUrl},
                      {"tenjinCampaignName", c.tenjinCampaignName},
                      {"impressionIndex", c.impressionIndex},
                      {"probability", c.probability},
                      {"minLtv", c.minLtv},
                      {"maxBid", c.maxBid},
                      {"minBid", c.minBid}};
}

// "ban" has no branch of its own: it reaches BANNER by the same last return as an unknown code.
XPromoCreativeExtensions::AdType XPromoCreativeExtensions::AdTypeFromCode(const std::string& code) {
    if (code == "rv") return AdType::REWARD;
    if (code == "int") return AdType::INTERSTITIAL;
    if (code == "bigban") return AdType::BIG_BANNER;
    return AdType::BANNER;
}

XPromoCreativeExtensions::AdType XPromoCreativeExtensions::GetAdType(const XPromoCreative& creative) {
    return AdTypeFromCode(creative.adType);
}

// Undoes AdTypeFromCode for the four known codes only: an unknown "xyz" becomes BANNER and comes
// back as "ban".
std::string XPromoCreativeExtensions::GetAdType(AdType type) {
    switch (type) {
        case AdType::INTERSTITIAL:
            return "int";
        case AdType::REWARD:
            return "rv";
        case AdType::BIG_BANNER:
            return "bigban";
        default:
            return "ban";
    }
}

// Works from the raw code and not from AdType, so an unknown code stays visible as "unknown" where
// GetAdType would call it BANNER. The two banner codes are merged into one name.
std::string XPromoCreativeExtensions::GetAnalyticsAdType(const XPromoCreative& creative) {
    if (creative.adType == "rv") return "reward";
    if (creative.adType == "int") return "interstitial";
    if (creative.adType == "ban" || creative.adType == "bigban") return "banner";
    return "unknown";
}

XPromoCreativeExtensions::Orientation XPromoCreativeExtensions::GetOrientation(const XPromoCreative& creative) {
    return creative.orientation == "landscape" ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

// "html5" is not tested for; it shares the fallback with unknown and empty types.
XPromoCreativeExtensions::AssetType XPromoCreativeExtensions::GetAssetType(const XPromoCreative::Stage& stage) {
    if (stage.assetType == "gif") return AssetType::GIF;
    if (stage.assetType == "jpg") return AssetType::JPG;
    if (stage.assetType == "mp4") return AssetType::MP4;
    if (stage.assetType == "png") return AssetType::PNG;
    return AssetType::HTML5;
}

int32_t XPromoCreativeExtensions::GetTimerValue(const XPromoCreative::Stage& stage, TimerType type) {
    // Indexed by the enum's value, so the order must follow TimerType: SKIP is 1 and picks "skip".
    // A new timer type needs its name added here, or the index runs past the array.
    static const char* const names[] = {"close", "skip", "duration"};
    if (!stage.timers) return -1;
    // Entries may be null and are passed over. A stored value of -1 looks the same to the caller
    // as no timer.
    for (const auto& timer : *stage.timers)
        if (timer && timer->key == names[int(type)]) return timer->value;
    return -1;
}

std::optional<eng::Table> XPromoCreativeExtensions::GetHashtable(const XPromoCreative& c) {
    eng::List stages;
    // A null stage still takes a place as an empty value, so positions in the list match those in
    // the record.
    if (c.stages)
        for (const auto& stage : *c.stages)
            stages.push_back(stage ? eng::Value(stage->GenerateHashTable(false)) : eng::Value());
    // Missing stages become an empty value while a present but empty list stays a list, which
    // keeps the two cases apart.
    return eng::Table{{"name", c.name},
                      {"adType", c.adType},
                      {"targetGameID", c.targetGameID},
                      {"orientation", c.orientation},
                      {"stages", c.stages ? eng::Value(stages) : eng::Value()}};
}

XPromoCreativeExtensions::AdType XPromoPredictExtensions::GetAdType(const XPromoPredict& prediction) {
    return XPromoCreativeExtensions::AdTypeFromCode(prediction.adType);
}

std::string XPromoPredictExtensions::GetAdType(XPromoCreativeExtensions::AdType type) {
    return XPromoCreativeExtensions::GetAdType(type);
}

}  // namespace backend
