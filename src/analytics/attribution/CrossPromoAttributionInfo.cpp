/*
 * Turns a campaign link into an app id, a campaign and a map of parameters, which the setters then
 * extend or overwrite. The text between the host and the "?" is the app id, so "id1?c=summer&x=7"
 * after the host yields id1, summer and x = 7.
 */
#include "analytics/attribution/CrossPromoAttributionInfo.h"

#include "core/utils/VendorID.h"

#include <fmt/format.h>
#include <cctype>

namespace analytics {

std::optional<CrossPromoAttributionInfo> CrossPromoAttributionInfo::GetInfoFromCampaignUrl(const std::string& link) {
    size_t host = link.find(LINK_HOST);
    if (host == std::string::npos) return std::nullopt;
    size_t start = host + std::string(LINK_HOST).size();
    size_t query = link.find('?', start);
    CrossPromoAttributionInfo info;
    bool hasCampaign = false;
    info.AppId = link.substr(start, query == std::string::npos ? std::string::npos : query - start);
    // Name=value pairs follow a "?" or a "&"; a value runs to the next "&", "|" or white space.
    for (size_t i = 0; i < link.size(); ++i) {
        if (link[i] != '?' && link[i] != '&') continue;
        size_t equals = link.find('=', i + 1);
        if (equals == std::string::npos) break;
        std::string name = link.substr(i + 1, equals - i - 1);
        // A parameter without "=" makes the name run into the next pair: "?flag&c=x" gives
        // "flag&c" here. Skipping it lets the scan reach the "&" and read c on its own.
        if (name.find_first_of("?&|") != std::string::npos) continue;
        size_t end = equals + 1;
        while (end < link.size() && link[end] != '&' && link[end] != '|' && !std::isspace((unsigned char)link[end]))
            ++end;
        std::string value = link.substr(equals + 1, end - equals - 1);
        if (name == "c") {
            info.Campaign = value;
            hasCampaign = true;
        } else {
            info.Params[name] = value;
        }
        // The loop's ++i then lands on end, so an "&" there opens the next pair.
        i = end - 1;
    }
    // hasCampaign records presence, so "c=" with an empty value still counts.
    if (info.AppId.empty() || !hasCampaign) return std::nullopt;
    std::string device = core::VendorID::DeviceIdentifier();
    // Added after parsing, so it replaces a link parameter of the same name.
    if (device != "n/a") info.Params["md5_android_id"] = device;
    return info;
}

void CrossPromoAttributionInfo::SetHasProviderFill(bool hasFill) {
    Params["af_adset_id"] = Params["af_adset"] = hasFill ? "paid" : "no_fill";
}

void CrossPromoAttributionInfo::SetAdUniqueId(const std::string& id) {
    if (!id.empty()) Params["af_sub2"] = id;
}

void CrossPromoAttributionInfo::SetAdImpressionCount(int32_t count) { Params["af_sub3"] = std::to_string(count); }

void CrossPromoAttributionInfo::SetCampaignCost(double costInUsd) {
    // Fixed notation with eight decimals: 0.0125 becomes 0.01250000, without an exponent for tiny
    // costs.
    Params["af_cost_value"] = fmt::format("{:.8f}", costInUsd);
    Params["af_cost_model"] = "CPI";
}

std::string CrossPromoAttributionInfo::ToString() const {
    std::string text = fmt::format("appId: {}, campaign: {} params: [", AppId, Campaign);
    for (const auto& [name, value] : Params) text += fmt::format(" \"{}\": \"{}\" ", name, value);
    return text + "]";
}

}  // namespace analytics
