#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <string>

class Character;
class Trajectory;
class FoamStream;

namespace eng {
class Rigidbody;
class ParticleSystem;
}  // namespace eng

/// A racer's foam gun. It aims a ballistic arc from its muzzle and places globules where the arc meets
/// geometry, at the fire rate, filling the gap when the target jumps so that the foam forms one continuous
/// ledge. The visible jet follows the same launch velocity. A loose copy flies off when its racer dies.
class Weapon : public eng::Component {
public:
    static constexpr int MAX_GAP_FILL = 49;  ///< more spacings than this since the last placement get no fill

    // Authored.
    eng::Ref<eng::Object> m_pivotNode;  ///< the part that tilts with the pitch
    eng::Ref<eng::ParticleSystem> m_fireParticle;
    eng::Ref<Trajectory> m_trajectory;  ///< its position is the muzzle
    float m_trajectorySpeed = 11;       ///< launch speed
    eng::Ref<FoamStream> m_foamStream;
    std::string m_globuleTemplate = "Prefabs/Foam/Globule";
    float m_globulePitch = 0.35f;     ///< spacing of gap-filling globules
    eng::Ref<eng::Rigidbody> m_fake;  ///< the loose copy
    eng::Ref<eng::Object> m_real;     ///< the held gun
    eng::Vec3 m_celebrationWeaponLocalPos{0};
    eng::Vec3 m_celebrationWeaponLocalRot{0};

    void Init(Character& holder);
    /// Degrees; positive tilts the muzzle down.
    void SetAimTrajectory(float degrees);
    /// One frame of spraying; true when a globule was placed at the reticule.
    bool TryFireSequence(bool placeGlobules, float fireRate);
    void StopFiring();
    bool SpawnGlobule();
    void InstantiateGlobule(eng::Vec3 position);
    eng::Vec3 GetReticulePos() const;
    float GetCurrentTrajectoryValue() const { return m_trajectoryValue; }
    void CelebrateShooting() { Fire(true); }
    void PositionGunForCelebration(eng::Object& handBone);
    void FakePistol(bool on);
    bool IsShooting() const { return m_isShooting; }

    /// Raised for each globule the player's gun places, with its position (a recorder of runs listens).
    static inline eng::Event<eng::Vec3> GlobulePlaced;

    /// The limit on z beyond which no foam is placed: the right screen edge at the reticule, plus a buffer.
    static float PlacementLimit(eng::Vec3 reticule);

private:
    void Fire(bool resetStream);

    eng::Ref<Character> m_controllerParent;
    bool m_player = false;
    float m_trajectoryValue = 0;
    bool m_isShooting = false;
    bool m_firstGlobuleOfSpray = true;
    bool m_canFire = false;
    float m_lastGlobulePlacedTime = 0;
    eng::Vec3 m_lastGlobulePos{0};
};
