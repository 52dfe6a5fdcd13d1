/*
 * Runs a pop-up from creation to destruction. Showing it places the instance on top of the core
 * canvas, announces it, counts it and subscribes it to the back button; closing goes through the
 * outro, if one can play, to Finish, which calls the callback and destroys the object. OnDestroy
 * then takes it off the count. The count is shared by all pop-ups and also sets their sorting
 * order.
 */
#include "core/popups/PopUpBase.h"

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"

#include "core/audio/UiSound.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/ui/CoreUI.h"
#include "core/ui/UIAnimator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Canvas.h"

namespace core {
namespace {
eng::Resettable<int> s_popupsActive{0};
}

int PopUpBase::NumPopupsActive() { return *s_popupsActive; }

eng::Object* PopUpBase::Instantiate(std::string_view templatePath) {
    if (!eng::Templates::Exists(templatePath)) return nullptr;
    return eng::Templates::Instantiate(templatePath);
}

bool PopUpBase::PlaceUnderCanvas(eng::Object& instance) {
    auto* core = Zudorova::Core();
    eng::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    if (!canvas) return false;
    instance.SetParent(&canvas->Owner(), false);
    instance.SetSiblingIndex(canvas->Owner().ChildCount() - 1);
    // Screens and HUD made after a pop-up join the same canvas; sorting above them keeps the pop-up on top,
    // and a later pop-up above an earlier one.
    auto& layer = instance.GetOrAdd<eng::Canvas>();
    layer.m_overrideSorting = true;
    // This pop-up is not counted yet, so the count is the number already open: over a canvas at
    // order 10 the first pop-up gets 60 and the second 61.
    layer.m_sortingOrder = canvas->m_sortingOrder + POPUP_SORTING_OFFSET + NumPopupsActive();
    return true;
}

void PopUpBase::Announce(Callback closed) {
    // Goes out before the count rises: for a first pop-up, listeners here still read 0 from
    // NumPopupsActive, while the UI event sent by InitialiseBase carries 1.
    CoreEvents::SendPopupShownEvent(this);
    InitialiseBase(std::move(closed));
}

void PopUpBase::InitialiseBase(Callback closed) {
    m_closedcallback = std::move(closed);
    if (!m_counted) {
        m_counted = true;
        ++*s_popupsActive;
    }
    m_uiAnimator = Get<UIAnimator>();
    UIEvents::SendPopUpShownEvent(*s_popupsActive);
    CoreEvents::SystemBackPressed.Add(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close(bool playAudio) {
    if (m_closing) return;
    m_closing = true;
    if (playAudio) UiSound::Play(UiSound::BUTTON_NEGATIVE);
    if (m_uiAnimator && m_uiAnimator->HasAnimationStateWithName(ANIM_OUTRO) &&
        m_uiAnimator->PlayAnimation(ANIM_OUTRO, [this] { Finish(); })) {
        // The animation's callback and this timer both lead to Finish; whichever comes first
        // closes the pop-up, and m_finished turns the other into nothing.
        StartRoutine(CloseWhenOutroStalls());
        CloseSchema();
        return;
    }
    Finish();
    CloseSchema();
}

void PopUpBase::CreateSchema(const std::string& popupType) {
    if (m_analyticSchemaKey >= 0) return;  // one event per pop-up
    if (Zudorova::AnalyticsAccess* analytics = Zudorova::Analytics()) {
        m_analyticSchemaKey = analytics->AddEventWithKey(std::make_unique<analytics::PlayerPopupSchema>(popupType));
    }
}

analytics::PlayerPopupSchema* PopUpBase::GetSchema() const {
    Zudorova::AnalyticsAccess* analytics = Zudorova::Analytics();
    if (!analytics || m_analyticSchemaKey < 0) return nullptr;
    return analytics->GetEventWithKey<analytics::PlayerPopupSchema>(m_analyticSchemaKey);
}

void PopUpBase::CloseSchema() {
    Zudorova::AnalyticsAccess* analytics = Zudorova::Analytics();
    if (!analytics || m_analyticSchemaKey < 0) return;
    analytics->CloseEventWithKey<analytics::PlayerPopupSchema>(m_analyticSchemaKey);
    // Back to -1, the mark for no open event, so GetSchema returns null and a further close does
    // nothing.
    m_analyticSchemaKey = -1;
}

eng::Routine PopUpBase::CloseWhenOutroStalls() {
    co_await eng::RealSeconds(MAX_OUTRO_SECONDS);
    Finish();
}

void PopUpBase::Finish() {
    if (m_finished) return;
    m_finished = true;
    // Called before the destruction, while the pop-up still exists for the callback to use.
    if (m_closedcallback) m_closedcallback();
    eng::Object::Destroy(Owner());
}

void PopUpBase::OnClosedPopUpPressed() {
    // The close type must be set before Close, which ends the event. A type set earlier is kept.
    if (analytics::PlayerPopupSchema* schema = GetSchema(); schema && !schema->HasSetCloseType())
        schema->SetCloseType("Close");
    Close(true);
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    CoreEvents::SystemBackPressed.Remove(this, &PopUpBase::HandleBackPressed);
    if (!m_counted) return;  // never shown: it was never counted either
    m_counted = false;
    // Lowered before the closed events, so their listeners see the count without this pop-up.
    // Doing it here also covers a pop-up destroyed without Close.
    --*s_popupsActive;
    CoreEvents::SendPopupClosedEvent(this);
    UIEvents::SendPopUpClosedEvent(*s_popupsActive);
}

}  // namespace core
