/*
 * Passes canvas and pop-up requests on to the plug-in, fetched anew through Delegate() on each
 * call; without one, nothing happens or null is returned.
 */
#include "core/ui/CoreUI.h"

#include "core/ui/PopUpInfo.h"

namespace core {

void CoreUI::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    // Otherwise a plug-in that is not a handled object would be judged by its predecessor's id.
    m_delegateHandle.reset();
    if (auto* handled = dynamic_cast<eng::Handled*>(delegate)) m_delegateHandle = handled->Id();
}

CoreUI::IDelegate* CoreUI::Delegate() const {
    // The id is looked up first, so a destroyed plug-in's pointer is never handed out.
    if (m_delegateHandle && !eng::Handled::Find(*m_delegateHandle)) return nullptr;
    return m_delegate;
}

void CoreUI::ShowInfoPopUp(std::function<void()> closed, const std::optional<std::string>& bodyText) {
    IDelegate* delegate = Delegate();
    if (!delegate) return;
    if (PopUpInfo* popup = PopUpBase::ShowPopup<PopUpInfo>(delegate->GetInfoPopUp(), std::move(closed)))
        popup->Init(bodyText);
}

eng::Canvas* CoreUI::GetCanvas() const {
    IDelegate* delegate = Delegate();
    return delegate ? delegate->GetCanvas() : nullptr;
}

void CoreUI::SetCanvas(eng::Canvas* canvas) {
    if (IDelegate* delegate = Delegate()) delegate->SetCanvas(canvas);
}

void CoreUI::SetCanvasDontDestroy() {
    if (IDelegate* delegate = Delegate()) delegate->SetCanvasToDontDestroy();
}

}  // namespace core
