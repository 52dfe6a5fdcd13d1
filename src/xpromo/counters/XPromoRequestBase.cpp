/*
 * Builds the identity fields that open the request bodies and converts read answers into a
 * restricted table form. Both functions are static and keep no state, so they can be used without
 * a request object.
 */
#include "xpromo/counters/XPromoRequestBase.h"

#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/utils/VendorID.h"
#include "platform/device/DeviceInfo.h"

#include <algorithm>
#include <cctype>

namespace xpromo {

using core::Zudorova;

eng::Table XPromoRequestBase::GetPlayerAndGameID(bool withSessionData) {
    auto* server = Zudorova::Server();
    eng::Table table;
    std::optional<std::string> player = server ? server->GetPlayerID() : std::nullopt;
    // Without a server or a player id the field is set to a null value, not to empty text.
    table.Set("player_id", player ? eng::Value(*player) : eng::Value());
    table.Set("player_idfv", core::VendorID::Get());
    table.Set("game_id", GAME_ID);
    if (!withSessionData) return table;
    table.Set("session_id", *analytics::AnalyticsManager::SESSION_ID);
    std::string country = Zudorova::Core() ? Zudorova::Core()->DeviceGetRegion().value_or("") : "";
    // The unsigned char parameter matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    table.Set("country", country);
    table.Set("platform", server ? server->GetPlatformID() : std::string());
    table.Set("game_device_model", eng::DeviceInfo::Current().model);
    return table;
}

// Copies depth first, and one unfit value at any depth discards the whole answer. {"a": "1", "b":
// {"c": null}} gives b holding an empty table c, while {"a": {"b": 5}} gives none.
std::optional<eng::Table> XPromoRequestBase::ParseRecursive(const eng::Value& answer) {
    const eng::Table* source = answer.AsTable();
    if (!source) return std::nullopt;
    eng::Table copy;
    for (const auto& [key, value] : *source) {
        if (value.IsString()) {
            copy.Set(key, value);
        } else if (value.IsNull()) {
            copy.Set(key, eng::Table{});
        } else if (value.IsTable()) {
            auto inner = ParseRecursive(value);
            if (!inner) return std::nullopt;
            copy.Set(key, std::move(*inner));
        } else {
            return std::nullopt;
        }
    }
    return copy;
}

}  // namespace xpromo
