#pragma once

#include "core/singletons/MonoSingleton.h"

namespace core {

/// The persistent component on which the SDK and the kit run routines that must outlive their caller.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    eng::RoutineHandle Run(eng::Routine routine) { return StartRoutine(std::move(routine)); }
    void Stop(eng::RoutineHandle& handle) { StopRoutine(handle); }

protected:
    void Init() override {}
};

/// The object's own T, or the nearest parent's; null when none has one.
template <class T>
T* GetComponentInSelfOrFirstParent(const eng::Object& object) {
    return object.GetInParent<T>();
}

}  // namespace core
