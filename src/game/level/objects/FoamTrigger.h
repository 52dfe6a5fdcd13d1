#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// What a level object does when foam reaches its trigger. True means the hit is used up and the trigger
/// disarms.
class IFoamTriggerInterface {
public:
    virtual ~IFoamTriggerInterface() = default;
    virtual bool TriggerHit() = 0;
};

/// A trigger placed where foam should land: a globule entering it stops a hazard, holds up a floor, freezes
/// a loose body or disables a pad.
class FoamTrigger : public eng::Component {
public:
    static constexpr const char* GLOBULE_LAYER = "Globule";  ///< compared as a tag

    // Authored.
    std::vector<eng::Ref<eng::Object>> m_objectsToEnable;
    bool m_useInterface = true;

    bool Triggered() const { return m_triggered; }
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnFirstFrame() override { m_triggered = false; }

private:
    bool m_triggered = false;
};
