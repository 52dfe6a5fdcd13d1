#pragma once

#include "core/ui/UIAnimator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace settings {
struct VideoRewardButtonSettings;
}

namespace kit {

/// The collect, double and triple buttons of a payout: the collect button after a delay, and the double
/// offer, or the triple once the double has been turned down often enough (counted per earnings type). The
/// owner hears which button was pressed and the multiplier it pays.
class VideoEarningsButtons : public eng::Component {
public:
    /// Also the payout multiplier.
    enum class ButtonTypePressed : int32_t { COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };
    using Settings = std::shared_ptr<const settings::VideoRewardButtonSettings>;
    using ClickedCallback = std::function<void(ButtonTypePressed)>;
    using SuccessCallback = std::function<void(ButtonTypePressed, int multiplier)>;

    /// One button of the group.
    struct ButtonConfig {
        eng::Ref<core::UIAnimator> m_anim;
        eng::Ref<eng::Text> m_text;
        eng::Ref<eng::Button> m_button;
        eng::Ref<eng::Object> m_visual;

        void SetActive(bool active) const;
        void SetButtonText(const std::string& text) const;
        void SetButtonInteractable(bool interactable) const;
        void PlayAnimation(const std::string& name) const;
    };

    // Authored.
    ButtonConfig m_doubleButton, m_tripleButton, m_collectButton;

    void Config(int64_t amount, Settings settings, ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess,
                bool forceTriple = false, std::function<void()> onAdFailed = nullptr,
                float claimDelayOverrideSeconds = -1);
    void Config(int64_t amount, ClickedCallback onButtonClicked);
    void UpdateAmount(int64_t amount) { m_amount = amount; }
    static bool HasInternetConnection();

    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();

    void ResetIgnoreCount() const;
    int GetNumberOfTimesIgnoredDouble() const;
    ButtonTypePressed OfferShown() const { return m_videoRewardTryingToShow; }
    /// The group has paid: it takes no further press, and a late advert pays nothing more.
    bool IsResolved() const { return m_outcome->resolved; }
    /// Real seconds that a collect pressed while an advert's answer is on its way waits for that answer;
    /// the provider's wait for a late reward is half a second.
    static constexpr float COLLECT_WAITS_FOR_ADVERT = 2.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// What closing the group needs, kept apart from the group so that an advert finishing after the
    /// group is gone still pays.
    struct Outcome {
        SuccessCallback videoSuccess;
        Settings settings;
        ButtonTypePressed offered = ButtonTypePressed::DOUBLE;
        bool resolved = false;
    };
    /// Pays once: the first of a collect and a finished advert closes the group.
    static void CallCloseCallback(Outcome& outcome, ButtonTypePressed pressed);

    void Press(ButtonTypePressed type);
    /// The advert asked for did not pay: the buttons stay, and a collect that waited for it goes ahead.
    void AdvertNotPaid();
    eng::Routine CollectAfterAdvert(float seconds);
    void ShowOffer(ButtonTypePressed offer);
    eng::Routine OfferDelay(float seconds, bool forceTriple);
    eng::Routine CollectDelay(float seconds);

    int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::COLLECT;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::DOUBLE;
    std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
    std::function<void()> m_onAdFailed;
    ClickedCallback m_onButtonClicked;
    eng::RoutineHandle m_collectButtonDelay;
    bool m_awaitingAdvert = false;        ///< a double or triple advert is on its way; another is not asked for
    eng::RoutineHandle m_collectWaiting;  ///< a collect pressed meanwhile, waiting for the advert's answer
};

}  // namespace kit
