#pragma once

#include "kit/tween/Ease.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

#include <functional>

namespace kit {

/// How a tween eases: a kind of VxEase or an authored curve (held by reference; null eases linearly). Every
/// tween takes one in the place where it takes "type or curve".
class Easing {
public:
    Easing(VxEase::Type type = VxEase::Type::LINEAR) : m_function(VxEase::GetEase(type)) {}
    template <class Curve>
        requires requires(const Curve& c) { c.Evaluate(0.0f); }
    Easing(const Curve* curve) : m_function(VxEase::GetEase(curve)) {}

    const VxEase::EaseFunction& Function() const { return m_function; }

private:
    VxEase::EaseFunction m_function;
};

/// Factories of timed routines: waits that call back after a time or a number of frames, and eased tweens of
/// poses, colours and plain values. Each returns a routine that does nothing until the caller starts it on a
/// component of its choice; it then steps once per frame and its finished callback is its last act.
/// Durations are seconds of game time, or of real time with `unscaledTime`.
class CoroutineUtils {
public:
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using VectorCallback = std::function<void(eng::Vec3)>;
    using ColourCallback = std::function<void(eng::Color)>;
    using Transform = eng::Ref<eng::Object>;

    // Waits.
    static eng::Routine Delay(float delayInSeconds, Callback finishedCallback);
    static eng::Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
    /// Calls back after that many frames; at once, in the starting step, for 0 or fewer.
    static eng::Routine WaitFrames(int frames, Callback finishedCallback);
    static eng::Routine WaitForEndOfFrame(Callback finishedCallback);

    // Poses.
    static eng::Routine MoveTo(Transform transform, eng::Vec3 origin, eng::Vec3 target, float duration,
                               Easing ease = {}, VectorCallback onValueChanged = nullptr,
                               Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);
    static eng::Routine MoveToLocal(Transform transform, eng::Vec3 origin, eng::Vec3 target, float duration,
                                    Easing ease = {}, VectorCallback onValueChanged = nullptr,
                                    Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);
    static eng::Routine ScaleTo(Transform transform, eng::Vec3 startScale, eng::Vec3 endScale, float duration,
                                Easing ease = {}, VectorCallback onValueChanged = nullptr,
                                Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);
    /// Turns the world rotation to `targetRot` (Euler degrees) at `rotationSpeed`, the fraction of the way per
    /// second: the turn takes 1 / rotationSpeed seconds whatever the angle, and never ends at 0 or less.
    static eng::Routine Rotate(Transform transform, eng::Vec3 targetRot, float rotationSpeed, Easing ease = {},
                               VectorCallback onValueChanged = nullptr, Callback finishedCallback = nullptr,
                               bool unscaledTime = false);
    static eng::Routine RotateTo(Transform transform, eng::Vec3 targetRot, float duration, Easing ease = {},
                                 VectorCallback onValueChanged = nullptr, Callback finishedCallback = nullptr,
                                 bool clamp = true, bool unscaledTime = false);
    static eng::Routine RotateToLocal(Transform transform, eng::Vec3 targetRot, float duration, Easing ease = {},
                                      VectorCallback onValueChanged = nullptr, Callback finishedCallback = nullptr,
                                      bool clamp = true, bool unscaledTime = false);

    // Values.
    static eng::Routine LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                                  Callback finishedCallback = nullptr, Easing ease = {}, bool clamp = true,
                                  bool unscaledTime = false);
    static eng::Routine LerpVector(eng::Vec3 startValue, eng::Vec3 endValue, float duration,
                                   VectorCallback valueChangedCallback, Easing ease = {},
                                   Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);
    static eng::Routine LerpColour(eng::Color startColour, eng::Color endColour, float duration,
                                   ColourCallback valueChangedCallback, Easing ease = {},
                                   Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);
    /// A colour tween from `color` with alpha `startAlpha` to the same colour with alpha `endAlpha`.
    static eng::Routine LerpAlpha(eng::Color color, float startAlpha, float endAlpha, float duration,
                                  ColourCallback valueChangedCallback, Easing ease = {},
                                  Callback finishedCallback = nullptr, bool clamp = true, bool unscaledTime = false);

