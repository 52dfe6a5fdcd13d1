/*
 * Runs a foam blob through its states, from placement to removal. Config and StartSwelling set it
 * up; OnFrame then advances the swelling, rests in Stopped, or plays the shrink and destroys the
 * object. Swelling and shrinking share m_swellTimer, counting up in one and down in the other.
 * Events from the level and the race can end its life early, and tutorial foam leaves through the
 * Dissolve routine.
 */
#include "game/foam/Globule.h"

#include "game/camera/CameraController.h"
#include "game/level/LevelManager.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"

namespace {
eng::Resettable<int> s_count{0};
}

int Globule::Count() { return *s_count; }

void Globule::OnCreate() {
    ++*s_count;
    m_levelFinished = false;
    // Nothing shows until SwellPose or another step gives the blob a size.
    Owner().SetLocalScale(eng::Vec3(0));
    LevelManager::LevelGenerated.Add(this, &Globule::LevelManager_LevelGenerated);
    GameplayEvents::FinishLineEvent.Add(this, &Globule::GameplayEvents_FinishLineEvent);
    GameplayEvents::RaceComplete.Add(this, &Globule::GameplayEvents_ShrinkFoam);
    GameplayEvents::ShrinkFoam.Add(this, &Globule::GameplayEvents_ShrinkFoam);
}

// Mirrors OnCreate: each subscription is removed and the count goes down, so no event reaches a
// destroyed globule.
void Globule::OnDestroy() {
    --*s_count;
    LevelManager::LevelGenerated.Remove(this, &Globule::LevelManager_LevelGenerated);
    GameplayEvents::FinishLineEvent.Remove(this, &Globule::GameplayEvents_FinishLineEvent);
    GameplayEvents::RaceComplete.Remove(this, &Globule::GameplayEvents_ShrinkFoam);
    GameplayEvents::ShrinkFoam.Remove(this, &Globule::GameplayEvents_ShrinkFoam);
}

void Globule::Config(int playerIndex, std::shared_ptr<eng::Material> material) {
    GameManager* game = GameManager::Existing();
    // False marks the blob for dissolving once it stops, which happens only in the tutorial
    // outside the minigame. DontDissolve must therefore come after Config, or this line overwrites
    // it.
    m_ftueDissolved = !(game && game->FTUEActive() && !game->MinigameActive());
    m_playeIndex = playerIndex;
    if (material && m_meshRenderer) m_meshRenderer->m_material = std::move(material);
}

void Globule::StartSwelling() {
    eng::Random& random = eng::Random::Shared();
    m_swellTimer = 0;
    m_swellDuration = random.Range(m_swellDurationMin, m_swellDurationMax);
    m_swellScale = random.Range(m_swellMaxSizeMin, m_swellMaxSizeMax);
    m_state = State::Swelling;
    // Foam is a static body that is moved and resized: a moving kinematic sphere would throw the runner.
    if (m_rigidBody) m_rigidBody->SetType(eng::BodyType::Static);
    // SwellPose measures the sag from this fixed point each frame, so the offset does not add up.
    // Dissolve also returns here.
    m_startSwellPosition = Owner().Position();
}

void Globule::ShrinkFoam() {
    // Foam of the other racer is left alone. A blob already shrinking ignores further calls, since
    // both RaceComplete and ShrinkFoam lead here and a second one would start the timer over.
    if (m_playeIndex != 0 || m_state == State::Shrink) return;
    m_state = State::Shrink;
    // Counting down from the full duration plays the swell curve backwards.
    m_swellTimer = m_shrinkDuration;
}

void Globule::SetVelocity(eng::Vec3 velocity) {
    if (m_rigidBody) m_rigidBody->SetVelocity(velocity);
}

void Globule::ResetLevel() { eng::Object::Destroy(Owner()); }

void Globule::LevelManager_LevelGenerated() { eng::Object::Destroy(Owner()); }

void Globule::ApplyScale(float scale) {
    const GameManager* game = GameManager::Existing();
    // Dividing by the character scale offsets it: a scale of 1 with characters at 2 is set as 0.5.
    const float characterScale = game ? game->CharacterScale() : 1;
    Owner().SetLocalScale(eng::Vec3(scale / characterScale));
}

void Globule::SetColliderRadius(float radius) {
    m_colliderRadius = radius;
    // The collider never gets a radius below 0.001, while m_colliderRadius keeps the value asked
    // for, which Dissolve starts from.
    if (m_sphereCollider) m_sphereCollider->SetRadius(std::max(radius, 0.001f));
}

void Globule::SwellPose(float t) {
    ApplyScale(m_swellCurve.Evaluate(t / m_swellDuration) * m_swellScale);
    Owner().SetPosition(m_startSwellPosition - eng::kUp * m_sagCurve.Evaluate(t / m_sagDuration) * m_sagAmount);
    // The factor of 100 makes the collider run far ahead of the look: with a sag of 0.5 s the
    // curve's input reaches 1 after 0.005 s.
    SetColliderRadius(m_colliderCurve.Evaluate(COLLIDER_LAG * t / m_sagDuration) * COLLIDER_RADIUS);
}

void Globule::OnFrame() {
    CameraController* camera = CameraController::Existing();
    // Once the finish line event has arrived, foam out of view is kept.
    if (camera && !m_levelFinished && camera->IsOffScreen(Owner().Position())) {
        eng::Object::Destroy(Owner());
        return;
    }
    const float dt = eng::Time::Delta();
    switch (m_state) {
        case State::Swelling: {
            m_swellTimer += dt;
            SwellPose(m_swellTimer);
            const GameManager* game = GameManager::Existing();
            const bool ftue = game && game->FTUEActive();
            // Both times must have passed so that neither curve is cut short: a 0.4 s swell with a
            // 0.5 s sag runs on past 0.5 s.
            if ((m_swellTimer > m_swellDuration && m_swellTimer > m_sagDuration) ||
                (ftue && m_swellTimer > FTUE_SWELL_TIME))
                m_state = State::Stopped;
            break;
        }
        case State::Stopped:
            if (!m_ftueDissolved) {
                // Set before the routine starts, so later frames in Stopped do not start another.
                m_ftueDissolved = true;
                StartRoutine(Dissolve());
            }
            break;
        case State::Shrink:
            m_swellTimer -= dt;
            ApplyScale(m_swellCurve.Evaluate(m_swellTimer / m_shrinkDuration) * m_swellScale);
            if (m_swellTimer <= 0) eng::Object::Destroy(Owner());
            break;
        case State::Flying:
            break;
    }
}

eng::Routine Globule::Dissolve() {
    // The captured scale already includes the character scale, so the loop sets it directly and
    // not through ApplyScale.
    const float scale = Owner().LocalScale().x;
    const eng::Vec3 from = Owner().Position();
    const float radius = m_colliderRadius;
    // The frame that starts the dissolve counts towards it, so it lasts its time and no frame longer.
    for (float timer = eng::Time::Delta();; timer += eng::Time::Delta()) {
        // The clamp makes the last step land exactly on zero size even when a long frame
        // overshoots the time.
        const float k = eng::Clamp01(timer / DISSOLVE_TIME);
        Owner().SetLocalScale(eng::Vec3(eng::LerpUnclamped(scale, 0, k)));
        Owner().SetPosition(eng::Lerp(from, m_startSwellPosition, k));
        SetColliderRadius(eng::LerpUnclamped(radius, 0, k));
        if (timer >= DISSOLVE_TIME) {
            eng::Object::Destroy(Owner());
            co_return;
        }
        co_await eng::NextFrame();
    }
}
