/*
 * Resolves the component's key through the localisation facade, writes the result to a Text or
 * else a TextMesh on the object, then tells the delegate.
 */
#include "analytics/localisation/UITextLookup.h"

#include "core/facade/LocalisationAccess.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace analytics {

void UITextLookup::SetText(const std::string& key) {
    m_stringKey = key;
    LookupText();
}

void UITextLookup::LookupText() {
    // Both keys start empty, so a component with no authored key looks nothing up on creation.
    if (m_stringKey == m_prevStringKey) return;
    if (core::Zudorova::LocalisationAccess* texts = core::Zudorova::Localisation()) {
        std::string localised = texts->GetLocalisedString(m_stringKey);
        if (eng::Text* text = Get<eng::Text>()) {
            text->SetText(std::move(localised));
        } else if (eng::TextMesh* mesh = Get<eng::TextMesh>()) {
            mesh->m_text = std::move(localised);
        }
        if (m_delegate) m_delegate->OnTextLocalised();
    }
    m_prevStringKey = m_stringKey;
}

}  // namespace analytics
