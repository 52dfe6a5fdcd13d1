/*
 * Runs the rating dialogue: a star press picks the rating and decides what the single confirm
 * button offers, and confirming then leads to a feedback mail or to the store page. Ratings below
 * the threshold go to mail and close the pop-up at once. Others raise an input blocker and open
 * the store, after which either a pause closes the pop-up or a timer lifts the blocker. Delays use
 * real-time routines, and the handles of those that a later step may cancel are kept.
 */
#include "analytics/rating/RatePopUp.h"

#include "analytics/events/GameSchemas.h"
#include "core/audio/UiSound.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/facade/ServerAccess.h"
#include "core/ui/UIAnimator.h"
#include "platform/app/Application.h"
#include "platform/net/FormEscape.h"
#include "platform/net/Http.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/document/GameSettingsRecord.h"

namespace analytics {

namespace {

constexpr const char* kEmpty = "Empty";
constexpr const char* kFilledIn = "FilledIn";

std::shared_ptr<settings::GameSettings> Current() { return core::CurrentGameSettings(); }

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}

// Form-style escaping, but spaces as "%20": mail programs show a "+" as it is.
std::string MailEscape(const std::string& text) {
    std::string escaped = eng::FormEscape(text), out;
    // A literal plus is already "%2B" after form escaping, so each "+" left stands for a space: "a
    // b+c" becomes "a+b%2Bc" and then "a%20b%2Bc".
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

}  // namespace

void RatePopUp::OnCreate() {
    PopUpBase::OnCreate();
    CreateSchema("VxAnalytics.UI.RatePopUp");
    SetText(m_title, core::LocalisedText::Format("RatingWidget.Title", {core::LocalisedText::Get("Generic.GameName")}));
    SetText(m_content, core::LocalisedText::Get("RatingWidget.PleaseRate"));
    // Nothing to confirm until a star has been pressed.
    ShowButton(false);
}

void RatePopUp::ShowButton(bool shown) {
    if (eng::Button* button = m_button.Get()) button->Owner().SetActive(shown);
}

void RatePopUp::SetCloseType(const char* type) {
    if (PlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(type);
}

eng::Routine RatePopUp::FillStar(eng::Ref<core::UIAnimator> star, float delay) {
    co_await eng::RealSeconds(delay);
    // The reference is resolved after the wait, as the star may have gone in the meantime.
    if (core::UIAnimator* s = star.Get()) s->PlayAnimation(kFilledIn);
}

eng::Routine RatePopUp::ShowFeedbackButton() {
    co_await eng::RealSeconds(SHOW_BUTTON_DELAY);
    SetText(m_buttonText, core::LocalisedText::Get("RatingWidget.Feedback"));
    ShowButton(true);
    // Set only once the button shows, so a low rating can still be changed during the delay; a
    // high one is fixed at once in OnStarPressed.
    m_rated = true;
}

void RatePopUp::OnStarPressed(int32_t number) {
    if (m_rated) return;
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    m_rating = number;
    for (size_t i = 0; i < m_stars.size(); ++i) {
        if (core::UIAnimator* star = m_stars[i].Get()) star->PlayAnimation(kEmpty);
        // Stars fill from the left, one after another: a rating of 3 starts stars 0, 1 and 2 after
        // zero, one and two times STAR_DELAY.
        if (int32_t(i) < number) StartRoutine(FillStar(m_stars[i], float(i) * STAR_DELAY));
    }
    std::shared_ptr<settings::GameSettings> current = Current();
    // With the default of 4, a 3 leads to feedback and a 4 to the store.
    int32_t threshold = current && current->ratingsSettings ? current->ratingsSettings->ratingReviewThreshold : 4;
    // Cancels the pending feedback button of an earlier low press. Without this, pressing 2 and
    // then quickly 5 would later turn the "Rate" label into "Feedback".
    StopRoutine(m_showButtonsRoutine);
    if (number < threshold) {
        SetText(m_content, core::LocalisedText::Get("RatingWidget.Low"));
        m_showButtonsRoutine = StartRoutine(ShowFeedbackButton());
    } else {
        SetText(m_buttonText, core::LocalisedText::Get("RatingWidget.Rate"));
        SetText(m_content, core::LocalisedText::Get("RatingWidget.HighPrize"));
        ShowButton(true);
        m_rated = true;
    }
}

void RatePopUp::OnConfirmPressed() {
    if (IsClosing()) return;
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    // Offline, the pop-up stays open with its rating, so the player can confirm again later.
    if (!eng::Http::IsReachable()) {
        if (core::Zudorova::CoreAccess* access = core::Zudorova::Core()) access->ShowPopUpInfo();
        return;
    }
    std::shared_ptr<settings::GameSettings> current = Current();
    int32_t threshold = current && current->ratingsSettings ? current->ratingsSettings->ratingReviewThreshold : 4;
    if (m_rating < threshold) {
        SendFeedbackEmail();
        SetCloseType("Leave Feedback");
        Close(true);
        return;
    }
    Block(true);
    // The store page takes the player away and the pause closes the pop-up. A refused link, or one that
    // takes nobody anywhere, must not leave the blocker over the start screen.
    if (!OpenReviewPage()) {
        Block(false);
        return;
    }
    // Only one timer may be pending, or an older one could lift the blocker too early.
    StopRoutine(m_unblockRoutine);
    m_unblockRoutine = StartRoutine(UnblockUnlessAway());
}

bool RatePopUp::OpenReviewPage() {
    std::shared_ptr<settings::GameSettings> current = Current();
    // Missing settings, missing links and a refused URL all count as failure and leave
    // m_leftFeedback as it was.
    if (!current || !current->links || !eng::Application::OpenURL(current->links->appstoreAndroidURL)) return false;
    m_leftFeedback = true;
    return true;
}

void RatePopUp::Block(bool blocked) {
    if (eng::Object* blocker = m_lockInputLayer.Get()) blocker->SetActive(blocked);
}

// OnPause cancels this wait when the player does leave; otherwise it gives the pop-up back after
// STORE_OPEN_WAIT.
eng::Routine RatePopUp::UnblockUnlessAway() {
    co_await eng::RealSeconds(STORE_OPEN_WAIT);
    Block(false);
}

void RatePopUp::SendFeedbackEmail() {
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    std::string game = core::LocalisedText::Get("Generic.GameName");
    std::string recipient = core::LocalisedText::Format("Feedback.EmailRecipient", {game});
    // Subject and body are escaped because a raw "&" in a translated text would end its field in
    // the mailto link.
    std::string subject = MailEscape(core::LocalisedText::Format("Feedback.EmailSubject", {game}));
    core::Zudorova::ServerAccess* server = core::Zudorova::Server();
    std::string player = server ? server->GetPlayerID().value_or("") : "";
    std::string body = MailEscape(core::LocalisedText::Format("Feedback.EmailBody", {player}));
    eng::Application::OpenURL("mailto:" + recipient + "?subject=" + subject + "&body=" + body);
}

void RatePopUp::OnNotNowPressed() {
    if (IsClosing()) return;
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    SetCloseType("Not Now");
    Close(true);
}

void RatePopUp::OnPause(bool paused) {
    // m_leftFeedback tells the trip to the store from an ordinary pause, which leaves the pop-up
    // open.
    if (!paused || !m_leftFeedback) return;
    StopRoutine(m_unblockRoutine);
    Block(false);
    Close(true);
}

}  // namespace analytics
