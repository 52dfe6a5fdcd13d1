/*
 * Animates an object's rotation, scale, position or place on a spline over time, and chains such
 * movements into patterns. A started PatternMovement advances a timer each frame, turns it into a
 * ratio and applies the value; at the end it loops, or stops and hands the overshoot to its
 * callback. A Pattern collects the movements on its own object, plays one at a time and uses that
 * callback to start the next with the leftover time.
 */
#include "kit/splines/PatternMovement.h"

#include "kit/splines/Spline.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace kit {

using eng::Vec3;

Vec3 AxisOf(const eng::Object& o, DirectionVector direction) {
    switch (direction) {
        case DirectionVector::UP:
            return o.Up();
        case DirectionVector::DOWN:
            return -o.Up();
        case DirectionVector::FORWARD:
            return o.Forward();
        case DirectionVector::BACKWARD:
            return -o.Forward();
        case DirectionVector::LEFT:
            return -o.Right();
        case DirectionVector::RIGHT:
            return o.Right();
    }
    return Vec3(0);
}

// The authored target, or the component's own object when there is none.
eng::Object& PatternMovement::MovementTransform() const {
    eng::Object* target = m_MovementTransform.Get();
    return target ? *target : Owner();
}

void PatternMovement::Start(Callback callback, float timeOffset, float speedMultiplier, bool reversed) {
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_active = true;
    m_internalReversed = reversed;
    m_currentLoops = m_loops;
    // The timer starts at m_initialTime and ends at m_duration + m_initialTime, so a positive
    // offset shortens the first pass.
    m_timer = m_initialTime + timeOffset;
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Start(std::move(callback), timeOffset, speedMultiplier, m_reversed);
}

// Backwards is relative to the authored direction: a movement authored as reversed runs from
// m_initial to m_end here.
void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Start(std::move(callback), timeOffset, speedMultiplier, !m_reversed);
}

void PatternMovement::OnFirstFrame() {
    if (m_playAtStart) Play(nullptr, m_timeOffset, 1);
}

void PatternMovement::OnFrame() {
    if (m_active) Step(eng::Time::Delta());
}

Vec3 PatternMovement::GetValue(float ratio) const {
    float r = eng::Clamp01(m_curve.Evaluate(ratio));
    return m_internalReversed ? m_end + (m_initial - m_end) * r : m_initial + (m_end - m_initial) * r;
}

void PatternMovement::Apply(float ratio) {
    eng::Object& target = MovementTransform();
    switch (m_type) {
        case TYPE::ROTATION:
            // The angles are interpolated as plain numbers before the conversion, so 350 to 10
            // turns back through 180, and 0 to 720 makes two full turns.
            target.SetLocalRotation(eng::QuatFromEuler(GetValue(ratio)));
            break;
        case TYPE::SCALE:
            target.SetLocalScale(GetValue(ratio));
            break;
        case TYPE::POSITION: {
            Vec3 p = GetValue(ratio);
            // Cancels the parent's scale, so the authored distance keeps its size: 10 under a
            // parent scaled by 2 becomes a local 5.
            if (eng::Object* parent = target.Parent()) p /= parent->LossyScale();
            target.SetLocalPosition(p);
            break;
        }
        case TYPE::SPLINE: {
            // Unlike GetValue, this mirrors the ratio before the curve, so a reversed run retraces
            // the forward one, easing included.
            float s = m_curve.Evaluate(m_internalReversed ? 1 - ratio : ratio);
            target.SetLocalPosition(GetSplinePoint(s));
            if (m_orientateToSplineDirection) OrientAlongSpline(s);
            break;
        }
        case TYPE::DELAY:
            break;
    }
}

void PatternMovement::Step(float deltaTime) {
    const float end = m_duration + m_initialTime;
    if (m_timer < end) {
        m_timer += deltaTime * m_speedMultiplier;
        float t = m_timer;
        // A positive initial time acts as a phase: the pass begins partway, wraps and finishes
        // where it began. With duration 2 and initial time 0.5, the timer runs from 0.5 to 2.5,
        // and at 2.3 t is 0.3.
        if (m_timer > m_duration && m_initialTime > 0) t -= m_duration;
        // A movement of no duration is at its end at once.
        float ratio = m_duration > 0 ? std::min(t / m_duration, 1.0f) : 1.0f;
        Apply(ratio);
    }
    if (m_timer >= end) {
        float overshoot = m_timer - end;
        // The count is of repeats after the first pass: 2 gives three passes, 0 gives one, and a
        // negative count never runs down.
        if (m_currentLoops != 0) {
            if (m_currentLoops > 0) --m_currentLoops;
            // Keeping the overshoot stops the loop from drifting by a part of a frame on each
            // pass.
            m_timer = m_initialTime + overshoot;
            if (m_pingpong) m_internalReversed = !m_internalReversed;
        } else {
            // Cleared before the callback, which may start this same movement again; clearing it
            // afterwards would cancel that start.
            m_active = false;
            // Calls a copy, because a restart from inside the callback replaces m_callback while
            // it is still running.
            if (Callback callback = m_callback) callback(overshoot);
        }
    }
}

// Rewinds the timer, direction and loop count without calling the callback; the object itself
// moves only when reset is true.
void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset) return;
    eng::Object& target = MovementTransform();
    switch (m_type) {
        case TYPE::ROTATION:
            target.SetLocalRotation(eng::QuatFromEuler(m_initial));
            break;
        case TYPE::SCALE:
            target.SetLocalScale(m_initial);
            break;
        case TYPE::POSITION:
            target.SetLocalPosition(m_initial);
            break;
        case TYPE::SPLINE:
            target.SetLocalPosition(GetSplinePoint(0));
            target.SetLocalRotation(eng::kIdentity);
            break;
        case TYPE::DELAY:
            break;
    }
}

