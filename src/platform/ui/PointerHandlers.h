#pragma once

#include "platform/math/Math.h"

namespace eng {

class Object;

/// One pointer event as a UI component receives it. Positions are screen pixels, origin bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};              ///< movement since the last event of this press
    Object* pressed = nullptr;  ///< the object that took the press, if any
};

// Components implement the interfaces of the events they want; the UI sends each event to the nearest
// implementer at or above the object that was hit.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to the component that took the press, wherever the finger is lifted.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The finger went down and up on this component.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Once the finger has moved past the drag threshold.
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}
};

}  // namespace eng
