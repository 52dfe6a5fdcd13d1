#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <deque>
#include <functional>

namespace kit {

/// Keeps inactive copies of one template component for reuse. It owns only the idle copies in its queue; a
/// copy handed out is the caller's until it is returned.
class Pool {
public:
    /// Copies are made with `makeCopy`, which returns the new copy's component (the template's copy).
    using Factory = std::function<eng::Component*()>;

    Pool(bool dynamicSize, Factory makeCopy, int initialSize, eng::Ref<eng::Object> defaultParent);

    /// An idle copy put under `newParent` (the default parent when null) and switched on; a new one when the
    /// pool is empty and dynamic; null when it is empty and fixed, or when the copy is no T (that copy
    /// leaves the pool for good).
    template <class T>
    T* GetElement(eng::Object* newParent = nullptr, bool worldPositionStays = true) {
        eng::Component* c = Take();
        T* t = dynamic_cast<T*>(c);
        if (!t) return nullptr;
        t->Owner().SetParent(newParent ? newParent : m_defaultParent.Get(), worldPositionStays);
        t->Owner().SetActive(true);
        return t;
    }
    /// Takes a copy back: under the default parent, keeping its world position, switched off.
    void ReturnElement(eng::Component& component);
    /// Destroys every idle copy; copies handed out are not touched.
    void Clear();
    size_t IdleCount() const { return m_elements.size(); }

private:
    eng::Component* Take();
    eng::Component* MakeCopy(bool worldPositionStays);

    std::deque<eng::Ref<eng::Component>> m_elements;
    Factory m_makeCopy;
    bool m_dynamicSize;
    eng::Ref<eng::Object> m_defaultParent;
};

}  // namespace kit
