#include "kit/components/TouchArea.h"

#include "platform/input/Input.h"

namespace kit {

void TouchArea::OnPointerDown(const eng::PointerEvent&) {
    *s_pressed = true;
    SendInputEvent(PressType::DOWN);
}

void TouchArea::OnPointerUp(const eng::PointerEvent&) {
    *s_pressed = false;
    SendInputEvent(PressType::UP);
}

void TouchArea::OnFrame() {
    // A release during a screen change reaches no touch area; this one answers for it, once.
    if (m_workInScreenTransition && *s_pressed && eng::Input::GetPointer().released) {
        *s_pressed = false;
        SendInputEvent(PressType::UP);
        m_workInScreenTransition = false;
    }
}

}  // namespace kit