Vec3 PatternMovement::GetSplinePoint(float t) const {
    const Spline* spline = m_spline.Get();
    return spline ? spline->GetPoint(t) : Vec3(0);
}

Vec3 PatternMovement::GetSplineDirection(float t) const {
    const Spline* spline = m_spline.Get();
    if (!spline) return Vec3(0);
    Vec3 v = spline->GetVelocity(t);
    float length = glm::length(v);
    // A velocity near zero has no usable direction; the zero vector makes OrientAlongSpline leave
    // the rotation alone.
    return length > 0.00001f ? v / length : Vec3(0);
}

int PatternMovement::GetSplineCount() const {
    const Spline* spline = m_spline.Get();
    return spline ? spline->CurveCount() : 0;
}

void PatternMovement::OrientAlongSpline(float s) {
    eng::Object& target = MovementTransform();
    Vec3 up = AxisOf(target, m_rotationDirectionVector);
    Vec3 direction = GetSplineDirection(s);
    if (glm::length(direction) > 0) target.LookAt(target.Position() + direction, up);
}

void PatternMovement::GrabRotationInitial() {
    Vec3 e = MovementTransform().LocalEuler();
    for (int i = 0; i < 3; ++i) e[i] = eng::Repeat(e[i], 360.0f);
    m_initial = e;
}

void PatternMovement::GrabRotationEnd() {
    Vec3 e = MovementTransform().LocalEuler();
    for (int i = 0; i < 3; ++i) e[i] = eng::Repeat(e[i], 360.0f);
    m_end = e;
}

void Pattern::OnCreate() {
    std::vector<PatternMovement*> movements;
    Owner().GetAll(movements);
    for (PatternMovement* m : movements) {
        // The pattern drives them.
        m->m_playAtStart = false;
        // A looping movement would delay or withhold the callback that moves the pattern on; going
        // back and forth is handled by Advance instead.
        m->m_loops = 0;
        m->m_timeOffset = 0;
        m->m_pingpong = false;
        m_movements.emplace_back(m);
    }
}

void Pattern::OnFirstFrame() {
    if (m_playOnStart) PlayNext();
}

// At least one movement must last some time. Without this, Play would divide by a zero cycle or
// skip from movement to movement forever.
bool Pattern::CanPlay() const {
    float total = 0;
    for (const auto& m : m_movements)
        if (const PatternMovement* p = m.Get()) total += std::max(p->Duration(), 0.0f);
    return total > 0;
}

// Only the current movement is stopped, and m_current is kept, so a later PlayNext goes on from
// there.
void Pattern::StopPattern() {
    if (m_current >= 0 && size_t(m_current) < m_movements.size())
        if (PatternMovement* m = m_movements[size_t(m_current)].Get()) m->Stop(false);
}

// With ping-pong the end movements come up twice in a row, once in each direction: three movements
// run 0, 1, 2, 2, 1, 0, 0, 1.
void Pattern::Advance() {
    const int n = int(m_movements.size());
    if (m_backWards) {
        if (--m_current < 0) {
            m_current = 0;
            m_backWards = false;
        }
    } else if (++m_current >= n) {
        if (m_pingpong) {
            m_current = n - 1;
            m_backWards = true;
        } else {
            m_current = 0;
        }
    }
}

void Pattern::PlayNext() {
    if (!CanPlay()) return;
    Advance();
    Play();
}

void Pattern::Play() {
    if (!CanPlay()) return;
    // Carried time beyond a whole cycle (there and back) lands on the same movement; dropping the whole cycles
    // keeps the walk below short.
    float cycle = 0;
    for (const auto& m : m_movements)
        if (const PatternMovement* p = m.Get()) cycle += 2 * std::max(p->Duration(), 0.0f);
    // With durations 1 and 2 the cycle is 6, so an offset of 13 becomes 1.
    if (m_timeOffset > cycle) m_timeOffset = std::fmod(m_timeOffset, cycle);

    for (;;) {
        if (m_current < 0 || size_t(m_current) >= m_movements.size()) m_current = 0;
        PatternMovement* movement = m_movements[size_t(m_current)].Get();
        float duration = movement ? std::max(movement->Duration(), 0.0f) : 0.0f;
        if (m_timeOffset < 0 && duration > 0) {
            m_timeOffset += duration;  // the same movement again, further on
            continue;
        }
        // A missing or zero-length movement cannot absorb negative time, so it is dropped before
        // the skip below.
        if (m_timeOffset < 0) m_timeOffset = 0;
        // Skips movements that the carried time covers entirely: with durations 1 and 2, an offset
        // of 1.5 at the first starts the second at 0.5.
        if (!movement || m_timeOffset >= duration) {
            m_timeOffset -= duration;
            Advance();
            continue;
        }
        auto next = [this](float overshoot) {
            // The overshoot becomes the next movement's starting offset, so the pattern's total
            // time does not depend on the frame rate.
            m_timeOffset = overshoot;
            PlayNext();
        };
        if (m_backWards)
            movement->PlayBackwards(next, m_timeOffset, m_speedMultiplier);
        else
            movement->Play(next, m_timeOffset, m_speedMultiplier);
        return;
    }
}

}  // namespace kit
