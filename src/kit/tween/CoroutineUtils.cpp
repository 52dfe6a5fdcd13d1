/*
 * Runs the waits and tweens as coroutines that do one step, then suspend until the next frame. The
 * public factories are plain functions: they unpack the easing and pass everything by value to an
 * internal coroutine, whose frame then owns the copies. Moves, scales and value tweens share
 * DurationClock, which must be asked whether it has finished before it is stepped. The two
 * rotations keep their own time and end under different tests. Pose tweens finish by writing the
 * exact end pose, while value tweens just stop reporting.
 */
#include "kit/tween/CoroutineUtils.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace kit {

using eng::Color;
using eng::Quat;
using eng::Routine;
using eng::Vec3;

namespace {

// Read afresh on every step. While the game delta is 0, a scaled tween keeps stepping and
// reporting the same value without getting nearer its end.
float FrameDelta(bool unscaledTime) { return unscaledTime ? eng::Time::UnscaledDelta() : eng::Time::Delta(); }

// Progress is elapsed over duration. A duration of 0 with no time passing, or with clamping off, has no
// ratio; the tween counts as at its end then. An easing evaluated outside its range (the circular ones past 1)
// gives not-a-number, which would poison a pose; it counts as the end too.
float Progress(float elapsed, float duration) {
    // Written as a negation so that a not-a-number duration also lands here, as does a negative
    // one.
    if (!(duration > 0)) return 1;
    return elapsed / duration;
}

// Turns raw progress into the blend factor. With `clamp` both input and output are limited, so an
// easing that overshoots to 1.1 is held at 1; without it the overshoot comes through.
float Eased(const VxEase::EaseFunction& ease, float p, bool clamp) {
    if (clamp) p = eng::Clamp01(p);
    float e = ease(p);
    // Must come before the final clamp, so that the clamp gets a real number.
    if (std::isnan(e)) e = 1;
    return clamp ? eng::Clamp01(e) : e;
}

// The clock of the duration cores: elapsed time, the finish test and one step's eased value.
struct DurationClock {
    // A duration of 0 still gets one step, at the end value, because 0 is not past 0. A negative
    // or not-a-number duration is finished before the first step.
    float duration;
    bool clamp;
    bool unscaledTime;
    // The cores brace-initialise the clock with three values and rely on this default to start
    // from zero.
    float elapsed = 0;

