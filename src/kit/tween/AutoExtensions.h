/*
 * Declares fire-and-forget forms of the tweens, whose parameters follow the matching factories in
 * CoroutineUtils. The pose tweens are defined out of line, while the colour and alpha ones are
 * templates that pick the write for their target type at compile time. They all end in Run, so
 * replacing the host or adding a check there affects the whole class.
 */
#pragma once

#include "kit/tween/CoroutineUtils.h"

namespace kit {

/// Shortcuts that start the kit's tweens on the persistent routine host, so they outlive the object that
/// asked; each returns the running routine's handle (empty when the host is gone, at quit).
class AutoExtensions {
public:
    using Transform = CoroutineUtils::Transform;

    // The path starts from `origin`, not from where the transform stands. The first write already
    // includes one frame's time: from 0 to 10 over 1 second with a 0.1 second frame, linear easing
    // first writes 1.
    static eng::RoutineHandle AutoMoveTo(Transform t, eng::Vec3 origin, eng::Vec3 target, float duration,
                                         Easing ease = {}, CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                         CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                         bool unscaledTime = false);
    // Origin and target are in the parent's space, as each step writes the local position.
    static eng::RoutineHandle AutoMoveToLocal(Transform t, eng::Vec3 origin, eng::Vec3 target, float duration,
                                              Easing ease = {}, CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                              CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                              bool unscaledTime = false);
    // Both scales are local; the finishing step writes `endScale` exactly, even when `clamp` is
    // false.
    static eng::RoutineHandle AutoScaleTo(Transform t, eng::Vec3 startScale, eng::Vec3 endScale, float duration,
                                          Easing ease = {}, CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                          CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                          bool unscaledTime = false);
    // Takes a speed, not a duration: at 2 the turn lasts half a second, whatever its angle.
    static eng::RoutineHandle AutoRotate(Transform t, eng::Vec3 targetRot, float rotationSpeed, Easing ease = {},
                                         CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                         CoroutineUtils::Callback finishedCallback = nullptr,
                                         bool unscaledTime = false);
    // There is no start parameter: the starting rotation is read when the routine first runs, not
    // when this is called.
    static eng::RoutineHandle AutoRotateTo(Transform t, eng::Vec3 targetRot, float duration, Easing ease = {},
                                           CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                           CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                           bool unscaledTime = false);
    // Reads and writes the rotation relative to the parent, so the parent may turn meanwhile
    // without disturbing the tween.
    static eng::RoutineHandle AutoRotateToLocal(Transform t, eng::Vec3 targetRot, float duration, Easing ease = {},
                                                CoroutineUtils::VectorCallback onValueChanged = nullptr,
                                                CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                                bool unscaledTime = false);
    /// Graphics, sprites, materials and renderers: anything with a colour field.
    template <class T>
    static eng::RoutineHandle AutoLerpColourTo(eng::Ref<T> target, eng::Color startColour, eng::Color endColour,
                                               float duration, Easing ease = {},
                                               CoroutineUtils::ColourCallback onValueChanged = nullptr,
                                               CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                               bool unscaledTime = false) {
        // The target handle is copied into the write callback, which sets the colour before
        // `onValueChanged` sees it. Nothing is written on the finishing step, so the last eased
        // colour stays.
        return Run(CoroutineUtils::LerpTargetColour(target, startColour, endColour, duration, std::move(ease),
                                                    std::move(onValueChanged), std::move(finishedCallback), clamp,
                                                    unscaledTime));
    }
    /// Graphics, materials, renderers and canvas groups.
    template <class T>
    static eng::RoutineHandle AutoLerpAlphaTo(eng::Ref<T> target, float startAlpha, float endAlpha, float duration,
                                              Easing ease = {}, CoroutineUtils::FloatCallback onValueChanged = nullptr,
                                              CoroutineUtils::Callback finishedCallback = nullptr, bool clamp = true,
                                              bool unscaledTime = false) {
        // A target with `m_alpha` has just that field written. For others the colour is read
        // during this call, so the target must be valid now, and later changes to its red, green
        // or blue are overwritten by the next step.
        return Run(CoroutineUtils::LerpTargetAlpha(target, startAlpha, endAlpha, duration, std::move(ease),
                                                   std::move(onValueChanged), std::move(finishedCallback), clamp,
                                                   unscaledTime));
    }

    /// Starts any routine on the persistent host.
    static eng::RoutineHandle Run(eng::Routine routine);
};

}  // namespace kit
