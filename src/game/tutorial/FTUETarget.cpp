/*
 * Slows the runner across a tutorial zone until enough of its cells hold foam or the player has
 * sprayed long enough in vain. The end of the countdown supplies the runner; OnFrame then sets the
 * slow-down from the runner's position and raises the overlay once. Cell hits arrive through
 * FoamTriggerHit and sprayed globules through Weapon_GlobulePlaced, and either can lead to
 * SetComplete.
 */
#include "game/tutorial/FTUETarget.h"

#include "game/foam/Globule.h"
#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

void FTUETarget::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &FTUETarget::GameplayEvents_CountdownFinishedEvent);
    Weapon::GlobulePlaced.Add(this, &FTUETarget::Weapon_GlobulePlaced);
}

void FTUETarget::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &FTUETarget::GameplayEvents_CountdownFinishedEvent);
    Weapon::GlobulePlaced.Remove(this, &FTUETarget::Weapon_GlobulePlaced);
}

void FTUETarget::Weapon_GlobulePlaced(eng::Vec3) {
    // Only foam sprayed while this zone holds the runner back counts: its cells are what the player aims at.
    if (!m_initialised || m_hasCompletedTarget || !m_hasTriggeredFTUEEvent) return;
    // The count is of globules in a row: FoamTriggerHit sets it back to 0 with each new cell.
    if (++m_globulesWithoutProgress >= GLOBULES_WITHOUT_PROGRESS) SetComplete();
}

void FTUETarget::OnFirstFrame() {
    std::vector<FTUEFoamTrigger*> cells;
    Owner().GetAllInChildren(cells, true);
    m_foamTriggers.assign(cells.begin(), cells.end());
    for (FTUEFoamTrigger* cell : cells) cell->Configure(*this);
}

void FTUETarget::GameplayEvents_CountdownFinishedEvent() {
    const Level* level = Level::Instance();
    m_player = level ? level->GetPlayer() : nullptr;
    m_initialised = true;
}

float FTUETarget::Ratio(float z, float startZ, float endZ) {
    // With a zone from 10 to 20, a runner at 15 gets 0.5. A zone of no length gives 1 instead of
    // dividing by zero.
    return endZ == startZ ? 1 : eng::Clamp01((z - startZ) / (endZ - startZ));
}

void FTUETarget::OnFrame() {
    CharacterPlayer* player = m_player.Get();
    if (!m_initialised || m_hasCompletedTarget || !player || !m_slowMoStartPos || !m_slowMoEndPos) return;
    const float z = player->Owner().Position().z, start = m_slowMoStartPos->Position().z;
    if (z <= start) return;
    player->UseSlowMotion(Ratio(z, start, m_slowMoEndPos->Position().z));
    if (!m_hasTriggeredFTUEEvent) {
        m_hasTriggeredFTUEEvent = true;
        GameplayEvents::SendActivateFTUEEvent();
    }
}

void FTUETarget::FoamTriggerHit(FTUEFoamTrigger&) {
    ++m_hitColliders;
    m_globulesWithoutProgress = 0;
    CheckCompletedFTUETarget();
}

void FTUETarget::CheckCompletedFTUETarget() {
    // With no cells there is no fraction to work out; such a zone can still end through the
    // globule count.
    if (m_hasCompletedTarget || m_foamTriggers.empty()) return;
    // With 8 cells and a target of 0.5, the fourth hit completes the zone.
    if (float(m_hitColliders) / float(m_foamTriggers.size()) >= m_targetHitColliderPercent) SetComplete();
}

void FTUETarget::SetComplete() {
    // Stops OnFrame from slowing the runner again after the release below.
    m_hasCompletedTarget = true;
    if (CharacterPlayer* player = m_player.Get()) player->StopSlowMotion();
    GameplayEvents::SendDeactivateFTUEEvent();
}

void FTUEFoamTrigger::OnFirstFrame() { m_globuleLayer = eng::Layers::NameToLayer("Globule"); }

void FTUEFoamTrigger::OnTriggerEnter(eng::Collider& other) {
    if (other.Owner().Layer() != m_globuleLayer) return;
    if (!m_colliderHit) {
        m_colliderHit = true;
        if (FTUETarget* target = m_ftueTarget.Get()) target->FoamTriggerHit(*this);
    }
    // Outside the first-hit check, so later globules in a cell already counted are kept as well.
    if (Globule* globule = other.Owner().GetInParent<Globule>()) globule->DontDissolve();
}
