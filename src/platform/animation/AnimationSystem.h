#pragma once

#include "platform/scene/Engine.h"

#include <vector>

namespace eng {

class Animator;

/// The animation module of the engine: poses every enabled Animator once a frame in the animation phase,
/// after routines and before late callbacks, and runs their inverse kinematics.
class AnimationSystem final : public EngineSystem {
public:
    /// The running engine's module, made on first use.
    static AnimationSystem& Get();
    static AnimationSystem* Current();

    AnimationSystem();
    ~AnimationSystem() override;

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> m_animators;  // in the order they were enabled
};

}  // namespace eng
