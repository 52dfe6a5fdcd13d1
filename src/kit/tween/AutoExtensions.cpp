/*
 * Wraps the tween factories so that one call both builds a routine and starts it. Arguments go
 * through unchanged to the factory, and the unstarted routine it returns goes to Run, which hands
 * it to the shared host. A caller can hold on to the returned handle.
 */
#include "kit/tween/AutoExtensions.h"

#include "core/singletons/CoroutineHelper.h"

namespace kit {

using CU = CoroutineUtils;

// The routine is built before the host is looked up. With no host it is destroyed unstarted, so
// neither its value callback nor its finished callback runs, and a caller must not count on the
// finished callback for cleanup.
eng::RoutineHandle AutoExtensions::Run(eng::Routine routine) {
    core::CoroutineHelper* host = core::CoroutineHelper::Instance();
    return host ? host->Run(std::move(routine)) : eng::RoutineHandle{};
}

eng::RoutineHandle AutoExtensions::AutoMoveTo(Transform t, eng::Vec3 o, eng::Vec3 e, float d, Easing ease,
                                              CU::VectorCallback v, CU::Callback f, bool clamp, bool unscaled) {
    return Run(CU::MoveTo(t, o, e, d, std::move(ease), std::move(v), std::move(f), clamp, unscaled));
}

eng::RoutineHandle AutoExtensions::AutoMoveToLocal(Transform t, eng::Vec3 o, eng::Vec3 e, float d, Easing ease,
                                                   CU::VectorCallback v, CU::Callback f, bool clamp, bool unscaled) {
    return Run(CU::MoveToLocal(t, o, e, d, std::move(ease), std::move(v), std::move(f), clamp, unscaled));
}

eng::RoutineHandle AutoExtensions::AutoScaleTo(Transform t, eng::Vec3 s, eng::Vec3 e, float d, Easing ease,
                                               CU::VectorCallback v, CU::Callback f, bool clamp, bool unscaled) {
    return Run(CU::ScaleTo(t, s, e, d, std::move(ease), std::move(v), std::move(f), clamp, unscaled));
}

eng::RoutineHandle AutoExtensions::AutoRotate(Transform t, eng::Vec3 r, float speed, Easing ease, CU::VectorCallback v,
                                              CU::Callback f, bool unscaled) {
    // This wrapper has no clamp flag to pass, because the speed-driven turn takes none.
    return Run(CU::Rotate(t, r, speed, std::move(ease), std::move(v), std::move(f), unscaled));
}

eng::RoutineHandle AutoExtensions::AutoRotateTo(Transform t, eng::Vec3 r, float d, Easing ease, CU::VectorCallback v,
                                                CU::Callback f, bool clamp, bool unscaled) {
    return Run(CU::RotateTo(t, r, d, std::move(ease), std::move(v), std::move(f), clamp, unscaled));
}

eng::RoutineHandle AutoExtensions::AutoRotateToLocal(Transform t, eng::Vec3 r, float d, Easing ease,
                                                     CU::VectorCallback v, CU::Callback f, bool clamp, bool unscaled) {
    return Run(CU::RotateToLocal(t, r, d, std::move(ease), std::move(v), std::move(f), clamp, unscaled));
}

}  // namespace kit
