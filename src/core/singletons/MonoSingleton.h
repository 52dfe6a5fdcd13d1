#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Statics.h"

#include <string>
#include <typeinfo>

namespace core {

namespace detail {
/// The quit flag of all singleton types: once the application quits, no singleton is created any more.
struct ApplicationQuitting {
    static inline eng::Resettable<bool> quitting{false};
};
std::string ReadableTypeName(const std::type_info& type);
}  // namespace detail

/// A scene component of which one instance exists per type: found or created on first use, initialised
/// once per process and then kept across scene loads. A second component of the type destroys itself.
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    /// The instance, found or created; null once the application is quitting and none exists.
    static T* Instance() { return Find(true); }
    /// As Instance, without keeping a found instance across scene loads, and as a U (null when it is none).
    template <class U>
    static U* GetTypedInstance() {
        return dynamic_cast<U*>(Find(false));
    }
    static bool Exist() { return s_instance->Get() != nullptr; }
    /// True once Instance had to make the scene object itself.
    static bool isTemporaryInstance() { return *s_isTemporaryInstance; }
    /// Forces the instance into existence through Instance().
    void Touch() {}

protected:
    /// The subclass's one-time set-up, once per type and process.
    virtual void Init() = 0;
    /// Creation of the component that won; a duplicate never gets it.
    virtual void OnCreateSingleton() {}

    void OnCreate() final {
        T* self = static_cast<T*>(this);
        if (T* current = s_instance->Get(); current && current != self) {
            Destroy();
            return;
        }
        *s_instance = eng::Ref<T>(self);
        if (!*s_isInitialized) Initialise(*self, true);
        OnCreateSingleton();
    }
    void OnQuit() override { *detail::ApplicationQuitting::quitting = true; }

private:
    static T* Find(bool keep) {
        if (T* t = s_instance->Get()) return t;
        if (*detail::ApplicationQuitting::quitting) return nullptr;
        T* found = eng::Engine::Get().FindFirst<T>();
        if (found) {
            *s_instance = eng::Ref<T>(found);
        } else {
            *s_isTemporaryInstance = true;
            eng::Object& object = eng::Object::Create(detail::ReadableTypeName(typeid(T)));
            found = &object.Add<T>();  // its creation callback makes it the instance
            *s_instance = eng::Ref<T>(found);
        }
        if (!*s_isInitialized) Initialise(*found, keep);
        return found;
    }
    static void Initialise(T& instance, bool keep) {
        if (keep) instance.Owner().KeepAcrossScenes();
        *s_isInitialized = true;
        static_cast<MonoSingleton&>(instance).Init();
    }

    static inline eng::Resettable<eng::Ref<T>> s_instance;
    static inline eng::Resettable<bool> s_isInitialized{false};
    static inline eng::Resettable<bool> s_isTemporaryInstance{false};
};

}  // namespace core
