/*
 * Manages the parts of a racer's body that depend on which model is loaded. A swap saves the
 * animation state, replaces the model under the holder and starts a routine that, a frame later,
 * looks up the new animator, ragdoll bodies and renderers again. The other methods work on these
 * cached references and skip those that are gone, so calls made in between do no harm to the
 * sequence. Turbo and ragdoll each save what they overwrite and put it back when switched off.
 */
#include "game/runner/Character.h"

#include "core/ui/UIAnimator.h"
#include "game/foam/Weapon.h"
#include "game/level/Level.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/runner/IKDelegate.h"
#include "game/runner/ProjectCosmeticData.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void Character::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &Character::GameplayEvents_CountdownFinishedEvent);
}

void Character::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &Character::GameplayEvents_CountdownFinishedEvent);
}

void Character::OnFirstFrame() {
    StartRoutine(GetCosmeticRefs("", 0));
    if (const Level* level = Level::Instance(); level && level->Destination()) {
        m_finishLineDestination = level->Destination()->Position();
        // Measured once, as the divisor for progress; the countdown handler refreshes the
        // destination but leaves this distance as it is.
        m_distanceToDestinationAtStart = std::abs(m_finishLineDestination.z - Owner().Position().z);
    }
}

void Character::GameplayEvents_CountdownFinishedEvent() {
    if (const Level* level = Level::Instance(); level && level->Destination())
        m_finishLineDestination = level->Destination()->Position();
}

void Character::UpdateCosmeticComponents(const std::string& cosmeticId) {
    auto* cosmetics = IfExists<kit::CosmeticManager>();
    // An id the catalogue does not know would come back as the default cosmetic: nothing changes then.
    if (!cosmetics || !cosmetics->IsClientIDValid(cosmeticId)) return;
    const kit::CosmeticRef cosmetic = cosmetics->GetCosmeticFromClientID(cosmeticId);
    if (!cosmetic || cosmetic->gameObject.empty()) return;
    SwapCosmetic(cosmetic->gameObject);
    // Set only after the swap, so a rejected id leaves the previous one in place.
    m_equippedCosmeticID = cosmeticId;
}

void Character::SwapCosmetic(const std::string& modelTemplate) {
    // The new model takes up the state where the old one was, so a swap mid-run does not restart the stride.
    std::string state;
    float time = 0;
    // Copied out before the old model is destroyed below, since the animator belongs to it.
    if (core::UIAnimator* animator = m_uiAnimator.Get())
        if (const core::UiAnimationController* controller = animator->GetAnimator()) {
            state = controller->CurrentStateName();
            time = controller->NormalizedTime();
        }
    if (m_cosmeticHolder) {
        if (eng::Object* old = m_cosmeticHolder->Child(0)) eng::Object::Destroy(*old);
        eng::Templates::Instantiate(modelTemplate, m_cosmeticHolder.Get());
    }
    StartRoutine(GetCosmeticRefs(state, time));
}

// The state name is taken by value because the routine resumes after SwapCosmetic has returned and
// its local string is gone.
eng::Routine Character::GetCosmeticRefs(std::string replayState, float replayTime) {
    // One frame, so a model destroyed in this frame is gone before the new one is searched.
    co_await eng::NextFrame();
    core::UIAnimator* animator = Owner().GetInChildren<core::UIAnimator>();
    m_uiAnimator = animator;
    // Bodies and poses are matched by index, so both lists are emptied together.
    m_rigidBodies.clear();
    m_bonePoses.clear();
    if (animator) {
        std::vector<eng::Rigidbody*> bodies;
        animator->Owner().GetAllInChildren(bodies, true);
        for (eng::Rigidbody* b : bodies) m_rigidBodies.emplace_back(b);
    }
    // Keep what is known of renderers that remain: one already in turbo would otherwise be taken for its own
    // look. Only the renderers of a model that has gone are forgotten.
    std::erase_if(m_originalMaterials, [](const Original& o) { return !o.renderer.Get(); });
    StoreOriginalMaterials();
    // A swap during turbo brings a model with its own materials: they are stored first, then
    // covered, so switching turbo off later can restore them.
    if (m_turboOn) TurboActivated();
    if (IKDelegate* ik = Owner().GetInChildren<IKDelegate>())
        ik->RegisterDelegate([this](eng::Animator& a) { OnAnimatorIK(a); });
    m_isIKActive = true;
    if (animator && !replayState.empty()) animator->PlayAnimation(replayState, {}, replayTime);
}

void Character::InitialiseWeapon() {
    if (Weapon* weapon = m_weapon.Get()) weapon->Init(*this);
}

void Character::PlayAnimation(const std::string& state, float crossFade) {
    if (core::UIAnimator* animator = m_uiAnimator.Get()) animator->PlayAnimation(state, {}, 0, false, crossFade, 0);
}

void Character::ChangeAnimationSpeed(float speed) {
    if (core::UIAnimator* animator = m_uiAnimator.Get()) animator->SetAnimatorSpeed(speed);
}

float Character::DistanceLeftToGo(bool) const { return std::abs(m_finishLineDestination.z - Owner().Position().z); }

float Character::Progress(float distanceLeft, float distanceAtStart) {
    // Starting 200 away, 50 left gives 0.75 and 0 left gives 1. More left than at the start is
    // held at 0, and a start distance of 0 counts as arrived.
    const float r = distanceAtStart > 0 ? distanceLeft / distanceAtStart : 0;
    return r < 0 ? 1 : 1 - std::min(r, 1.0f);
}

