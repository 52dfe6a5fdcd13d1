#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/math/Math.h"

namespace eng {
class Camera;
class Animator;
class Object;
}  // namespace eng

/// The race camera: watches the player's runner from the side at a yaw, pitch and distance from the
/// settings, following a focus point on the runner. After a level is generated it stands at its start pose;
/// when the race starts it flies to the follow pose along a curve; then it follows in every physics step.
class CameraController : public core::MonoSingleton<CameraController> {
public:
    static constexpr float MAX_DELAY_TIME = 1.0f;         ///< seconds to wait for a target
    static constexpr float INTRO_TRANSITION_TIME = 2.5f;  ///< seconds of the intro path

    // Authored.
    eng::Animator* m_animator = nullptr;
    eng::Camera* m_camera = nullptr;
    float m_visibleRange = 12;  ///< how far behind the camera along z things still count as on screen
    float m_yLimit = -2;        ///< lowest target height the camera follows
    float m_startYaw = 110, m_startPitch = 12, m_startDistance = 9;
    eng::Vec3 m_startLookOffset{0, 0.3f, 0};
    eng::Vec3 m_transitionPosData{170, 35, 18};  ///< yaw, pitch, distance of the intro's control point
    eng::Vec3 m_transitionLookOffset{0, 1, 2};

    eng::Camera* Camera() const { return m_camera; }
    /// The position at (yaw, pitch, distance) from the target.
    eng::Vec3 GetFollowPos(float yaw, float pitch, float distance) const;
    /// The follow position's formula, for a target at `target`.
    static eng::Vec3 FollowPosition(eng::Vec3 target, float yaw, float pitch, float distance, float yLimit,
                                    float characterScale);
    bool IsOffScreen(eng::Vec3 position) const;
    void SetTarget(eng::Object* point);
    eng::Object* Target() const;
    void SetCameraValues();
    void ResetCamera();
    bool Following() const { return m_followTarget; }

    static CameraController* Existing() { return Exist() ? Instance() : nullptr; }

protected:
    void Init() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    void LookAtCharacterWithOffset();
    eng::Routine PanToFollowPos(bool waitForTarget);
    eng::Routine TrySnapToRacePos();
    void StopIntro();
    void Face(eng::Vec3 direction);

    void LevelManager_LevelGenerated();
    void GameplayEvents_RacerDiedEvent(bool isPlayer) { ResetCamera(); }
    void GameplayEvents_GameStarted();
    void GameplayEvents_RestartedGame();
    void GameSettingsEvents_GameSettingsUpdated() { SetCameraValues(); }

    float m_yaw = 145, m_pitch = 20, m_distance = 14;
    eng::Vec3 m_lookOffset{0, 1.25f, 1.5f};
    eng::Vec3 m_initialCameraPos{145, 20, 14};
    eng::Ref<eng::Object> m_target;
    bool m_followTarget = false;
    eng::RoutineHandle m_intro;
    eng::RoutineHandle m_snap;
    bool m_snapPending = false;
};
