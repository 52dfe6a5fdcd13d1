#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Statics.h"
#include "platform/ui/PointerHandlers.h"

#include <cstdint>

namespace kit {

/// A full-screen touch area that broadcasts presses to the kit's touch controls. Its object also carries a
/// graphic (a hit area) so that the UI's hit test finds it.
class TouchArea : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    enum class PressType : int32_t { DOWN = 0, UP = 1 };
    using InputEvent = void (*)(PressType);

    /// Shared by every touch area of the process.
    static inline eng::Event<PressType> Input;

    // Authored.
    bool m_workInScreenTransition = false;  ///< recovers one release missed while screens change

    static void SendInputEvent(PressType type) { Input.Raise(type); }
    static bool IsPressed() { return *s_pressed; }

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    static inline eng::Resettable<bool> s_pressed{false};
};

}  // namespace kit