    // Colour targets: UI graphics, renderers (their own colour) and anything with a `m_color` or `color` field
    // or Color()/SetColor(); for the alpha of a group, `m_alpha`. The colour of the alpha tweens is read when
    // the factory is called; each step writes the whole colour to the target first and then reports.
    template <class T>
    static eng::Routine LerpTargetColour(eng::Ref<T> target, eng::Color startColour, eng::Color endColour,
                                         float duration, Easing ease = {}, ColourCallback onValueChanged = nullptr,
                                         Callback finishedCallback = nullptr, bool clamp = true,
                                         bool unscaledTime = false) {
        ColourCallback write = [target, onValueChanged](eng::Color c) {
            WriteColour(*target, c);
            if (onValueChanged) onValueChanged(c);
        };
        return LerpColour(startColour, endColour, duration, std::move(write), std::move(ease),
                          std::move(finishedCallback), clamp, unscaledTime);
    }
    template <class T>
    static eng::Routine LerpTargetAlpha(eng::Ref<T> target, float startAlpha, float endAlpha, float duration,
                                        Easing ease = {}, FloatCallback onValueChanged = nullptr,
                                        Callback finishedCallback = nullptr, bool clamp = true,
                                        bool unscaledTime = false) {
        if constexpr (requires(T& t) { t.m_alpha = 0.0f; }) {
            FloatCallback write = [target, onValueChanged](float a) {
                target->m_alpha = a;
                if (onValueChanged) onValueChanged(a);
            };
            return LerpFloat(startAlpha, endAlpha, duration, std::move(write), std::move(finishedCallback),
                             std::move(ease), clamp, unscaledTime);
        } else {
            ColourCallback write = [target, onValueChanged](eng::Color c) {
                WriteColour(*target, c);
                if (onValueChanged) onValueChanged(c.a);
            };
            return LerpAlpha(ReadColour(*target), startAlpha, endAlpha, duration, std::move(write), std::move(ease),
                             std::move(finishedCallback), clamp, unscaledTime);
        }
    }

    // The named forms of the colour tweens, one per kind of target.
    template <class T, class... A>
    static eng::Routine LerpGraphicColour(eng::Ref<T> graphic, A&&... args) {
        return LerpTargetColour(graphic, std::forward<A>(args)...);
    }
    template <class T, class... A>
    static eng::Routine LerpSpriteColour(eng::Ref<T> sprite, A&&... args) {
        return LerpTargetColour(sprite, std::forward<A>(args)...);
    }
    template <class T, class... A>
    static eng::Routine LerpMaterialColour(eng::Ref<T> material, A&&... args) {
        return LerpTargetColour(material, std::forward<A>(args)...);
    }
    template <class T, class... A>
    static eng::Routine LerpRendererColour(eng::Ref<T> renderer, A&&... args) {
        return LerpTargetColour(renderer, std::forward<A>(args)...);
    }

private:
    template <class T>
    static eng::Color ReadColour(const T& t) {
        if constexpr (requires { t.m_color; })
            return t.m_color;
        else if constexpr (requires { t.color; })
            return t.color;
        else
            return t.Color();
    }
    template <class T>
    static void WriteColour(T& t, eng::Color c) {
        if constexpr (requires { t.m_color = c; })
            t.m_color = c;
        else if constexpr (requires { t.color = c; })
            t.color = c;
        else
            t.SetColor(c);
    }

    static eng::Routine MoveToInternal(Transform transform, eng::Vec3 origin, eng::Vec3 target, float duration,
                                       VxEase::EaseFunction function, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime, bool isLocal);
    static eng::Routine ScaleToInternal(Transform transform, eng::Vec3 startScale, eng::Vec3 endScale, float duration,
                                        VxEase::EaseFunction function, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime);
    static eng::Routine RotateInternal(Transform transform, eng::Vec3 targetRot, float rotationSpeed,
                                       VxEase::EaseFunction function, VectorCallback onValueChanged,
                                       Callback finishedCallback, bool unscaledTime);
    static eng::Routine RotateToInternal(Transform transform, eng::Vec3 targetRot, float duration,
                                         VxEase::EaseFunction function, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime, bool isLocal);
    static eng::Routine LerpFloatInternal(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          VxEase::EaseFunction function, bool clamp, bool unscaledTime);
    static eng::Routine LerpVectorInternal(eng::Vec3 startValue, eng::Vec3 endValue, float duration,
                                           VectorCallback valueChangedCallback, VxEase::EaseFunction function,
                                           Callback finishedCallback, bool clamp, bool unscaledTime);
    static eng::Routine LerpColourInternal(eng::Color startColour, eng::Color endColour, float duration,
                                           ColourCallback valueChangedCallback, VxEase::EaseFunction function,
                                           Callback finishedCallback, bool clamp, bool unscaledTime);
};

}  // namespace kit
