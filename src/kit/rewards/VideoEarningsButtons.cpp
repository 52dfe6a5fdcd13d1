#include "kit/rewards/VideoEarningsButtons.h"

#include "core/facade/Vantrel.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/TextFormat.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/services/KitServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/records/GameplaySettingsRecords.h"

namespace kit {

using Keys = BucketGameplaySubmodule;
using Type = VideoEarningsButtons::ButtonTypePressed;

namespace {
// The base amount comes first; an offer's label also gets what the player would have in total, so that "x2"
// never reads as if the base were the prize.
std::string Label(const char* key, int64_t amount, int64_t multiplier = 1) {
    return core::TextFormat::Format(KitServices::Localised(key),
                                    {core::TextFormat::Of(amount), core::TextFormat::Of(amount * multiplier)});
}
std::string EarningsType(const VideoEarningsButtons::Settings& s) { return s ? s->earningsType : std::string(); }
}  // namespace

void VideoEarningsButtons::ButtonConfig::SetActive(bool active) const {
    if (eng::Object* v = m_visual.Get()) v->SetActive(active);
}
void VideoEarningsButtons::ButtonConfig::SetButtonText(const std::string& text) const {
    if (eng::Text* t = m_text.Get()) t->SetText(text);
}
void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    if (eng::Button* b = m_button.Get()) b->m_interactable = interactable;
}
void VideoEarningsButtons::ButtonConfig::PlayAnimation(const std::string& name) const {
    if (core::UIAnimator* a = m_anim.Get()) a->PlayAnimation(name);
}

