#include "core/ui/CoreUI.h"

#include "core/ui/PopUpInfo.h"

namespace core {

void CoreUI::ShowInfoPopUp(std::function<void()> closed, const std::optional<std::string>& bodyText) {
    if (!m_delegate) return;
    if (PopUpInfo* popup = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closed)))
        popup->Init(bodyText);
}

eng::Canvas* CoreUI::GetCanvas() const { return m_delegate ? m_delegate->GetCanvas() : nullptr; }

void CoreUI::SetCanvas(eng::Canvas* canvas) {
    if (m_delegate) m_delegate->SetCanvas(canvas);
}

void CoreUI::SetCanvasDontDestroy() {
    if (m_delegate) m_delegate->SetCanvasToDontDestroy();
}

}  // namespace core
