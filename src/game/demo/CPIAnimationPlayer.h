#pragma once

#include "kit/components/TouchArea.h"
#include "platform/scene/Component.h"

#include <vector>

namespace eng {
class Animator;
class TimelinePlayer;
class VideoPlayer;
}  // namespace eng

/// Runs the demonstration while the finger is down: the animators, timelines and videos under its roots speed
/// up from a standstill on a press and slow to a stop on a lift. Timelines start once and are afterwards
/// paced by the global time scale; animators by their own speed; videos pause and resume.
class CPIAnimationPlayer : public eng::Component {
public:
    // Authored.
    std::vector<eng::Ref<eng::Object>> m_sceneObjects;  ///< roots of what the player drives
    float m_playStopTime = 0.5f;                        ///< seconds of real time for each speed-up and slow-down

    void Play(float duration);
    void Stop(float duration);
    bool Enabled() const { return m_enabled; }
    bool Playing() const { return m_playing; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Event_Input(kit::TouchArea::PressType type);
    void CPICompletedEvent_CPILevelComplete() { m_enabled = false; }
    eng::Routine SpeedRamp(eng::Ref<eng::Animator> animator, float from, float to, float duration);
    eng::Routine TimeScaleRamp(float from, float to, float duration);

    std::vector<eng::Ref<eng::Animator>> m_animators;
    std::vector<eng::Ref<eng::TimelinePlayer>> m_directors;
    std::vector<eng::Ref<eng::VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;
};
