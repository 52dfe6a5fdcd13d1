#pragma once

#include "kit/components/TouchArea.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Canvas.h"

namespace kit {

/// What a drag offset or a joystick drives. Offsets are in screen widths on both axes.
class IOffsetControllable {
public:
    virtual ~IOffsetControllable() = default;
    virtual void ControlChanged(eng::Vec2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};
class IJoyControllable : public IOffsetControllable {};

/// The finger's drag from where it went down, once it leaves a dead zone.
class OffsetControl : public eng::Component {
public:
    float m_deadZone = 0.05f;
    float m_factor = 1;

    void RegisterControllable(IOffsetControllable& controllable) { m_controllable = &controllable; }
    void DeregisterControllble() { m_controllable = nullptr; }
    void ResetOffset();
    void TouchArea_Input(TouchArea::PressType type);

protected:
    void OnCreate() override { TouchArea::Input.Add(this, &OffsetControl::TouchArea_Input); }
    void OnDestroy() override { TouchArea::Input.Remove(this, &OffsetControl::TouchArea_Input); }
    void OnFrame() override;

private:
    IOffsetControllable* m_controllable = nullptr;
    bool m_mouseDown = false;
    eng::Vec3 m_initialMousePress{0};
    bool m_moving = false;
};

/// A floating joystick: its origin trails the finger at a set distance.
class VirtualJoystick : public eng::Component {
public:
    float m_followDistance = 0.3f;
    float m_deadZone = 0.05f;
    float m_factor = 1;
    eng::Ref<eng::Canvas> m_canvas;
    eng::Ref<eng::Object> m_uiVisuals;
    bool m_usePhysicsStep = false;

    void RegisterControllable(IJoyControllable& controllable, bool useFixedUpdate);
    void DeregisterControllble() { m_controllable = nullptr; }
    void RegisterUIVisuals(eng::Object& visual) { m_uiVisuals = visual; }
    void TouchArea_Input(TouchArea::PressType type);
    eng::Vec3 Origin() const { return m_initialMousePress; }

protected:
    void OnFirstFrame() override;
    void OnEnable() override { TouchArea::Input.Add(this, &VirtualJoystick::TouchArea_Input); }
    void OnDisable() override;
    void OnFrame() override {
        if (!m_usePhysicsStep) Step();
    }
    void OnStep() override {
        if (m_usePhysicsStep) Step();
    }

private:
    void Step();
    void PlaceVisual();

    IJoyControllable* m_controllable = nullptr;
    bool m_mouseDown = false;
    eng::Vec3 m_initialMousePress{0};
    bool m_moving = false;
};

/// Four-way swipes of the primary finger. Left and right are crossed (a leftward swipe reports right), as
/// the games built on it expect; up and down are not.
class SwipeDetector : public eng::Component {
public:
    float m_maxAngleDiff = 45;  ///< degrees
    float m_minDist = 60;       ///< pixels
    float m_minSpeed = 1500;    ///< pixels per second
    eng::Event<> m_onSwipeUp, m_onSwipeDown, m_onSwipeLeft, m_onSwipeRight;

protected:
    void OnFrame() override;

private:
    eng::Vec2 m_startPos{0};
    double m_mouseDownTime = 0;
};

/// Pushes a rigid body the way the finger drags, optionally turning it to face there.
class InfinityControls : public eng::Component {
public:
    enum class Direction : int32_t { NON_INVERT = 1, INVERT = -1 };

    float m_speed = 10;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;
    eng::Ref<eng::Camera> m_camera;  ///< the main camera when empty

    eng::Vec3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }

protected:
    void OnCreate() override { m_body = Owner().Get<eng::Rigidbody>(); }
    void OnFrame() override;
    void OnStep() override;

private:
    eng::Vec3 Viewport() const;

    eng::Ref<eng::Rigidbody> m_body;
    eng::Vec3 m_initialMousePress{0};
    eng::Vec3 m_directionVec{0};
};

/// The primary finger, as the framework's input controller reports it.
class VxInput {
public:
    static bool GetMouseButtonDown(int fingerIndex);
    static bool GetMouseButton(int fingerIndex);
    static bool GetMouseButtonUp(int fingerIndex);
};

class InputExtension {
public:
    /// The pointer in screen widths on both axes.
    static eng::Vec3 unescaledMousePosition();
};

}  // namespace kit