    // Strictly past: when elapsed lands on the duration one more step runs at the end value.
    bool Finished() const { return !(elapsed <= duration); }
    // Time is added before the value is computed, so the first step is already one frame in. With
    // duration 1 and frames of 0.4, elapsed goes 0.4, 0.8, 1.2; the third step is clamped to 1,
    // and the next Finished test ends the tween.
    float Step(const VxEase::EaseFunction& ease) {
        elapsed += FrameDelta(unscaledTime);
        return Eased(ease, Progress(elapsed, duration), clamp);
    }
};

// The overloads let the LerpValue template and the pose tweens share one spelling. None limits
// `t`, so a factor of 1.2 between 0 and 10 gives 12.
float LerpAny(float a, float b, float t) { return a + (b - a) * t; }
Vec3 LerpAny(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Alpha is blended like the other channels, which is what LerpAlpha relies on.
Color LerpAny(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The float, vector and colour cores: they report and write nothing on the finishing step, so an unclamped
// tween leaves its extrapolated last value as the last one reported.
template <class V>
Routine LerpValue(V start, V end, DurationClock clock, std::function<void(V)> report, VxEase::EaseFunction ease,
                  std::function<void()> finished) {
    // The parameters are taken by value because the coroutine outlives the call that made it;
    // references to the caller's arguments would dangle after the first suspension.
    while (!clock.Finished()) {
        // `report` is called without a test, so it must not be empty unless the duration is
        // already finished at the start. The public value tweens give it no default for that
        // reason.
        report(LerpAny(start, end, clock.Step(ease)));
        co_await eng::NextFrame();
    }
    if (finished) finished();
}

// Blends the components in a straight line and rescales to unit length. Unlike a slerp the turning
// speed is not quite even, but factors outside 0 to 1 are accepted and carry on past either end.
Quat NlerpUnclamped(Quat a, Quat b, float t) {
    // A quaternion and its negation are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    if (glm::dot(a, b) < 0) b = -b;
    Quat q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    float len = glm::length(q);
    // Avoids dividing by a length near zero. A not-a-number length fails the comparison too and
    // falls back to `a`.
    return len > 1e-6f ? q / len : a;
}

// Gives listeners angles wrapped to one turn, so -90 is reported as 270. A listener may therefore
// see a jump between near 360 and near 0 during a smooth turn.
Vec3 EulerIn360(Quat q) {
    Vec3 e = eng::EulerFromQuat(q);
    for (int i = 0; i < 3; ++i) e[i] = eng::Repeat(e[i], 360.0f);
    return e;
}

}  // namespace

Routine CoroutineUtils::Delay(float delayInSeconds, Callback finishedCallback) {
    co_await eng::Seconds(delayInSeconds);
    // The waits call back without a test, so the callback must not be empty.
    finishedCallback();
}

Routine CoroutineUtils::DelayRealtime(float delayInSeconds, Callback finishedCallback) {
    co_await eng::RealSeconds(delayInSeconds);
    finishedCallback();
}

Routine CoroutineUtils::WaitFrames(int frames, Callback finishedCallback) {
    // Each pass suspends once: with 3 frames the callback runs on the third resumption.
    for (int i = 0; i < frames; ++i) co_await eng::NextFrame();
    finishedCallback();
}

Routine CoroutineUtils::WaitForEndOfFrame(Callback finishedCallback) {
    co_await eng::EndOfFrame();
    finishedCallback();
}

Routine CoroutineUtils::MoveTo(Transform transform, Vec3 origin, Vec3 target, float duration, Easing ease,
                               VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                               bool unscaledTime) {
    // `ease` dies when this function returns, but the internal coroutine takes the easing function
    // by value, so its frame keeps its own copy. The last argument picks world or local space.
    return MoveToInternal(transform, origin, target, duration, ease.Function(), std::move(onValueChanged),
                          std::move(finishedCallback), clamp, unscaledTime, false);
}

Routine CoroutineUtils::MoveToLocal(Transform transform, Vec3 origin, Vec3 target, float duration, Easing ease,
                                    VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                    bool unscaledTime) {
    return MoveToInternal(transform, origin, target, duration, ease.Function(), std::move(onValueChanged),
                          std::move(finishedCallback), clamp, unscaledTime, true);
}

Routine CoroutineUtils::ScaleTo(Transform transform, Vec3 startScale, Vec3 endScale, float duration, Easing ease,
                                VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                bool unscaledTime) {
    return ScaleToInternal(transform, startScale, endScale, duration, ease.Function(), std::move(onValueChanged),
                           std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::Rotate(Transform transform, Vec3 targetRot, float rotationSpeed, Easing ease,
                               VectorCallback onValueChanged, Callback finishedCallback, bool unscaledTime) {
    return RotateInternal(transform, targetRot, rotationSpeed, ease.Function(), std::move(onValueChanged),
                          std::move(finishedCallback), unscaledTime);
}

Routine CoroutineUtils::RotateTo(Transform transform, Vec3 targetRot, float duration, Easing ease,
                                 VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                 bool unscaledTime) {
    return RotateToInternal(transform, targetRot, duration, ease.Function(), std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime, false);
}

Routine CoroutineUtils::RotateToLocal(Transform transform, Vec3 targetRot, float duration, Easing ease,
                                      VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                      bool unscaledTime) {
    return RotateToInternal(transform, targetRot, duration, ease.Function(), std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime, true);
}

Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                                  Callback finishedCallback, Easing ease, bool clamp, bool unscaledTime) {
    // The internal float form takes the finished callback before the easing function, the reverse
    // of the vector and colour forms.
    return LerpFloatInternal(startValue, endValue, duration, std::move(valueChangedCallback),
                             std::move(finishedCallback), ease.Function(), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpVector(Vec3 startValue, Vec3 endValue, float duration, VectorCallback valueChangedCallback,
                                   Easing ease, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpVectorInternal(startValue, endValue, duration, std::move(valueChangedCallback), ease.Function(),
                              std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                   ColourCallback valueChangedCallback, Easing ease, Callback finishedCallback,
                                   bool clamp, bool unscaledTime) {
    return LerpColourInternal(startColour, endColour, duration, std::move(valueChangedCallback), ease.Function(),
                              std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                  ColourCallback valueChangedCallback, Easing ease, Callback finishedCallback,
                                  bool clamp, bool unscaledTime) {
    // Both ends share the same red, green and blue, so those differences are 0 and just alpha
    // moves. The easing is passed on whole because LerpColour unpacks it.
    return LerpColour(color.WithAlpha(startAlpha), color.WithAlpha(endAlpha), duration, std::move(valueChangedCallback),
                      std::move(ease), std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::MoveToInternal(Transform transform, Vec3 origin, Vec3 target, float duration,
                                       VxEase::EaseFunction function, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime, bool isLocal) {
    DurationClock clock{duration, clamp, unscaledTime};
    for (;;) {
        if (clock.Finished()) {
            // Writes the target itself, which removes any overshoot of an unclamped tween. It
            // happens before the callback, so a callback that reads the position or starts a
            // further move sees the final place. `onValueChanged` is not told of this last write.
            isLocal ? transform->SetLocalPosition(target) : transform->SetPosition(target);
            if (finishedCallback) finishedCallback();
            co_return;
        }
        // Blends from the given origin each time, not from the current position, so anything else
        // that moves the transform between steps is overwritten.
        Vec3 value = LerpAny(origin, target, clock.Step(function));
        isLocal ? transform->SetLocalPosition(value) : transform->SetPosition(value);
        if (onValueChanged) onValueChanged(value);
        co_await eng::NextFrame();
    }
}

Routine CoroutineUtils::ScaleToInternal(Transform transform, Vec3 startScale, Vec3 endScale, float duration,
                                        VxEase::EaseFunction function, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    DurationClock clock{duration, clamp, unscaledTime};
    for (;;) {
        if (clock.Finished()) {
            // The same finishing order as in the move: exact end scale first, then the callback,
            // then the routine ends.
            transform->SetLocalScale(endScale);
            if (finishedCallback) finishedCallback();
            co_return;
        }
        Vec3 value = LerpAny(startScale, endScale, clock.Step(function));
        transform->SetLocalScale(value);
        if (onValueChanged) onValueChanged(value);
        co_await eng::NextFrame();
    }
}

Routine CoroutineUtils::RotateInternal(Transform transform, Vec3 targetRot, float rotationSpeed,
                                       VxEase::EaseFunction function, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool unscaledTime) {
    // Captured once, when the body first runs, so a turn made between building and starting the
    // routine is respected. Later outside changes are overwritten by the next step.
    const Quat start = transform->Rotation();
    const Quat end = eng::QuatFromEuler(targetRot);
    float t = 0;
    for (;;) {
        // The first pass eases 0 before any time has passed, so the start is written and reported
        // too. The duration tweens instead begin one frame in.
        float e = function(t);
        if (std::isnan(e)) e = 1;
        transform->SetRotation(eng::Slerp(start, end, e));
        // Reports the rotation read back from the transform after the write, not the blended value
        // itself.
        if (onValueChanged) onValueChanged(EulerIn360(transform->Rotation()));
        co_await eng::NextFrame();
        // Speed scales time into progress. At speed 2 with frames of 0.25 seconds, `t` goes 0,
        // 0.5, 1 and the turn ends after half a second.
        t += FrameDelta(unscaledTime) * rotationSpeed;
        // Tested straight after the time is added, so the easing is not evaluated at 1 or beyond;
        // the end rotation is written in its place, without a report.
        if (t >= 1) {
            transform->SetRotation(end);
            if (finishedCallback) finishedCallback();
            co_return;
        }
    }
}

Routine CoroutineUtils::RotateToInternal(Transform transform, Vec3 targetRot, float duration,
                                         VxEase::EaseFunction function, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime, bool isLocal) {
    // The start is read in the same space that the steps write; mixing the two would make a child
    // of a rotated parent jump on its first step.
    const Quat start = isLocal ? transform->LocalRotation() : transform->Rotation();
    const Quat end = eng::QuatFromEuler(targetRot);
    float elapsed = 0;
    for (;;) {
        // Ends as soon as elapsed reaches the duration, where DurationClock would run one more
        // step. With duration 1 and frames of 0.25 there are four eased steps, at 0.25, 0.5, 0.75
        // and 1. A duration of 0 goes straight to the end rotation with no report, and getting
        // past this test means the division below has a positive divisor.
        if (!(elapsed < duration)) {
            isLocal ? transform->SetLocalRotation(end) : transform->SetRotation(end);
            if (finishedCallback) finishedCallback();
            co_return;
        }
        elapsed += FrameDelta(unscaledTime);
        // Progress is not clamped before easing here, only the eased factor.
        float e = function(elapsed / duration);
        // The last step can have progress above 1, where a circular easing has no real result;
        // taking 1 shows the end rotation.
        if (std::isnan(e)) e = 1;
        if (clamp) e = eng::Clamp01(e);
        // With `clamp` off the factor may pass 1, and the turn then swings beyond the end until
        // the finishing step snaps it back.
        Quat current = NlerpUnclamped(start, end, e);
        isLocal ? transform->SetLocalRotation(current) : transform->SetRotation(current);
        // These angles are local for a local turn and world otherwise, unlike Rotate, which
        // reports world angles.
        if (onValueChanged) onValueChanged(EulerIn360(current));
        co_await eng::NextFrame();
    }
}

Routine CoroutineUtils::LerpFloatInternal(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          VxEase::EaseFunction function, bool clamp, bool unscaledTime) {
    // The braces build a fresh clock for each call, so tweens share no timing state. The explicit
    // template argument lets the callbacks convert to the core's parameter types.
    return LerpValue<float>(startValue, endValue, {duration, clamp, unscaledTime}, std::move(valueChangedCallback),
                            std::move(function), std::move(finishedCallback));
}

Routine CoroutineUtils::LerpVectorInternal(Vec3 startValue, Vec3 endValue, float duration,
                                           VectorCallback valueChangedCallback, VxEase::EaseFunction function,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpValue<Vec3>(startValue, endValue, {duration, clamp, unscaledTime}, std::move(valueChangedCallback),
                           std::move(function), std::move(finishedCallback));
}

Routine CoroutineUtils::LerpColourInternal(Color startColour, Color endColour, float duration,
                                           ColourCallback valueChangedCallback, VxEase::EaseFunction function,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpValue<Color>(startColour, endColour, {duration, clamp, unscaledTime}, std::move(valueChangedCallback),
                            std::move(function), std::move(finishedCallback));
}

}  // namespace kit