void VideoEarningsButtons::OnCreate() {
    if (eng::Button* b = m_collectButton.m_button.Get())
        b->m_onClick.Add(this, &VideoEarningsButtons::OnCollectPressed);
    if (eng::Button* b = m_doubleButton.m_button.Get()) b->m_onClick.Add(this, &VideoEarningsButtons::OnDoublePressed);
    if (eng::Button* b = m_tripleButton.m_button.Get()) b->m_onClick.Add(this, &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::OnDestroy() { StopRoutine(m_collectButtonDelay); }

void VideoEarningsButtons::Config(int64_t amount, Settings settings, ClickedCallback onButtonClicked,
                                  SuccessCallback onVideoSuccess, bool forceTriple, std::function<void()> onAdFailed,
                                  float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
    m_onAdFailed = std::move(onAdFailed);
    m_outcome->videoSuccess = std::move(onVideoSuccess);
    m_outcome->settings = settings;
    // Millisecond settings become whole seconds here.
    float offerDelay = settings ? float(settings->doubleTripleButtonDelayTime / 1000) : 0;
    float collectDelay = claimDelayOverrideSeconds > 0
                             ? claimDelayOverrideSeconds
                             : (settings ? float(settings->collectButtonDelayTime / 1000) : 0);
    StartRoutine(OfferDelay(offerDelay, forceTriple));
    m_collectButtonDelay = StartRoutine(CollectDelay(collectDelay));
}

void VideoEarningsButtons::Config(int64_t amount, ClickedCallback onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
}

bool VideoEarningsButtons::HasInternetConnection() { return KitServices::HasNetwork(); }

eng::Routine VideoEarningsButtons::OfferDelay(float seconds, bool forceTriple) {
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    co_await eng::RealSeconds(seconds);
    const auto& s = m_outcome->settings;
    bool triple = forceTriple || (s && GetNumberOfTimesIgnoredDouble() >= s->ignoreDoubleTargetShowTriple);
    ShowOffer(triple ? Type::TRIPLE : Type::DOUBLE);
}

eng::Routine VideoEarningsButtons::CollectDelay(float seconds) {
    m_collectButton.SetButtonText(Label("Generic.CollectButton", m_amount));
    co_await eng::RealSeconds(seconds);
    m_collectButton.SetActive(true);
}

void VideoEarningsButtons::ShowOffer(Type offer) {
    KitServices::IncreaseRewardAdOfferedCount();
    const ButtonConfig& shown = offer == Type::TRIPLE ? m_tripleButton : m_doubleButton;
    const ButtonConfig& hidden = offer == Type::TRIPLE ? m_doubleButton : m_tripleButton;
    hidden.SetActive(false);
    shown.SetActive(true);
    shown.SetButtonText(
        Label(offer == Type::TRIPLE ? "Generic.TripleButton" : "Generic.DoubleButton", m_amount, int64_t(offer)));
    shown.SetButtonInteractable(true);
    m_videoRewardTryingToShow = offer;
    m_outcome->offered = offer;
}

void VideoEarningsButtons::OnCollectPressed() { Press(Type::COLLECT); }
void VideoEarningsButtons::OnDoublePressed() { Press(Type::DOUBLE); }
void VideoEarningsButtons::OnTriplePressed() { Press(Type::TRIPLE); }

void VideoEarningsButtons::Press(Type type) {
    // One payment per group: a tap during the closing animation, or while the advert it asked for is on its
    // way, is not a second choice.
    if (m_outcome->resolved || m_collectWaiting || (type != Type::COLLECT && m_awaitingAdvert)) return;
    if (type == Type::COLLECT && m_awaitingAdvert) {
        // The advert has closed and its answer is still coming: a watched one pays its multiple, anything
        // else lets this collect go ahead. The group waits no longer than a provider should take.
        for (const ButtonConfig* b : {&m_collectButton, &m_doubleButton, &m_tripleButton})
            b->SetButtonInteractable(false);
        m_collectWaiting = StartRoutine(CollectAfterAdvert(COLLECT_WAITS_FOR_ADVERT));
        return;
    }
    if (type != Type::COLLECT && !HasInternetConnection()) {
        KitServices::ShowPopUpInfo();
        return;
    }
    if (m_onButtonClicked) m_onButtonClicked(type);
    KitServices::PlaySound("ButtonPositive");
    m_rewardPressed = type;
    if (type == Type::COLLECT) {
        CallCloseCallback(*m_outcome, type);
        return;
    }
    const auto& s = m_outcome->settings;
    std::string location = s ? (type == Type::TRIPLE ? s->adLocationTriple : s->adLocationDouble) : std::string();
    m_awaitingAdvert = true;
    // The callbacks own what they pay: they hold the outcome, not the group, which may be gone by then.
    std::shared_ptr<Outcome> outcome = m_outcome;
    eng::Ref<VideoEarningsButtons> self(this);
    KitServices::ShowRewardAd(
        location, [outcome, type] { CallCloseCallback(*outcome, type); },
        [self] {
            // The owner's failure handler belongs to the screen the group lives on: gone with it.
            if (VideoEarningsButtons* group = self.Get()) group->AdvertNotPaid();
        });
    if (type == Type::TRIPLE) ResetIgnoreCount();
}

void VideoEarningsButtons::AdvertNotPaid() {
    m_awaitingAdvert = false;
    if (m_onAdFailed) m_onAdFailed();
    if (!m_collectWaiting) return;
    StopRoutine(m_collectWaiting);
    m_collectWaiting = {};
    for (const ButtonConfig* b : {&m_collectButton, &m_doubleButton, &m_tripleButton}) b->SetButtonInteractable(true);
    Press(Type::COLLECT);
}

eng::Routine VideoEarningsButtons::CollectAfterAdvert(float seconds) {
    co_await eng::RealSeconds(seconds);
    // No answer in time: the collect goes ahead, and an answer that comes later finds the group paid.
    m_collectWaiting = {};
    m_awaitingAdvert = false;
    for (const ButtonConfig* b : {&m_collectButton, &m_doubleButton, &m_tripleButton}) b->SetButtonInteractable(true);
    Press(Type::COLLECT);
}

void VideoEarningsButtons::CallCloseCallback(Outcome& outcome, Type pressed) {
    if (outcome.resolved) return;
    outcome.resolved = true;
    if (pressed != Type::DOUBLE && outcome.settings)
        Vantrel::IncrementAndSetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, EarningsType(outcome.settings), 1);
    if (outcome.offered == Type::TRIPLE && outcome.settings && outcome.settings->resetDoubleIgnoreCount)
        Vantrel::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, EarningsType(outcome.settings));
    if (outcome.videoSuccess) outcome.videoSuccess(pressed, int(pressed));
}

void VideoEarningsButtons::ResetIgnoreCount() const {
    Vantrel::SetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, EarningsType(m_outcome->settings));
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const {
    return Vantrel::GetInt(Keys::DOUBLE_BUTTON_IGNORE_COUNT, 0, EarningsType(m_outcome->settings));
}

}  // namespace kit
