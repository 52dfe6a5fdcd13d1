#pragma once

#include "analytics/rating/RatingsManager.h"
#include "core/popups/PopUpBase.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace eng {
class Button;
class Text;
}  // namespace eng
namespace core {
class UIAnimator;
}

namespace analytics {

/// The five-star pop-up. A low rating leads to a feedback e-mail, a happy one to the store page.
class RatePopUp : public core::PopUpBase {
public:
    static constexpr float STAR_DELAY = 0.1f;         ///< real seconds between stars filling in
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;  ///< real seconds before a low rating's button shows
    /// Real seconds that the input blocker waits for the store page to take the player away; after that the
    /// page is taken not to have opened, and the pop-up can be used again.
    static constexpr float STORE_OPEN_WAIT = 3.0f;

    // Authored.
    std::vector<eng::Ref<core::UIAnimator>> m_stars;  ///< left to right, states "Empty" and "FilledIn"
    eng::Ref<eng::Text> m_title, m_content, m_buttonText;
    eng::Ref<eng::Button> m_button;
    eng::Ref<eng::Object> m_closeButton, m_lockInputLayer;

    void OnStarPressed(int32_t number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    /// Opens the store page and remembers that the player went there; false when the device refused it.
    bool OpenReviewPage();
    int32_t Rating() const { return m_rating; }
    bool Rated() const { return m_rated; }

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    eng::Routine FillStar(eng::Ref<core::UIAnimator> star, float delay);
    eng::Routine ShowFeedbackButton();
    void ShowButton(bool shown);
    void Block(bool blocked);
    eng::Routine UnblockUnlessAway();
    void SendFeedbackEmail();
    void SetCloseType(const char* type);

    int32_t m_rating = 0;
    bool m_rated = false;
    eng::RoutineHandle m_showButtonsRoutine;
    bool m_leftFeedback = false;
    eng::RoutineHandle m_unblockRoutine;
};

/// The rating plug-in on the boot object.
class RatingInterface : public eng::Component, public RatingsManager::IDelegate {
public:
    // Authored.
    std::string m_templateRatingPopUp;

    std::string GetRatingTemplateObject() override { return m_templateRatingPopUp; }
};

}  // namespace analytics
