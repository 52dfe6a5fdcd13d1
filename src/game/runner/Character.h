#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Weapon;
namespace core {
class UIAnimator;
}
namespace eng {
class Animator;
class Rigidbody;
class MeshRenderer;
}  // namespace eng

/// The body both racers share: the cosmetic model under a holder, its animation, the right hand held on
/// the foam gun, the ragdoll while dead, the turbo look, the celebration, and progress towards the finish.
class Character : public eng::Component {
public:
    static constexpr const char* ANIM_RUN = "Run";
    static constexpr const char* ANIM_UMOTIONCELEBRATION = "UmotionCelebration";
    static constexpr const char* ANIM_UMOTIONCLIMB = "UmotionClimb";
    static constexpr const char* ANIM_UMOTIONIDLE = "UmotionIdle_01";
    static constexpr const char* ANIM_IDLE = "UmotionIdle_01";
    static constexpr const char* ANIM_UMOTIONFALL = "Character_Fall";
    static constexpr const char* ANIM_UMOTIONJUMP = "Character_Jump";
    static constexpr const char* ANIM_UMOTIONLAND = "Character_Land";
    static constexpr float CELEBRATION_PLAYER_ANGLE = 160.0f;
    static constexpr const char* RIGHT_HAND_BONE = "HandR";  ///< the model's bone that holds the gun

    // Authored.
    eng::Ref<eng::Object> m_IKweaponTransform;  ///< the grip point on the gun
    eng::Ref<Weapon> m_weapon;
    eng::Ref<eng::Object> m_cosmeticHolder;  ///< its first child is the model in use
    eng::MaterialRef m_turboMaterial;
    eng::Ref<eng::Object> m_turboParticle;

    Weapon* GetWeapon() const;
    const std::string& EquippedCosmeticID() const { return m_equippedCosmeticID; }

    void UpdateCosmeticComponents(const std::string& cosmeticId);
    void SwapCosmetic(const std::string& modelTemplate);
    void InitialiseWeapon();
    void PlayAnimation(const std::string& state, float crossFade);
    void ChangeAnimationSpeed(float speed);
    void Celebrate(bool inStaircase);
    void StartCelebrationAnim(bool inStaircase) { Celebrate(inStaircase); }
    float DistanceLeftToGo(bool useFinishLine = true) const;
    /// 0 at the start, 1 exactly at the finish line, falling again past it.
    float GetPlayerProgress() const;
    static float Progress(float distanceLeft, float distanceAtStart);
    bool HasCrossedLine() const;
    void EnableIK() { m_isIKActive = true; }
    void DisableIK() { m_isIKActive = false; }
    bool IKActive() const { return m_isIKActive; }
    void Ragdoll(bool on);
    void ApplyForceToRagdoll(eng::Vec3 direction, float strength);
    void StoreOriginalMaterials();
    void TurboActivated();
    void TurboDeactivated();
    bool TurboOn() const { return m_turboOn; }
    core::UIAnimator* Animator() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    eng::Routine GetCosmeticRefs(std::string replayState, float replayTime);
    eng::Routine CelebrationRoutine(bool inStaircase);
    /// The model's inverse-kinematics pass: the right hand on the grip while the hand is held there.
    void OnAnimatorIK(eng::Animator& animator);
    void CollectRenderers(std::vector<eng::MeshRenderer*>& out) const;
    void GameplayEvents_CountdownFinishedEvent();

    bool m_isIKActive = false;
    eng::Ref<core::UIAnimator> m_uiAnimator;
    std::vector<eng::Ref<eng::Rigidbody>> m_rigidBodies;
    /// Where each bone sat in the animated pose when the ragdoll took over; physics moves them away from it.
    std::vector<std::pair<eng::Vec3, eng::Quat>> m_bonePoses;
    struct Original {
        eng::Ref<eng::MeshRenderer> renderer;
        eng::MaterialRef material;
    };
    std::vector<Original> m_originalMaterials;
    bool m_turboOn = false;
    std::string m_equippedCosmeticID;
    float m_distanceToDestinationAtStart = 1;
    eng::Vec3 m_finishLineDestination{0};
};
