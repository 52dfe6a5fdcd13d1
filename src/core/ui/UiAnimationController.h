#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

/// The animation-state controller of UI objects: named clips that pose the object over their length, one
/// playing at a time. A clip that does not loop holds its last pose with its normalised time at 1 or more,
/// then moves to its `next` state if it has one. The first state plays when the controller starts.
class UiAnimationController : public eng::Component {
public:
    struct State {
        std::string name;
        float length = 0.3f;  ///< seconds; 0 ends at once
        bool loop = false;
        std::string next;  ///< entered when a clip that does not loop ends; empty to hold
        /// Poses the object at a normalised time (0..1).
        std::function<void(eng::Object&, float t)> pose;
    };

    // Authored.
    std::vector<State> m_states;
    bool m_useUnscaledTime = true;  ///< UI keeps moving while the game is paused

    /// The name's hash as the controller reports its states.
    static int32_t Hash(const std::string& name);

    void Play(const std::string& name, int layer = 0, float normalizedTime = 0);
    /// Enters the state over a normalised duration; these clips blend by starting afresh.
    void CrossFade(const std::string& name, float normalizedDuration);
    /// -1 when no state plays.
    int32_t CurrentStateHash() const;
    const std::string& CurrentStateName() const;
    /// Elapsed part of the current clip; 1 or more once a clip that does not loop has ended.
    float NormalizedTime() const;
    /// Seconds of the current clip; -1 when none plays.
    float CurrentClipLength() const;
    bool HasState(const std::string& name) const;
    void SetSpeed(float speed) { m_speed = speed; }
    float Speed() const { return m_speed; }
    /// Moves the current clip on by this many seconds.
    void Advance(float seconds);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    const State* Find(const std::string& name) const;
    void Enter(const State* state, float normalizedTime);
    void Apply();

    const State* m_current = nullptr;
    float m_time = 0;  // seconds into the current clip
    float m_speed = 1;
    bool m_started = false;
};

}  // namespace core
