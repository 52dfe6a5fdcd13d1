/*
 * Creates the facade on first use and keeps its access objects in a map keyed by the address of a
 * static that is unique to each class.
 */
#include "core/facade/Zudorova.h"

#include "platform/scene/Statics.h"

namespace core {

namespace {
eng::Resettable<std::shared_ptr<Zudorova>> s_instance;
}

Zudorova& Zudorova::Instance() {
    if (!*s_instance) *s_instance = std::make_shared<Zudorova>();
    return **s_instance;
}

void* Zudorova::Find(const void* slot) const {
    auto it = m_access.find(slot);
    return it == m_access.end() ? nullptr : it->second.get();
}

void Zudorova::Insert(const void* slot, std::shared_ptr<void> access) { m_access.emplace(slot, std::move(access)); }

}  // namespace core
