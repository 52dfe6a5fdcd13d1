/*
 * Config prepares a step and clears its landed state; the first contact with a collider on the
 * Character layer then stores the step's multiplier and starts the colour pulse that OnFrame
 * drives.
 */
#include "game/level/Platform.h"

#include "core/facade/Vantrel.h"
#include "game/hooks/BucketGameplay.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

std::string Platform::Label(float value) { return fmt::format("x{:.2f}", value); }

void Platform::Config(float value, eng::Color colour, bool showTutorialAhead) {
    m_hasLanded = false;
    m_amount = value;
    if (m_valueText) m_valueText->m_text = Label(value);
    if (m_tutorialObject) m_tutorialObject->SetActive(showTutorialAhead);
    m_stairColor = colour;
    if (m_meshRenderer) m_meshRenderer->MaterialInstance().color = colour;
}

void Platform::OnTriggerEnter(eng::Collider& other) {
    if (other.Owner().Layer() == eng::Layers::NameToLayer("Character")) LandedOnStep();
}

void Platform::LandedOnStep() {
    // Each step writes its value once, so touching an earlier step again does not bring its
    // multiplier back.
    if (m_hasLanded) return;
    m_hasLanded = true;
    Vantrel::SetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, m_amount);
    if (m_collectedParticle) m_collectedParticle->SetActive(true);
    m_pulseTimer = 0;
}

void Platform::OnFrame() {
    if (!m_hasLanded || !m_meshRenderer) return;
    const eng::Color a = m_stairColor;
    // Halfway from the step's colour to white: a channel of 0.4 pulses up to 0.7.
    const eng::Color b{(a.r + 1) / 2, (a.g + 1) / 2, (a.b + 1) / 2, (a.a + 1) / 2};
    m_pulseTimer += eng::Time::Delta();
    // Subtracting keeps the overshoot, so 0.76 goes on from 0.01 and the rhythm does not drift.
    if (m_pulseTimer > PULSE_TIME) m_pulseTimer -= PULSE_TIME;
    const float t = eng::Clamp01(m_pulseColorCurve.Evaluate(m_pulseTimer / PULSE_TIME));
    m_meshRenderer->MaterialInstance().color = eng::Color::Lerp(a, b, t);
}
