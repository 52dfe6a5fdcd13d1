#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "core/ui/UiAnimationController.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace core {

/// Plays named animation states of a pop-up, widget or character on its controller and reports when a
/// requested state has finished: its normalised time reached 1, the controller moved to another state, or
/// its clip has no length.
class UIAnimator : public BaseBehaviour {
public:
    struct UIAnimState {
        std::string animationName;
        bool isPositionRelative = false;     ///< positions of the clip are offsets from where it was asked
        bool overrideFirstPosition = false;  ///< blends from where it was asked into the clip
        int32_t animationNameHash = -1;
        int32_t GetAnimNameHash();
    };

    // Authored.
    std::vector<UIAnimState> m_animStates;
    eng::Ref<UiAnimationController> m_animator;  ///< else the one on this object
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    /// Requests a state. Nothing happens (and false is returned) when the object is inactive, the state is
    /// not listed, there is no controller or it is switched off, or with `checkIsPlayingFirst` when that
    /// state plays already. `crossFade` is a normalised duration.
    bool PlayAnimation(const std::string& animationName, std::function<void()> onFinished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Fires and clears the pending finished callback.
    void AnimationFinished();

    UIAnimState* GetAnimStateFromAnimationName(const std::string& name);
    UIAnimState* GetAnimStateFromAnimationNameHash(int32_t hash);
    bool HasAnimationStateWithName(const std::string& name) { return GetAnimStateFromAnimationName(name) != nullptr; }
    /// The active state's name, "" when none.
    std::string GetCurrentAnim() const;
    std::vector<UIAnimState>& GetAnimationList() { return m_animStates; }
    void AddState(const std::string& name);
    void ChangeAnimaState(size_t index, const std::string& animationName);
    void SetAnimator(UiAnimationController* animator) { m_animator = animator; }
    UiAnimationController* GetAnimator() const { return m_animator.Get(); }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    bool HasFinished() const { return m_activeAnimHasFinished; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Activate(int32_t hash);

    eng::Vec3 m_startPosition{0};
    bool m_animStarted = false;
    std::function<void()> m_animFinishedCallback;
    int32_t m_activeHash = -1;
    int32_t m_incomingHash = -1;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
    int m_layer = 0;
};

}  // namespace core
