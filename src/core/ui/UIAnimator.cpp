/*
 * Drives the controller in two steps: PlayAnimation notes the requested state as incoming, and
 * OnFrame makes it active once the controller reports its hash. From then on OnFrame watches for
 * the end and fires the callback, while OnLateFrame corrects the position the clip has set. Hashes
 * tie the listed states to the controller, and -1 stands for none or not yet computed.
 */
#include "core/ui/UIAnimator.h"

#include <algorithm>

namespace core {

int32_t UIAnimator::UIAnimState::GetAnimNameHash() {
    if (animationNameHash == -1) animationNameHash = UiAnimationController::Hash(animationName);
    return animationNameHash;
}

void UIAnimator::OnCreate() {
    if (!m_animator) m_animator = Get<UiAnimationController>();
}

// The pointer leads into m_animStates, so it must not be kept across an AddState, which can move
// the list.
UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationName(const std::string& name) {
    for (auto& s : m_animStates)
        if (s.animationName == name) return &s;
    return nullptr;
}

UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int32_t hash) {
    for (auto& s : m_animStates)
        if (s.GetAnimNameHash() == hash) return &s;
    return nullptr;
}

std::string UIAnimator::GetCurrentAnim() const {
    // Iterates over copies because GetAnimNameHash may fill in the hash, which this const method
    // could not do on the members.
    for (auto s : m_animStates)
        if (s.GetAnimNameHash() == m_activeHash) return s.animationName;
    return "";
}

void UIAnimator::AddState(const std::string& name) {
    if (!HasAnimationStateWithName(name)) m_animStates.push_back({name});
}

void UIAnimator::ChangeAnimaState(size_t index, const std::string& animationName) {
    if (index >= m_animStates.size()) return;
    m_animStates[index].animationName = animationName;
    // Makes the next GetAnimNameHash compute the hash of the new name.
    m_animStates[index].animationNameHash = -1;
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    if (auto* a = m_animator.Get()) a->SetSpeed(speed);
}

void UIAnimator::StopAnimator() {
    if (auto* a = m_animator.Get()) a->SetEnabled(false);
}

bool UIAnimator::PlayAnimation(const std::string& animationName, std::function<void()> onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    UiAnimationController* controller = m_animator.Get();
    UIAnimState* state = GetAnimStateFromAnimationName(animationName);
    // The refusals come before any change, so a refused request leaves the running state and its
    // callback untouched. An accepted one replaces a pending callback without calling it.
    if (!state || !controller || !controller->IsActiveAndEnabled() || !Owner().ActiveInHierarchy()) return false;
    if (checkIsPlayingFirst && controller->CurrentStateHash() == state->GetAnimNameHash()) return false;
    m_incomingHash = state->GetAnimNameHash();
    m_animFinishedCallback = std::move(onFinished);
    m_startPosition = Owner().LocalPosition();
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_layer = layer;
    if (crossFade > 0)
        controller->CrossFade(animationName, crossFade);
    else
        controller->Play(animationName, layer, startTime);
    m_currentClipTime = 0;
    m_animStarted = false;
    return true;
}

void UIAnimator::AnimationFinished() {
    // Moved out first, so the callback may itself call PlayAnimation and the callback it sets
    // there is not cleared.
    auto callback = std::move(m_animFinishedCallback);
    m_animFinishedCallback = nullptr;
    if (callback) callback();
}

void UIAnimator::Activate(int32_t hash) {
    if (UIAnimState* s = GetAnimStateFromAnimationNameHash(hash)) {
        m_isOverrideFirstPosition = s->overrideFirstPosition;
        m_isRelativePosition = s->isPositionRelative;
    }
    m_activeHash = hash;
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

void UIAnimator::OnFrame() {
    UiAnimationController* controller = m_animator.Get();
    if (!controller) return;
    int32_t current = controller->CurrentStateHash();
    m_currentClipTime = controller->NormalizedTime();
    if (m_incomingHash != -1) {
        if (current == m_incomingHash) {
            Activate(m_incomingHash);
            m_incomingHash = -1;
        }
        // Until the requested state shows up, the previous one is not checked for its end, so its
        // departure cannot fire the new callback.
        return;
    }
    if (!m_activeAnimHasFinished) {
        float length = controller->CurrentClipLength();
        bool zeroLength = length >= 0 && length <= std::numeric_limits<float>::min();
        if (current != m_activeHash || controller->NormalizedTime() >= 1 || zeroLength) {
            m_activeAnimHasFinished = true;
            AnimationFinished();
        }
    }
    // Follow transitions the controller takes by itself between listed states.
    if (current != m_activeHash && GetAnimStateFromAnimationNameHash(current)) Activate(current);
}

void UIAnimator::OnLateFrame() {
    UiAnimationController* controller = m_animator.Get();
    if (!controller) return;
    eng::Vec3 animated = Owner().LocalPosition();
    if (m_isRelativePosition) {
        Owner().SetLocalPosition(animated + m_startPosition);
    } else if (m_isOverrideFirstPosition) {
        // Until the state is active t is 0, which holds the object at its start. From x 100
        // towards a clip at x 20, t 0.25 gives 100 * 0.75 + 20 * 0.25 = 80.
        float t = std::clamp(m_animStarted ? controller->NormalizedTime() : 0.0f, 0.0f, 1.0f);
        Owner().SetLocalPosition(m_startPosition * (1 - t) + animated * t);
    }
}

void UIAnimator::OnFirstFrame() {
    if (m_useFirstFrameHack)
        if (auto* a = m_animator.Get()) a->Advance(0.02f);
}

void UIAnimator::OnEnable() {
    UiAnimationController* controller = m_animator.Get();
    if (!controller) return;
    controller->SetEnabled(m_turnOnAnimatorOnEnable);
    // Resumes from the normalised time that OnFrame last stored, not from the clip's beginning.
    if (m_activeHash != -1 && m_continueAnimationOnEnable)
        if (UIAnimState* s = GetAnimStateFromAnimationNameHash(m_activeHash))
            controller->Play(s->animationName, m_layer, m_currentClipTime);
}

void UIAnimator::OnDisable() {
    if (auto* a = m_animator.Get()) a->SetEnabled(false);
}

}  // namespace core
