/*
 * Runs a spray as a cycle repeated each frame: TryFireSequence starts it if needed, relaunches the
 * arc and the jet from the muzzle through Fire and, when enough time has passed, has SpawnGlobule
 * place foam at the reticule. StopFiring ends the cycle and hides the arc. The shooting flag, the
 * time and position of the last placement and the first-of-spray flag carry state between frames.
 * Init must come first, since TryFireSequence refuses to fire until m_canFire is set.
 */
#include "game/foam/Weapon.h"

#include "game/foam/FoamStream.h"
#include "game/foam/Globule.h"
#include "game/foam/Trajectory.h"
#include "game/race/Tuning.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/runner/ProjectCosmeticData.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

#include <cmath>

void Weapon::Init(Character& holder) {
    m_lastGlobulePlacedTime = float(eng::Time::GameTime());
    m_isShooting = false;
    m_controllerParent = &holder;
    if (FoamStream* stream = m_foamStream.Get()) stream->Init(holder.EquippedCosmeticID());
    m_canFire = true;
    m_player = holder.Owner().GetInParent<CharacterPlayer>() != nullptr;
}

void Weapon::SetAimTrajectory(float degrees) {
    m_trajectoryValue = degrees;
    if (m_pivotNode) m_pivotNode->SetLocalRotation(eng::AngleAxis(degrees, eng::kRight));
}

// Repeated with resetStream false on every firing frame, so that the arc and the jet keep up with
// a moving muzzle; true marks the start of a spray or the celebration.
void Weapon::Fire(bool resetStream) {
    m_isShooting = true;
    Trajectory* trajectory = m_trajectory.Get();
    if (!trajectory) return;
    trajectory->Owner().SetActive(true);
    const eng::Vec3 v = trajectory->Owner().Forward() * m_trajectorySpeed;
    if (FoamStream* stream = m_foamStream.Get()) {
        if (resetStream) stream->Reset();
        stream->Fire(trajectory->Owner().Position(), v);
    }
    trajectory->SetInitialVelocity(v);
    trajectory->Refresh();
}

// A false result does not mean the jet is off: it also covers a frame between two placements and a
// reticule beyond the placement limit.
bool Weapon::TryFireSequence(bool placeGlobules, float fireRate) {
    if (!m_canFire) {
        if (m_fireParticle) m_fireParticle->Stop();
        return false;
    }
    if (!m_isShooting) {
        if (Trajectory* trajectory = m_trajectory.Get()) {
            trajectory->StartFiring();
            trajectory->Refresh();
        }
        Fire(true);
        // Keeps SpawnGlobule from filling the space between the end of the last spray and the
        // start of this one.
        m_firstGlobuleOfSpray = true;
        if (m_fireParticle) m_fireParticle->Play();
    }
    Fire(false);
    if (!placeGlobules) return false;
    const float now = float(eng::Time::GameTime());
    // At a rate of 20 a globule is due every 0.05 seconds. A rate of zero or less places none and
    // never reaches the division.
    if (fireRate <= 0 || now - m_lastGlobulePlacedTime < 1 / fireRate) return false;
    // Stored before the spawn is tried, so a reticule beyond the limit still uses up the interval.
    m_lastGlobulePlacedTime = now;
    return SpawnGlobule();
}

void Weapon::StopFiring() {
    if (!m_isShooting) {
        if (m_fireParticle) m_fireParticle->Stop();
        return;
    }
    m_isShooting = false;
    if (Trajectory* trajectory = m_trajectory.Get()) {
        trajectory->Owner().SetActive(false);
        trajectory->StopFiring();
        trajectory->Refresh();
        if (FoamStream* stream = m_foamStream.Get()) {
            stream->Refresh(trajectory->Owner().Position(), eng::Vec3(0), false);
            stream->Stop();
        }
    }
    if (m_fireParticle) m_fireParticle->Stop();
}

eng::Vec3 Weapon::GetReticulePos() const {
    const Trajectory* trajectory = m_trajectory.Get();
    return trajectory ? trajectory->GetReticulePos(0) : eng::Vec3(0);
}

float Weapon::PlacementLimit(eng::Vec3 p) {
    const auto* foam = Tuning::Foam();
    const float buffer = foam ? foam->foamOffScreenBufferLength : 0;
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return p.z + buffer;
    // The point is moved to the right screen edge at its own height and depth, then turned back
    // into world space to read z there.
    const eng::Vec3 screen = camera->WorldToScreenPoint(p);
    const eng::Vec3 edge = camera->ScreenToWorldPoint({camera->TargetSize().x, screen.y, screen.z});
    return edge.z + buffer;
}

bool Weapon::SpawnGlobule() {
    if (!m_isShooting) return false;
    const eng::Vec3 p = GetReticulePos();
    const float limit = PlacementLimit(p);
    if (!m_firstGlobuleOfSpray && m_globulePitch > 0) {
        // Rounds the distance to whole spacings. With a pitch of 0.35 and a jump of 1.0, n is
        // floor(1.175 / 0.35) = 3, so two globules go in at one and two thirds of the way. Below
        // 1.5 spacings n is at most 1 and nothing is filled.
        const int n = int(std::floor((eng::Length(p - m_lastGlobulePos) + m_globulePitch / 2) / m_globulePitch));
        if (n >= 2 && n <= MAX_GAP_FILL)
            for (int k = 1; k < n; ++k) {
                const eng::Vec3 q = m_lastGlobulePos + (p - m_lastGlobulePos) * (float(k) / float(n));
                if (q.z < limit) InstantiateGlobule(q);
            }
    }
    const bool placed = p.z < limit;
    if (placed) InstantiateGlobule(p);
    m_firstGlobuleOfSpray = false;
    // Moves on even when p was beyond the limit, so the next gap is measured from the last
    // reticule, not from the last globule made.
    m_lastGlobulePos = p;
    return placed;
}

void Weapon::InstantiateGlobule(eng::Vec3 position) {
    eng::Object* object = eng::Templates::Instantiate(m_globuleTemplate, position, eng::kIdentity);
    if (!object) return;
    Globule* globule = object->Get<Globule>();
    if (!globule) return;
    eng::MaterialRef material;
    if (const Character* holder = m_controllerParent.Get())
        if (const ProjectCosmeticData* cosmetic = ProjectCosmeticData::Find(holder->EquippedCosmeticID()))
            material = cosmetic->foamMaterial;
    globule->Config(m_player ? 0 : 1, material);
    globule->StartSwelling();
    // Gap-filling globules come through here too, so listeners hear of each of them as well as the
    // one at the reticule.
    if (m_player) GlobulePlaced.Raise(position);
}

void Weapon::PositionGunForCelebration(eng::Object& handBone) {
    Owner().SetParent(&handBone, true);
    Owner().SetLocalPose(m_celebrationWeaponLocalPos, eng::QuatFromEuler(m_celebrationWeaponLocalRot));
}

void Weapon::FakePistol(bool on) {
    if (m_real) m_real->SetActive(!on);
    eng::Rigidbody* fake = m_fake.Get();
    if (!fake) return;
    fake->Owner().SetActive(on);
    if (on && m_real) {
        // The copy takes the held gun's current pose and loses any earlier motion, so each launch
        // starts afresh.
        fake->Owner().SetPose(m_real->Position(), m_real->Rotation());
        fake->SetVelocity(eng::Vec3(0));
        fake->AddForce(eng::kUp + eng::kForward, eng::ForceMode::VelocityChange);
        fake->AddRelativeTorque(fake->Owner().Right() * 10.0f, eng::ForceMode::VelocityChange);
    }
}
