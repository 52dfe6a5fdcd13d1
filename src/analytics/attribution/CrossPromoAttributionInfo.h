#pragma once

#include <map>
#include <optional>
#include <string>

namespace analytics {

/// What attributes a click or an impression of a promoted title: its store id, the campaign and the
/// attribution parameters of the campaign link.
struct CrossPromoAttributionInfo {
    /// The host of campaign links; the app id follows it in the path.
    static constexpr const char* LINK_HOST = "attribution.example.com/";

    std::string AppId;
    std::string Campaign;
    std::map<std::string, std::string> Params;

    /// Reads a campaign link; nothing without an app id or a "c" parameter.
    static std::optional<CrossPromoAttributionInfo> GetInfoFromCampaignUrl(const std::string& link);

    void SetHasProviderFill(bool hasFill);
    void SetAdUniqueId(const std::string& id);
    void SetAdImpressionCount(int32_t count);
    void SetCampaignCost(double costInUsd);
    std::string ToString() const;
};

}  // namespace analytics
