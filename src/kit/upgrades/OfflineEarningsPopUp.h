#pragma once

#include "core/popups/PopUpBase.h"
#include "kit/rewards/VideoEarningsButtons.h"
#include "platform/scene/Statics.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Text;
}
namespace settings {
struct VideoRewardButtonSettings;
}

namespace kit {

/// The pop-up that pays the coins earned while the player was away: collected as they are, or doubled or
/// tripled by a rewarded advert. It pays once, and the advert's share arrives even after it has closed.
class OfflineEarningsPopUp : public core::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/OfflineEarningsPopUp";
    static constexpr const char* CONTEXT = "offline_earnings";

    // Authored.
    eng::Ref<eng::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol;
    eng::Ref<VideoEarningsButtons> m_earningsButtons;

    /// Coins for `time` seconds away at `earningsPerMinute`: the rate rounded (halves to even) times the whole
    /// minutes.
    static int64_t Amount(int time, float earningsPerMinute);
    /// Shows the pop-up for that time away; false, paying nothing, when it cannot be shown.
    static bool Show(int time, float earningsPerMinute, VideoEarningsButtons::Settings videoRewardButtonSettings);
    static bool IsShowing() { return *s_isShowing; }

    void Configure(int time, float earningsPerMinute, VideoEarningsButtons::Settings videoRewardButtonSettings);
    void OnButtonSelection(VideoEarningsButtons::ButtonTypePressed buttonType);
    /// The advert's share: amount x (mult - 1). Static: it may come after the pop-up is gone.
    static void OnVideoSuccess(int64_t amount, VideoEarningsButtons::ButtonTypePressed buttonType, int mult);
    void OnContinueButtonPressed();
    int64_t Earned() const { return m_amount; }

protected:
    void OnDestroy() override;

private:
    bool Collect();

    int64_t m_amount = 0;
    bool m_collected = false;
    static inline eng::Resettable<bool> s_isShowing{false};
};

}  // namespace kit
