/*
 * Keeps switched-off copies in a first-in, first-out queue of references: Take draws from the
 * front, ReturnElement adds at the back, and MakeCopy fills the queue at construction or covers an
 * empty one.
 */
#include "kit/utils/Pool.h"

namespace kit {

Pool::Pool(bool dynamicSize, Factory makeCopy, int initialSize, eng::Ref<eng::Object> defaultParent)
    : m_makeCopy(std::move(makeCopy)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
    for (int i = 0; i < initialSize; ++i) {
        // A factory that yields null adds nothing, so the pool may start with fewer than
        // initialSize copies.
        if (eng::Component* c = MakeCopy(false)) {
            c->Owner().SetActive(false);
            m_elements.emplace_back(c);
        }
    }
}

eng::Component* Pool::MakeCopy(bool worldPositionStays) {
    eng::Component* c = m_makeCopy ? m_makeCopy() : nullptr;
    if (c) c->Owner().SetParent(m_defaultParent.Get(), worldPositionStays);
    return c;
}

eng::Component* Pool::Take() {
    // Copies destroyed by someone else while idle are skipped.
    while (!m_elements.empty()) {
        eng::Component* c = m_elements.front().Get();
        m_elements.pop_front();
        if (c) return c;
    }
    // A new copy skips the queue; it enters only when it is returned.
    return m_dynamicSize ? MakeCopy(true) : nullptr;
}

void Pool::ReturnElement(eng::Component& component) {
    component.Owner().SetParent(m_defaultParent.Get(), true);
    m_elements.emplace_back(&component);
    component.Owner().SetActive(false);
}

void Pool::Clear() {
    for (auto& ref : m_elements)
        if (eng::Component* c = ref.Get()) eng::Object::Destroy(c->Owner());
    m_elements.clear();
}

}  // namespace kit
