#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

/// The analytics events of the kit's economy, built here once and handed to the analytics access.
class KitAnalytics {
public:
    /// Soft currency moved: the amount (negative when spent), the balance after it and why.
    static void CurrencyTransaction(int64_t amount, int64_t newBalance, std::string_view description);
    /// A level of an upgrade bought: "reward" for a video, "free" otherwise.
    static void UpgradeProgression(std::string_view upgradeName, bool videoReward, int32_t newLevel);
    /// Action numbers as the player-interaction event counts them (collect 1, double 2, triple 3, accept 4).
    static void PlayerInteraction(std::string_view system, int32_t action, int32_t value);
    static void GameItem(std::string_view itemID, int32_t quantity, std::string_view context);
    /// One more rewarded advert offered, counted into the pending offer event.
    static void RewardAdOffered();
};

}  // namespace kit
