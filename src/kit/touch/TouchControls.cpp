/*
 * Turns pointer movement into control offsets, swipe events and forces on a rigid body.
 * OffsetControl and VirtualJoystick start and stop on touch area events and in between poll the
 * pointer, reporting to a registered controllable they do not own. SwipeDetector and
 * InfinityControls read the pointer directly each frame; the latter stores a direction there and
 * applies it in the physics step.
 */
#include "kit/touch/TouchControls.h"

#include "core/facade/CoreAccess.h"
#include "kit/utils/CanvasPositioning.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace kit {

using eng::Vec2;
using eng::Vec3;

namespace {
Vec3 Pointer() { return Vec3(eng::Input::GetPointer().position, 0); }
float ScreenWidth() {
    float w = eng::Input::ScreenSize().x;
    return w > 0 ? w : 1;
}
}  // namespace

void OffsetControl::TouchArea_Input(TouchArea::PressType type) {
    if (!m_controllable) return;
    if (type == TouchArea::PressType::DOWN) {
        m_mouseDown = true;
        m_controllable->ControlStart();
        m_initialMousePress = Pointer();
    } else {
        m_mouseDown = false;
        m_moving = false;
        m_controllable->ControlStop();
    }
}

void OffsetControl::ResetOffset() {
    // The finger's current place becomes the new origin, while a drag already past the dead zone
    // stays live.
    if (m_mouseDown) m_initialMousePress = Pointer();
}

void OffsetControl::OnFrame() {
    if (!m_mouseDown || !m_controllable) return;
    Vec3 offset = (Pointer() - m_initialMousePress) / ScreenWidth();
    // The dead zone only gates the start: once left, m_moving holds until release, so small
    // offsets near the origin are reported too. On a screen 1000 pixels wide, 0.05 means 50 pixels
    // in any direction.
    if (glm::length(offset) > m_deadZone) m_moving = true;
    if (m_moving) m_controllable->ControlChanged(Vec2(offset.x * m_factor, offset.y * m_factor));
}

void VirtualJoystick::RegisterControllable(IJoyControllable& controllable, bool useFixedUpdate) {
    m_controllable = &controllable;
    m_usePhysicsStep = useFixedUpdate;
}

void VirtualJoystick::OnFirstFrame() {
    if (!m_controllable) m_controllable = Owner().Get<IJoyControllable>();
}

void VirtualJoystick::OnDisable() {
    TouchArea::Input.Remove(this, &VirtualJoystick::TouchArea_Input);
    // Cleared because the release cannot arrive once the handler is removed; otherwise the old
    // drag would resume on enabling.
    m_mouseDown = false;
    m_moving = false;
}

void VirtualJoystick::PlaceVisual() {
    eng::Object* visual = m_uiVisuals.Get();
    eng::Canvas* canvas = m_canvas.Get();
    if (visual && canvas)
        visual->SetLocalPosition(
            CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, Vec2(m_initialMousePress)));
}

void VirtualJoystick::TouchArea_Input(TouchArea::PressType type) {
    if (!m_controllable) return;
    if (type == TouchArea::PressType::DOWN) {
        m_mouseDown = true;
        m_controllable->ControlStart();
        m_initialMousePress = Pointer();
        if (eng::Object* visual = m_uiVisuals.Get()) visual->SetActive(true);
        // Has to follow the new origin, which is where the visual is placed.
        PlaceVisual();
    } else {
        m_mouseDown = false;
        m_moving = false;
        m_controllable->ControlStop();
        if (eng::Object* visual = m_uiVisuals.Get()) visual->SetActive(false);
    }
}

void VirtualJoystick::Step() {
    if (!m_mouseDown || !m_controllable) return;
    const float width = ScreenWidth();
    Vec3 offset = (Pointer() - m_initialMousePress) / width;
    float m = glm::length(offset);
    if (m > m_deadZone) m_moving = true;
    if (!m_moving) return;
    Vec3 reported = offset;
    // Past the follow distance the origin is pulled along and the report is capped. At width 1000
    // and distance 0.3, a finger 500 pixels to the right moves the origin 200 pixels right and
    // reports 0.3 before the factor.
    if (m > m_followDistance) {
        Vec3 direction = m <= 1e-5f ? Vec3(0) : offset / m;
        m_initialMousePress = Pointer() - direction * m_followDistance * width;
        PlaceVisual();
        reported = direction * m_followDistance;
    }
    m_controllable->ControlChanged(Vec2(reported.x * m_factor, reported.y * m_factor));
}

