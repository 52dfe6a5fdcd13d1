#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace eng {
class Rigidbody;
class SphereCollider;
class MeshRenderer;
struct Material;
}  // namespace eng

/// One blob of sprayed foam. Placed where the aiming arc meets geometry, it swells to a random size along
/// an authored curve while it sags, and its collider grows along a third curve, so the foam becomes ground
/// the runners climb. The player's foam shrinks away when the player is stuck and when the race completes;
/// foam behind the camera disappears; in the tutorial, foam that misses the targets dissolves at once.
class Globule : public eng::Component {
public:
    enum class State { Flying = 0, Swelling = 1, Shrink = 2, Stopped = 3 };

    static constexpr float COLLIDER_LAG = 100.0f;
    static constexpr float DISSOLVE_TIME = 0.1f;  ///< seconds of game time
    static constexpr float COLLIDER_RADIUS = 0.44f;
    static constexpr float FTUE_SWELL_TIME = 0.1f;  ///< tutorial foam stops growing this soon

    // Authored.
    eng::Ref<eng::Rigidbody> m_rigidBody;
    eng::Ref<eng::SphereCollider> m_sphereCollider;
    eng::Ref<eng::MeshRenderer> m_meshRenderer;
    float m_swellDurationMin = 0.4f, m_swellDurationMax = 0.6f;  ///< seconds
    float m_swellMaxSizeMin = 0.9f, m_swellMaxSizeMax = 1.1f;    ///< uniform scale
    eng::Curve m_swellCurve;                                     ///< scale over swell progress 0..1
    eng::Curve m_sagCurve;                                       ///< sag over sag progress 0..1
    eng::Curve m_colliderCurve;                                  ///< radius factor over 100 × sag progress
    float m_sagAmount = 0.15f;                                   ///< world units of the full sag
    float m_sagDuration = 0.5f;                                  ///< seconds
    float m_shrinkDuration = 0.5f;

    /// 0 for the player's foam, 1 for the rival's; a material of the holder's cosmetic, or null.
    void Config(int playerIndex, std::shared_ptr<eng::Material> material);
    void StartSwelling();
    void ShrinkFoam();
    void DontDissolve() { m_ftueDissolved = true; }
    void SetVelocity(eng::Vec3 velocity);
    void ResetLevel();

    State GetState() const { return m_state; }
    int PlayerIndex() const { return m_playeIndex; }

    /// Live globules of either racer (the driver counts them).
    static int Count();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SwellPose(float t);
    void ApplyScale(float scale);
    void SetColliderRadius(float radius);
    eng::Routine Dissolve();

    void LevelManager_LevelGenerated();
    void GameplayEvents_FinishLineEvent() { m_levelFinished = true; }
    void GameplayEvents_ShrinkFoam() { ShrinkFoam(); }

    State m_state = State::Flying;
    float m_swellDuration = 0;
    float m_swellScale = 0;
    float m_swellTimer = 0;
    float m_colliderRadius = 0;
    eng::Vec3 m_startSwellPosition{0};
    int m_playeIndex = 0;
    bool m_levelFinished = false;
    bool m_ftueDissolved = true;
};
