#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace settings {
struct PushNotificationInfo;
}

/// Reminds the player, at every pause, when the offline earnings will have reached their cap.
class PushNotificationManager : public eng::Component {
public:
    static constexpr float MINUTE = 60.0f;

    void TrySendOfflineEarningsPushNotification();
    /// The reminder's coins: whole minutes of the cap times the upgrade's rate (halves to even).
    static int64_t OfflineAmount(int64_t maxTimeAwayMs, float upgradeValue);
    void SetPush(const settings::PushNotificationInfo& info, int64_t timeOverride,
                 std::optional<std::string> messageOverride, std::optional<std::string> titleOverride);

protected:
    void OnPause(bool paused) override {
        if (paused) TrySendOfflineEarningsPushNotification();
    }
};
