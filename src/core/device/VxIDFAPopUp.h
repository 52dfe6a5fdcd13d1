#pragma once

#include "core/popups/PopUpBase.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace core {

/// The advertising-tracking prompt of platforms that ask the question; nothing on this one opens it.
class VxIDFAPopUp : public PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Object> m_declineButton, m_fakeDeclineButton;
    eng::Ref<eng::Text> m_titleText, m_descriptionText, m_declineText, m_declineFakeText, m_acceptText;

    /// Where it was opened: true for the boot placement.
    void Init(bool placement) { m_bootPlacement = placement; }
    void OnDeclinePressed() { Close(true); }
    void OnAcceptPressed() { Close(true); }
    void SoftPopupClosed() { Close(true); }
    bool BootPlacement() const { return m_bootPlacement; }

protected:
    void OnFirstFrame() override;

private:
    bool m_bootPlacement = false;
};

}  // namespace core
