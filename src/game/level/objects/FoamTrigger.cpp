/*
 * Passes a globule's hit to the listed objects until a hit is reported as used up.
 */
#include "game/level/objects/FoamTrigger.h"

#include "platform/physics/Collider.h"

void FoamTrigger::OnTriggerEnter(eng::Collider& other) {
    if (m_triggered || m_objectsToEnable.empty() || !other.Owner().CompareTag(GLOBULE_LAYER)) return;
    for (auto& ref : m_objectsToEnable) {
        eng::Object* object = ref.Get();
        if (!object) continue;
        bool hit = true;
        IFoamTriggerInterface* target = object->Get<IFoamTriggerInterface>();
        // An object without the interface, or with m_useInterface off, is simply activated and
        // counts as a hit.
        if (target && m_useInterface)
            hit = target->TriggerHit();
        else
            object->SetActive(true);
        m_triggered = hit;
    }
}
