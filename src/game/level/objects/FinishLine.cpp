/*
 * Lets the first collider spend the line, whatever it belongs to; without a CharacterPlayer above
 * it, the particles start without asking about a win.
 */
#include "game/level/objects/FinishLine.h"

#include "game/runner/CharacterPlayer.h"
#include "platform/physics/Collider.h"

void FinishLine::OnLineCrossed(eng::Collider& other) {
    if (m_hasBeenCrossed) return;
    CharacterPlayer* runner = other.Owner().GetInParent<CharacterPlayer>();
    m_hasBeenCrossed = true;
    const bool celebrate = runner ? runner->CrossedEndLine() : true;
    if (celebrate && m_crossedParticleSystem) m_crossedParticleSystem->SetActive(true);
}
