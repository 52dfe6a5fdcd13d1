#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace eng {
class MeshRenderer;
class TextMesh;
}  // namespace eng

/// One step of the multiplier staircase: labelled with its multiplier; the last one landed on sets the
/// payout's multiplier, and it pulses once landed on.
class Platform : public eng::Component {
public:
    static constexpr float PULSE_TIME = 0.75f;
    static constexpr const char* ANIM_CHEST_OPEN = "Chest-Open";

    // Authored.
    eng::Ref<eng::TextMesh> m_valueText;
    eng::Ref<eng::MeshRenderer> m_meshRenderer;
    eng::Curve m_pulseColorCurve = eng::Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    eng::Ref<eng::Object> m_collectedParticle;
    eng::Ref<eng::Object> m_tutorialObject;

    void Config(float value, eng::Color colour, bool showTutorialAhead);
    void LandedOnStep();
    float GetStepValue() const { return m_amount; }
    bool HasLanded() const { return m_hasLanded; }
    /// "x" and the value with two decimals.
    static std::string Label(float value);

    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnFrame() override;

private:
    float m_amount = 1;
    bool m_hasLanded = false;
    eng::Color m_stairColor;
    float m_pulseTimer = 0;
};
