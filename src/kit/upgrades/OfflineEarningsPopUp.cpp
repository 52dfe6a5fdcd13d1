#include "kit/upgrades/OfflineEarningsPopUp.h"

#include "platform/math/Math.h"
#include "platform/scene/Scene.h"

namespace kit {

int64_t OfflineEarningsPopUp::Amount(int time, float earningsPerMinute) {
    return int64_t(eng::RoundHalfEven(earningsPerMinute)) * int64_t(time / 60);
}

bool OfflineEarningsPopUp::Show(int time, float earningsPerMinute,
                                std::shared_ptr<const settings::VideoRewardButtonSettings> videoRewardButtonSettings) {
    // Without its template and the core canvas there is nothing to show; the stamp stays, so the offer comes
    // again at the next return.
    if (!eng::Templates::Exists(TEMPLATE_PATH)) return false;
    return false;
}

}  // namespace kit
