#pragma once

#include "platform/scene/Statics.h"

#include <cstdint>
#include <memory>

namespace settings {
struct VideoRewardButtonSettings;
}

namespace kit {

/// The pop-up that pays the coins earned while the player was away.
class OfflineEarningsPopUp {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/OfflineEarningsPopUp";

    /// Coins for `time` seconds away at `earningsPerMinute`: the rate rounded (halves to even) times the whole
    /// minutes.
    static int64_t Amount(int time, float earningsPerMinute);
    /// Shows the pop-up for that time away; false, paying nothing, when it cannot be shown.
    static bool Show(int time, float earningsPerMinute,
                     std::shared_ptr<const settings::VideoRewardButtonSettings> videoRewardButtonSettings);
    static bool IsShowing() { return *s_isShowing; }

private:
    static inline eng::Resettable<bool> s_isShowing{false};
};

}  // namespace kit
