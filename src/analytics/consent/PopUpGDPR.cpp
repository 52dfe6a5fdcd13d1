/*
 * Fills the consent pop-up's template with localised texts, then stores the player's answer and
 * sends it to the backend. Configure lays out the first stage, and the tick unlocks the OK button.
 * A refusal closes the pop-up, while agreement turns it into a second stage that shows the revoke
 * text. The answer is stored through GDPRManager::SaveAnswer, and the manager reads it from there.
 */
#include "analytics/consent/PopUpGDPR.h"

#include "analytics/consent/GDPRManager.h"
#include "analytics/events/GameSchemas.h"
#include "backend/requests/ServiceRequests.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/utils/TimeUtils.h"
#include "platform/app/Application.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "settings/document/GameSettingsRecord.h"

namespace analytics {

namespace {

std::shared_ptr<settings::GDPR> Settings() {
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    return current ? current->gdpr : nullptr;
}

// Without core access nothing is known to be rejected, so the ordinary texts are used.
bool TrackingRejected() {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    return access && access->IsIDFARejected();
}

void Show(const eng::Ref<eng::Object>& object, bool shown) {
    if (eng::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

PopUpGDPR::PopUpGDPR() = default;
PopUpGDPR::~PopUpGDPR() = default;

void PopUpGDPR::OnCreate() {
    PopUpBase::OnCreate();
    CreateSchema("VxAnalytics.UI.PopUpGDPR");
    m_server = std::make_unique<backend::GDPRServer>();
    // Read before SetOkPressable(false) below, which paints the text in this colour.
    if (eng::Text* ok = m_okText.Get()) m_okTextStartColour = ok->m_color;
    SetOkPressable(false);
}

eng::Text& PopUpGDPR::TextLike(const eng::Text& model, const std::string& name) {
    // The copy goes under the text group, else beside the model, else under the pop-up itself.
    eng::Object& parent = m_textGroup.Get()        ? *m_textGroup.Get()
                          : model.Owner().Parent() ? *model.Owner().Parent()
                                                   : Owner();
    eng::Object& object = eng::Object::Create(name, &parent);
    // m_text counts body and link copies together: with models 40 high and two full entries, the
    // second body sits 40 below the first body and the second link 80 below the first link.
    if (const eng::RectTransform* model_rect = model.Get<eng::RectTransform>()) {
        auto& rect = object.Add<eng::RectTransform>();
        rect.m_anchorMin = model_rect->m_anchorMin;
        rect.m_anchorMax = model_rect->m_anchorMax;
        rect.m_pivot = model_rect->m_pivot;
        rect.m_sizeDelta = model_rect->m_sizeDelta;
        // Each further text stands below the last.
        object.SetLocalPosition(model.Owner().LocalPosition() -
                                eng::Vec3(0, model_rect->m_sizeDelta.y * float(m_text.size() + 1), 0));
    }
    eng::Text& text = object.Add<eng::Text>();
    text.m_font = model.m_font;
    text.m_fontSize = model.m_fontSize;
    text.m_color = model.m_color;
    text.m_alignment = model.m_alignment;
    text.m_outlineColor = model.m_outlineColor;
    text.m_outlineWidth = model.m_outlineWidth;
    text.m_raycastTarget = model.m_raycastTarget;
    // Added after the offset is worked out, which needs the count without this text. The list also
    // lets OnAgreePressed destroy the copies.
    m_text.push_back(&object);
    return text;
}

// Call once per pop-up: a second call would add the copies and the link handlers again.
void PopUpGDPR::Configure(const GDPRData& data) {
    m_data = data;
    bool rejected = TrackingRejected();
    if (eng::Text* title = m_title.Get()) {
        title->SetText(core::LocalisedText::Get(rejected ? data.titleNoTrackingKey : data.titleKey));
    }
    for (size_t i = 0; i < data.bodyLinks.size(); ++i) {
        const GDPRData::BodyLink& link = data.bodyLinks[i];
        const std::string& bodyKey = rejected ? link.bodyNoTrackingKey : link.bodyKey;
        if (!bodyKey.empty() && m_body.Get()) {
            // The first entry reuses the template's own text; later ones get copies of it.
            eng::Text& body = i == 0 ? *m_body.Get() : TextLike(*m_body.Get(), "Body");
            body.SetText(core::LocalisedText::Get(bodyKey));
        }
        if (!link.linkKey.empty() && m_link.Get()) {
            eng::Text& text = i == 0 ? *m_link.Get() : TextLike(*m_link.Get(), "Link");
            text.SetText(core::LocalisedText::Get(link.linkKey));
            // A copy has no button, as TextLike adds only a rectangle and a text; a button already
            // on the template's text is kept.
            eng::Button& button = text.Owner().GetOrAdd<eng::Button>();
            button.m_onClick.Add(this, &PopUpGDPR::OnLinkPressed);
        }
    }
    std::shared_ptr<settings::GDPR> gdpr = Settings();
    bool allowNoConsent = gdpr && gdpr->allowNoConsent;
    Show(m_noThanks, allowNoConsent);
    if (eng::Text* footer = m_footer.Get()) {
        footer->Owner().SetActive(allowNoConsent);
        footer->SetText(core::LocalisedText::Get(data.footerKey));
    }
    Show(m_revokeGroup, false);
}

void PopUpGDPR::SetOkPressable(bool pressable) {
    if (eng::Button* ok = m_okButton.Get()) ok->m_interactable = pressable;
    if (eng::Text* text = m_okText.Get()) text->m_color = pressable ? eng::Color{1, 1, 1, 1} : m_okTextStartColour;
}

void PopUpGDPR::OnTickPressed() {
    eng::Object* tick = m_tick.Get();
    if (!tick) return;
    // The template should start with the tick hidden: OnCreate locks the button, so a tick visible
    // at first would be hidden by the first press and leave the button locked.
    tick->SetActive(!tick->ActiveSelf());
    SetOkPressable(tick->ActiveSelf());
}

void PopUpGDPR::OnLinkPressed() {
    std::shared_ptr<settings::GDPR> gdpr = Settings();
    if (gdpr && !gdpr->privacyPolicyLink.empty()) eng::Application::OpenURL(gdpr->privacyPolicyLink);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    // A press during closing must not replace the answer already saved.
    if (IsClosing()) return;
    // One time serves both the store and the backend, because the manager later compares the two
    // sides by time.
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    GDPRManager::SaveAnswer(m_data.version, agreed, now);
    m_server->UpdateGDPRAgreed(m_data.version, agreed, now);
    PlayerPopupSchema* schema = GetSchema();
    if (!agreed) {
        if (schema) schema->SetCloseType("No Thanks");
        Close(true);
        return;
    }
    // Only copies are in m_text, so the template's own body survives and takes the revoke text
    // below.
    for (auto& created : m_text)
        if (eng::Object* o = created.Get()) eng::Object::Destroy(*o);
    m_text.clear();
    if (eng::Text* body = m_body.Get()) body->SetText(core::LocalisedText::Get(m_data.revokeConsentAndroidKey));
    if (eng::Text* footer = m_footer.Get()) footer->Owner().SetActive(false);
    Show(m_acceptGroup, false);
    Show(m_noThanks, false);
    Show(m_revokeGroup, true);
    if (schema) schema->SetCloseType("Agree");
}

}  // namespace analytics
