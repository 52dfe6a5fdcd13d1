#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

#include <functional>

/// Sits on an animated model and hands the animator's inverse-kinematics pass on to whoever owns the model,
/// so that the racer's body can hold its hand on the gun whichever model it wears.
class IKDelegate : public eng::Component, public eng::AnimatorListener {
public:
    using BasicDelegate = std::function<void(eng::Animator&)>;

    /// Replaces the handler; an empty one stops the calls.
    void RegisterDelegate(BasicDelegate handler) { m_IKdelegate = std::move(handler); }

    void OnAnimatorIK(eng::Animator& animator, int layer) override;

private:
    BasicDelegate m_IKdelegate;
};
