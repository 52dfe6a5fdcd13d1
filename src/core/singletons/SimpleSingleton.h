#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Statics.h"

namespace core {

/// A component that registers itself as the one instance of its type while its scene object exists; never
/// created on demand. Only the registered component's destruction clears the registration: a second copy
/// that goes leaves the live one in place.
template <class T>
class SimpleSingleton : public BaseBehaviour {
public:
    static T* Instance() { return s_instance->Get(); }

protected:
    void OnCreate() override {
        if (!s_instance->Get()) *s_instance = eng::Ref<T>(static_cast<T*>(this));
    }
    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        if (s_instance->Get() == this) s_instance->Reset();
    }

private:
    static inline eng::Resettable<eng::Ref<T>> s_instance;
};

}  // namespace core