void SwipeDetector::OnFrame() {
    const auto& pointer = eng::Input::GetPointer();
    if (pointer.pressed) {
        m_startPos = pointer.position;
        m_mouseDownTime = eng::Time::GameTime();
    }
    if (!pointer.released) return;
    Vec2 d = pointer.position - m_startPos;
    float distance = glm::length(d);
    double elapsed = eng::Time::GameTime() - m_mouseDownTime;
    // This is the average over the whole press: 200 pixels in 0.1 s make 2000 and pass the default
    // minimum, but in 0.5 s only 400. A press and release at the same game time count as speed 0.
    float speed = elapsed > 0 ? float(distance / elapsed) : 0;
    if (!(speed > m_minSpeed) || !(distance > m_minDist)) return;
    Vec2 unit = d / distance;
    // Angle away from straight left, so a value near 180 means a rightward swipe. A drag of (-100,
    // 20) gives about 11 degrees. The horizontal pair is tested first and wins where a limit above
    // 45 makes the sectors overlap.
    float a = std::acos(std::clamp(glm::dot(unit, Vec2(-1, 0)), -1.0f, 1.0f)) * eng::kRadToDeg;
    if (a < m_maxAngleDiff) {
        m_onSwipeRight.Raise();
    } else if (180 - a < m_maxAngleDiff) {
        m_onSwipeLeft.Raise();
    } else {
        float u = std::acos(std::clamp(glm::dot(unit, Vec2(0, 1)), -1.0f, 1.0f)) * eng::kRadToDeg;
        if (u < m_maxAngleDiff)
            m_onSwipeUp.Raise();
        else if (180 - u < m_maxAngleDiff)
            m_onSwipeDown.Raise();
    }
}

Vec3 InfinityControls::Viewport() const {
    const eng::Camera* camera = m_camera ? m_camera.Get() : eng::Camera::Main();
    Vec2 screen = eng::Input::GetPointer().position;
    if (!camera) return Vec3(screen, 0);
    eng::Rect r = camera->PixelRect();
    // Each axis is scaled by its own size, so a diagonal in pixels is not one here: in a view of
    // 1000 by 2000, a drag of 100 pixels both ways gives (0.1, 0.05).
    return Vec3(r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, 0);
}

void InfinityControls::OnFrame() {
    const auto& pointer = eng::Input::GetPointer();
    if (pointer.pressed) m_initialMousePress = Viewport();
    if (!pointer.down) {
        m_directionVec = Vec3(0);
        return;
    }
    Vec3 d = Viewport() - m_initialMousePress;
    float length = glm::length(d);
    d = length <= 1e-5f ? Vec3(0) : d / length;
    // Screen up becomes world z, and the length of the drag is dropped, so only its direction
    // steers.
    m_directionVec = Vec3(d.x, 0, d.y);
}

void InfinityControls::OnStep() {
    eng::Rigidbody* body = m_body.Get();
    // Also keeps a zero direction away from LookRotation, which needs a real one.
    if (!body || glm::dot(m_directionVec, m_directionVec) < 1e-10f) return;
    const float sign = float(int(m_direction));
    body->AddForce(m_directionVec * m_speed * sign * eng::Time::FixedDelta());
    if (m_setLookAt) {
        Vec3 facing(m_directionVec.x * sign, 0, m_directionVec.z * sign);
        // The lerp is a share per physics step: 0.5 covers half of the remaining turn each time.
        body->MoveRotation(eng::Slerp(body->Rotation(), eng::LookRotation(facing), m_rotationLerp));
    }
}

bool VxInput::GetMouseButtonDown(int finger) {
    // Without a core the three queries report no touch.
    core::Zudorova::CoreAccess* a = core::Zudorova::Core();
    return a && a->GetMouseButtonDown(finger);
}
bool VxInput::GetMouseButton(int finger) {
    core::Zudorova::CoreAccess* a = core::Zudorova::Core();
    return a && a->GetMouseButton(finger);
}
bool VxInput::GetMouseButtonUp(int finger) {
    core::Zudorova::CoreAccess* a = core::Zudorova::Core();
    return a && a->GetMouseButtonUp(finger);
}

Vec3 InputExtension::unescaledMousePosition() {
    float w = ScreenWidth();
    Vec2 p = eng::Input::GetPointer().position;
    // Dividing y by the width as well keeps distances equal on both axes; on a screen of 1000 by
    // 2000, y runs up to 2.
    return Vec3(p.x / w, p.y / w, 0);
}

}  // namespace kit
