#pragma once

#include "platform/scene/Component.h"

#include <vector>

class CharacterPlayer;
class FTUEFoamTrigger;

/// A zone of the tutorial level: the runner slows to a standstill across it while the overlay shows what to
/// do, until enough of the target's cells have been foamed.
class FTUETarget : public eng::Component {
public:
    static constexpr float NORMAL_TIMESCALE = 1;
    static constexpr float STOPPED_TIMESCALE = 0;
    /// Globules the player may spray across the zone without foaming a new cell before the target lets the runner
    /// go: from where the runner has come to stand (too close to the wall, on a pile of its own foam) the cells
    /// may be out of reach, and a new player must still get through by spraying. About five seconds of spray.
    static constexpr int GLOBULES_WITHOUT_PROGRESS = 20;

    // Authored.
    eng::Ref<eng::Object> m_slowMoStartPos, m_slowMoEndPos;
    float m_targetHitColliderPercent = 0.5f;  ///< fraction of cells to foam, 0 to 1

    void FoamTriggerHit(FTUEFoamTrigger& cell);
    void CheckCompletedFTUETarget();
    void SetComplete();
    bool Completed() const { return m_hasCompletedTarget; }
    int HitCells() const { return m_hitColliders; }
    int CellCount() const { return int(m_foamTriggers.size()); }
    /// The slow-down across the zone for a runner at z: 0 at the start, 1 (a standstill) at the end.
    static float Ratio(float z, float startZ, float endZ);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    friend class FTUEFoamTrigger;
    void GameplayEvents_CountdownFinishedEvent();
    void Weapon_GlobulePlaced(eng::Vec3 position);

    eng::Ref<CharacterPlayer> m_player;
    bool m_hasCompletedTarget = false;
    bool m_initialised = false;
    int m_hitColliders = 0;
    std::vector<eng::Ref<FTUEFoamTrigger>> m_foamTriggers;
    bool m_hasTriggeredFTUEEvent = false;
    int m_globulesWithoutProgress = 0;  ///< sprayed while the zone slows the runner, since the last new cell
};

/// One cell of a tutorial target: the first globule in it counts, and every globule in it stays.
class FTUEFoamTrigger : public eng::Component {
public:
    void Configure(FTUETarget& target) { m_ftueTarget = &target; }
    bool Hit() const { return m_colliderHit; }
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void OnFirstFrame() override;

private:
    eng::Ref<FTUETarget> m_ftueTarget;
    int m_globuleLayer = -1;
    bool m_colliderHit = false;
};
