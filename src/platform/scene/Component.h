#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace eng {

class Collider;
struct Collision;

/// Behaviour attached to an Object. The engine calls the hooks below in the frame order of Engine::Frame;
/// an exception that leaves a hook is logged with the object's name and ends only that call.
class Component : public Handled {
public:
    Component() = default;
    ~Component() override;

    Object& Owner() const { return *m_owner; }
    const std::string& Name() const { return m_owner->Name(); }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Destroys this component at the end of the frame; its object stays.
    void Destroy();
    bool IsDestroying() const { return m_destroying; }

    template <class T>
    T* Get() const {
        return m_owner->Get<T>();
    }

    /// Starts a routine owned by this component: it runs at once up to its first wait and ends with the
    /// component, or through the handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    friend class Engine;
    friend class Object;

    virtual void OnCreate() {}      ///< once, when first active, after authored fields are set
    virtual void OnEnable() {}      ///< each time it becomes active and enabled
    virtual void OnDisable() {}     ///< each time it stops being active and enabled, and before destruction
    virtual void OnFirstFrame() {}  ///< once, at the start of the first frame it is active and enabled
    virtual void OnStep() {}        ///< each physics step
    virtual void OnFrame() {}       ///< each frame
    virtual void OnLateFrame() {}   ///< each frame, after animation
    virtual void OnDestroy() {}     ///< before the destructor, when the object or component is destroyed
    virtual void OnFocus(bool focused) {}
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

public:
    // Contacts, sent to components of both objects involved (also to a body's colliders' parents).
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}  ///< each physics step while they touch
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class Construction;
    /// Delivers whatever creation, enable or disable the component is owed after a change of activity.
    static void Refresh(Component& c);

    Object* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable delivered and OnDisable not yet
    bool m_destroying = false;
    uint64_t m_order = 0;  // creation order, the order of every callback
};

}  // namespace eng
