#include "core/device/VxIDFAPopUp.h"

#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "settings/document/GameSettingsRecord.h"

namespace core {
namespace {
void SetText(const eng::Ref<eng::Text>& text, const char* key) {
    if (eng::Text* t = text.Get())
        if (auto localised = LocalisedText::Find(key)) t->SetText(*localised);
}
}  // namespace

void VxIDFAPopUp::OnFirstFrame() {
    auto document = CurrentGameSettings();
    bool softForceAccept = document && document->idfaSettings && document->idfaSettings->softForceAccept;
    if (eng::Object* decline = m_declineButton.Get()) decline->SetActive(!softForceAccept);
    if (eng::Object* fake = m_fakeDeclineButton.Get()) fake->SetActive(softForceAccept);
    SetText(m_titleText, "IDFA.Title");
    SetText(m_descriptionText, "IDFA.Description");
    SetText(m_declineText, "IDFA.DontAllowButton");
    SetText(m_declineFakeText, "IDFA.DontAllowButton");
    SetText(m_acceptText, "IDFA.Accept");
}

}  // namespace core
