#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

/// Plays a scene's timeline on game time, so the time scale paces it: clips that pose objects, spans in which
/// objects are switched on, and signals that call back as playback passes their moment.
class TimelinePlayer : public Component {
public:
    enum class WrapMode { Hold, Loop };

    /// Poses `target` and the bones below it by `clip`, from `start` on the timeline (held before and after).
    struct AnimationTrack {
        Ref<Object> target;
        std::shared_ptr<const AnimationClip> clip;
        float start = 0;  ///< seconds
    };
    /// `target` is active from `start` until `end`, and inactive outside.
    struct ActivationTrack {
        Ref<Object> target;
        float start = 0, end = 0;  ///< seconds
    };
    /// Called once each time playback passes `time`.
    struct Signal {
        float time = 0;  ///< seconds
        std::function<void()> action;
    };

    // Authored.
    std::vector<AnimationTrack> m_animationTracks;
    std::vector<ActivationTrack> m_activationTracks;
    std::vector<Signal> m_signals;
    float m_duration = 0;  ///< seconds; 0: up to the last clip's end, span's end or signal
    WrapMode m_wrapMode = WrapMode::Hold;
    bool m_playOnAwake = false;

    /// Plays on from where it stands; from the start once a held timeline has reached its end.
    void Play();
    void Pause();
    /// Back to the start, posed there, and not playing.
    void Stop();
    /// Jumps to a time and poses everything there, firing no signal.
    void SetTime(double seconds);
    double Time() const { return m_time; }
    float Duration() const;
    bool IsPlaying() const { return m_playing; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Evaluate();
    void FireSignals(double from, double to);

    std::vector<std::pair<Object*, bool>> m_switches;  // kept to spare an allocation each frame
    double m_time = 0;
    bool m_playing = false;
    bool m_ended = false;
};

}  // namespace eng
