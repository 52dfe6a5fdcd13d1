/*
 * Shows the coins earned while away and pays them out once. Show creates the pop-up, and Configure
 * fixes the amount, fills the text and wires the video buttons. A button choice and the continue
 * button both end in Collect, which pays the base amount and closes. The advert's extra share is
 * paid separately by OnVideoSuccess. The showing flag is shared by all instances.
 */
#include "kit/upgrades/OfflineEarningsPopUp.h"

#include "core/utils/TextFormat.h"
#include "kit/bank/KitAnalytics.h"
#include "kit/bank/SimpleBank.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/math/Math.h"
#include "platform/ui/Text.h"

namespace kit {

using Type = VideoEarningsButtons::ButtonTypePressed;

// The rate is rounded before multiplying: 2.5 per minute becomes 2, and 150 seconds count as 2
// minutes, giving 4 coins. Less than a full minute gives 0.
int64_t OfflineEarningsPopUp::Amount(int time, float earningsPerMinute) {
    return int64_t(eng::RoundHalfEven(earningsPerMinute)) * int64_t(time / 60);
}

bool OfflineEarningsPopUp::Show(int time, float earningsPerMinute, VideoEarningsButtons::Settings settings) {
    auto* popup = ShowPopup<OfflineEarningsPopUp>(TEMPLATE_PATH);
    if (!popup) return false;
    popup->Configure(time, earningsPerMinute, std::move(settings));
    return true;
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute, VideoEarningsButtons::Settings settings) {
    m_amount = Amount(time, earningsPerMinute);
    if (eng::Text* text = m_amountUI.Get())
        text->SetText(m_symbol + core::TextFormat::FormatNumber(m_amount, m_earnedAmountFormat));
    *s_isShowing = true;
    VideoEarningsButtons* buttons = m_earningsButtons.Get();
    // Only the video buttons are skipped here; the amount is already set, so Collect can still pay
    // it.
    if (!buttons || !settings) return;
    const int64_t amount = m_amount;
    eng::Ref<OfflineEarningsPopUp> self(this);
    buttons->Config(
        amount, settings,
        [self](Type type) {
            if (OfflineEarningsPopUp* popup = self.Get()) popup->OnButtonSelection(type);
        },
        [amount](Type type, int mult) { OnVideoSuccess(amount, type, mult); }, false, nullptr, -1);
}

bool OfflineEarningsPopUp::Collect() {
    if (m_collected) return false;
    // Set before the calls below, so a second press or a nested call finds it set and pays
    // nothing.
    m_collected = true;
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->ResetOfflineTime();
    if (SimpleBank* bank = SimpleBank::Instance()) bank->AddMoney(m_amount, CONTEXT);
    Close();
    *s_isShowing = false;
    return true;
}

void OfflineEarningsPopUp::OnButtonSelection(Type) { Collect(); }

void OfflineEarningsPopUp::OnVideoSuccess(int64_t amount, Type buttonType, int mult) {
    // The base was left to Collect, so only the rest is added: for 100 coins tripled, Collect pays
    // 100, this adds 200 and the event reports 300.
    if (SimpleBank* bank = SimpleBank::Instance()) bank->AddMoney(amount * (mult - 1), CONTEXT);
    // Any other button is reported as action 1, the same as the continue button.
    int action = buttonType == Type::DOUBLE || buttonType == Type::TRIPLE ? int(buttonType) : 1;
    KitAnalytics::PlayerInteraction("reward_offline_earnings", action, int32_t(amount * mult));
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    if (Collect()) KitAnalytics::PlayerInteraction("reward_offline_earnings", 1, int32_t(m_amount));
}

void OfflineEarningsPopUp::OnDestroy() {
    // A pop-up that never got as far as a choice must not hold back every later offer.
    *s_isShowing = false;
    core::PopUpBase::OnDestroy();
}

}  // namespace kit