float Character::GetPlayerProgress() const { return Progress(DistanceLeftToGo(true), m_distanceToDestinationAtStart); }

bool Character::HasCrossedLine() const { return Owner().Position().z > m_finishLineDestination.z; }

void Character::Ragdoll(bool on) {
    // The animator is off while the bodies are simulated, so it does not write poses over the
    // physics.
    if (core::UIAnimator* animator = m_uiAnimator.Get()) animator->SetEnabled(!on);
    // Captured only when no poses are held: a second call while already limp would otherwise save
    // the fallen pose as the one to return to. A missing body still gets an entry, which keeps the
    // indices aligned.
    if (on && m_bonePoses.empty())
        for (auto& body : m_rigidBodies) {
            const eng::Rigidbody* b = body.Get();
            m_bonePoses.emplace_back(b ? b->Owner().LocalPosition() : eng::Vec3(0),
                                     b ? b->Owner().LocalRotation() : eng::kIdentity);
        }
    for (size_t i = 0; i < m_rigidBodies.size(); ++i) {
        eng::Rigidbody* b = m_rigidBodies[i].Get();
        if (!b) continue;
        b->SetKinematic(!on);
        if (!on && i < m_bonePoses.size()) {
            // Leftover speed from the fall is cleared before the bone goes back to its saved
            // place.
            b->SetVelocity(eng::Vec3(0));
            b->SetAngularVelocity(eng::Vec3(0));
            b->Owner().SetLocalPose(m_bonePoses[i].first, m_bonePoses[i].second);
        }
    }
    // Emptied so the next death captures the pose of that moment.
    if (!on) m_bonePoses.clear();
}

void Character::ApplyForceToRagdoll(eng::Vec3 direction, float strength) {
    for (auto& body : m_rigidBodies)
        if (eng::Rigidbody* b = body.Get()) b->AddForce(direction * strength, eng::ForceMode::VelocityChange);
}

void Character::CollectRenderers(std::vector<eng::MeshRenderer*>& out) const {
    if (m_cosmeticHolder) m_cosmeticHolder->GetAllInChildren(out, true);
}

void Character::StoreOriginalMaterials() {
    // Only renderers not seen yet: a turbo switched on before the model was fetched must not be taken for
    // the model's own look.
    std::vector<eng::MeshRenderer*> renderers;
    CollectRenderers(renderers);
    for (eng::MeshRenderer* r : renderers) {
        bool known = false;
        for (const Original& o : m_originalMaterials) known = known || o.renderer.Get() == r;
        // The first material seen for a renderer is the one kept, so calling this again while
        // turbo is on does not replace it with the turbo material.
        if (!known) m_originalMaterials.push_back({r, r->m_material});
    }
}

void Character::TurboActivated() {
    // Must come before the materials are overwritten, as it is the only record of the model's own
    // look.
    StoreOriginalMaterials();
    m_turboOn = true;
    std::vector<eng::MeshRenderer*> renderers;
    CollectRenderers(renderers);
    if (m_turboMaterial)
        for (eng::MeshRenderer* r : renderers) r->m_material = m_turboMaterial;
    if (m_turboParticle) m_turboParticle->SetActive(true);
}

void Character::TurboDeactivated() {
    m_turboOn = false;
    for (const Original& o : m_originalMaterials)
        if (eng::MeshRenderer* r = o.renderer.Get()) r->m_material = o.material;
    if (m_turboParticle) m_turboParticle->SetActive(false);
}

void Character::Celebrate(bool inStaircase) { StartRoutine(CelebrationRoutine(inStaircase)); }

eng::Routine Character::CelebrationRoutine(bool inStaircase) {
    // Applied on top of the current rotation, so each call turns the body by a further 160
    // degrees.
    Owner().SetRotation(Owner().Rotation() * eng::AngleAxis(CELEBRATION_PLAYER_ANGLE, eng::kUp));
    if (!inStaircase) co_await eng::Seconds(0.7);
    // Released before the gun moves to the hand: the grip point would then travel with the hand
    // that is meant to reach for it.
    m_isIKActive = false;
    if (Weapon* weapon = m_weapon.Get())
        if (core::UIAnimator* animator = m_uiAnimator.Get())
            if (eng::Object* hand = animator->Owner().FindDeep(RIGHT_HAND_BONE))
                weapon->PositionGunForCelebration(*hand);
    PlayAnimation(ANIM_UMOTIONCELEBRATION, 0.25f);
    co_await eng::Seconds(0.3);
}

void Character::OnAnimatorIK(eng::Animator& animator) {
    using eng::IKGoal;
    if (!m_uiAnimator) return;
    const bool held = m_isIKActive && m_IKweaponTransform;
    // The weights are written in both cases, so letting go actively returns the arm to the
    // animation instead of leaving the last weight in force.
    animator.SetIKPositionWeight(IKGoal::RightHand, held ? 1.0f : 0.0f);
    animator.SetIKRotationWeight(IKGoal::RightHand, held ? 1.0f : 0.0f);
    if (!held) return;
    animator.SetIKPosition(IKGoal::RightHand, m_IKweaponTransform->Position());
    animator.SetIKRotation(IKGoal::RightHand, m_IKweaponTransform->Rotation());
}

Weapon* Character::GetWeapon() const { return m_weapon.Get(); }
core::UIAnimator* Character::Animator() const { return m_uiAnimator.Get(); }
