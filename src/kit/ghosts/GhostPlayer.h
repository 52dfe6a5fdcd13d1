#pragma once

#include "kit/ghosts/IGhostPlayerInterface.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <optional>

namespace kit {

/// Replays one recorded run into a racer: advances its own clock at the racer's speed, fires the events of
/// the frames it passes and hands the racer a pose interpolated between the two frames around the clock.
class GhostPlayer : public eng::Component {
public:
    // Set by the racer that owns the player.
    eng::Ref<IGhostPlayerInterface> m_aiController;
    std::optional<GhostData> m_ghostData;  ///< the run being played; none = idle
    // Authored.
    float m_lerpTime = 3;       ///< seconds over which the pose blends in from where playback was reset
    bool m_fixedUpdate = true;  ///< true: steps each physics step; false: each frame, after the others

    /// Raised by SendGhostResetEvent; every player resets its playback.
    static inline eng::Event<> GhostReset;
    static void SendGhostResetEvent() { GhostReset.Raise(); }

    /// Sets the run to play; the clock is not reset.
    void StartPlayback(GhostData ghostData) { m_ghostData = std::move(ghostData); }
    void RegisterAiController(eng::Ref<IGhostPlayerInterface> ai) { m_aiController = ai; }
    /// Moves the clock back, not below 0. Frames passed again do not fire their events a second time.
    void Rewind(float timeToRewind);
    float LerpTime() const { return m_lerpTime; }
    /// The modifier stays 1: nothing speeds up a rival beyond its rubber band.
    void SetSpeedModifier(float) { m_topSpeedModifier = 1; }
    void CalculateRubberBanding();
    /// One playback step of `deltaTime` seconds.
    void InternalUpdate(float deltaTime);
    void TriggerEvents(int32_t events, const std::vector<GhostMetadata>* metadata);
    void GameplayEvents_RestartedGame() { ResetPlayback(); }

    float PlaybackTime() const { return m_time; }
    int LastFrame() const { return m_lastFrame; }

protected:
    void OnCreate() override { GhostReset.Add(this, &GhostPlayer::GameplayEvents_RestartedGame); }
    void OnDestroy() override { GhostReset.Remove(this, &GhostPlayer::GameplayEvents_RestartedGame); }
    void OnFirstFrame() override { ResetPlayback(); }
    void OnStep() override;
    void OnLateFrame() override;

private:
    void ResetPlayback();

    eng::Vec3 m_initialPos{0};
    float m_rubberBandSpeedControl = 1;
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    bool m_doRubberBanding = false;
};

}  // namespace kit
