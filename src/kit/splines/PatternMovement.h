#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace kit {

class Spline;

/// Which axis of an object serves as a direction.
enum class DirectionVector : int32_t { UP = 0, DOWN = 1, FORWARD = 2, BACKWARD = 3, LEFT = 4, RIGHT = 5 };

/// The object's own axis by DirectionVector; zero for anything else.
eng::Vec3 AxisOf(const eng::Object& object, DirectionVector direction);

/// Authored motion of one property of a target (local rotation, scale, position, or a place along a spline)
/// from an initial to an end value over a duration, shaped by a curve, with loops, ping-pong and reversal.
class PatternMovement : public eng::Component {
public:
    enum class TYPE : int32_t { DELAY = 0, ROTATION = 1, SCALE = 2, POSITION = 3, SPLINE = 4 };
    /// Called with the overshoot time when the last pass ends.
    using Callback = std::function<void(float)>;

    // Authored.
    TYPE m_type = TYPE::DELAY;
    eng::Vec3 m_initial{0};
    eng::Vec3 m_end{1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 1;  ///< seconds of one pass
    int m_loops = 0;       ///< extra passes after the first; negative repeats without end
    eng::Curve m_curve = eng::Curve::Linear(0, 0, 1, 1);
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    eng::Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    eng::Color m_directionColour{0, 1, 0, 1};
    eng::Ref<eng::Object> m_MovementTransform;  ///< the target; the component's own object when empty

    void Play(Callback callback = nullptr, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Callback callback = nullptr, float timeOffset = 0, float speedMultiplier = 1);
    void Pause() { m_active = false; }
    void Stop(bool reset);
    void SetLoops(int n) { m_loops = n; }
    void SetMovementTarget(eng::Object& target) { m_MovementTransform = target; }

    int Loops() const { return m_loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    eng::Vec3 Initial() const { return m_initial; }
    eng::Vec3 End() const { return m_end; }
    eng::Vec3 GetStart() const { return m_initial; }
    eng::Vec3 GetEnd() const { return m_end; }
    eng::Object& MovementTransform() const;
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    bool IsPlaying() const { return m_active; }
    float Timer() const { return m_timer; }

    eng::Vec3 GetSplinePoint(float t) const;
    eng::Vec3 GetSplineDirection(float t) const;
    int GetSplineCount() const;
    eng::Color GetSplineDirectionColour() const { return m_directionColour; }

    // Editing aids.
    void GrabRotationInitial();
    void GrabRotationEnd();
    void GrabScaleInitial() { m_initial = MovementTransform().LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform().LocalScale(); }
    void SetPositionInitial(eng::Vec3 p) { m_initial = p; }
    void SetPositionEnd(eng::Vec3 p) { m_end = p; }
    void ApplyOffset(eng::Vec3 offset) {
        m_initial += offset;
        m_end += offset;
    }
    void SetEditorValues(eng::Color colour) { m_directionColour = colour; }

    /// One frame of the movement.
    void Step(float deltaTime);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Start(Callback callback, float timeOffset, float speedMultiplier, bool reversed);
    eng::Vec3 GetValue(float ratio) const;
    void Apply(float ratio);
    void OrientAlongSpline(float s);

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1;
};

/// Plays the PatternMovements of its object one after another, carrying left-over time from one to the next.
class Pattern : public eng::Component {
public:
    // Authored.
    float m_speedMultiplier = 1;
    float m_timeOffset = 0;  ///< carried time
    bool m_pingpong = false;
    bool m_playOnStart = true;

    void PlayPattern() { PlayNext(); }
    void StopPattern();
    void PlayNext();
    void Play();
    int Current() const { return m_current; }
    bool BackWards() const { return m_backWards; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// A pattern whose movements take no time at all could never hand its carried time on.
    bool CanPlay() const;
    void Advance();

    std::vector<eng::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
};

}  // namespace kit
