#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kit {

/// Plays the states of its object's animator by name, with a start time or a cross-fade, calls back once a
/// state has played to its end, remembers each layer's state and restores them when switched on again.
class AnimatorHelper : public eng::Component {
public:
    struct AnimationHelperState {
        std::string animationName;
        int animationNameHash = 0;  ///< computed on first use when 0
        int GetAnimNameHash();
    };
    struct LayerData {
        std::optional<AnimationHelperState> activeAnimationState;
        std::function<void()> animationCompleteCallback;
        float currentlClipTime = 0;
        float startTime = 0;
        std::optional<AnimationHelperState> nextAnimationState;
        bool animationFinished = false;
        bool animationStarted = false;
    };

    // Authored.
    bool m_continueAnimationWhenEnabled = false;
    bool m_turnOnAnimatorWhenEnabled = true;
    eng::Ref<eng::Animator> m_animator;  ///< the object's own when empty
    std::vector<AnimationHelperState> m_animStates;

    void SetStates(const std::vector<std::string>& names);
    void ChangeAnimaState(int index, const std::string& animationName);
    const std::vector<AnimationHelperState>& GetAnimationList() const { return m_animStates; }
    const std::vector<AnimationHelperState>& AnimStates() const { return m_animStates; }
    bool HasAnimationStateWithName(const std::string& name) const;
    const AnimationHelperState* GetAnimStateFromAnimationName(const std::string& name) const;
    const AnimationHelperState* GetAnimStateFromAnimationNameHash(int hash) const;
    void SetAnimator(eng::Animator& animator) { m_animator = animator; }
    eng::Animator* GetAnimator() const { return m_animator.Get(); }
    /// The animator has no parameters of its own: none to answer, and setting one changes nothing.
    const void* GetAnimatorParameters() const { return nullptr; }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetBool(const std::string&, bool) {}
    void SetInt(const std::string&, int) {}
    void SetFloat(const std::string&, float) {}
    void SetTrigger(const std::string&) {}
    std::string GetCurrentStateName(int layer) const;
    float GetCurrentStateNormalisedTime(int layer) const;

    void Play(const std::string& animationName, std::function<void()> onFinished = nullptr, float startTime = 0,
              bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;
};

}  // namespace kit
