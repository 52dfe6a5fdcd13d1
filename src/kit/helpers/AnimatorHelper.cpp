/*
 * Starts animator states by name and watches each layer until the state has played out. Play
 * stores a request per layer and lists the layer in m_activeKeys; OnFrame then compares what the
 * animator reports with the known states, adopts the current one and calls back at its end. A
 * finished layer leaves m_activeKeys, but its data stays in the map so that OnEnable can restore
 * it. A state must be in m_animStates for Play to accept it.
 */
#include "kit/helpers/AnimatorHelper.h"

#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace kit {

int AnimatorHelper::AnimationHelperState::GetAnimNameHash() {
    if (animationNameHash == 0) animationNameHash = eng::AnimatorController::Hash(animationName);
    return animationNameHash;
}

void AnimatorHelper::OnCreate() {
    if (!m_animator) m_animator = Owner().Get<eng::Animator>();
}

void AnimatorHelper::SetStates(const std::vector<std::string>& names) {
    m_animStates.clear();
    for (const std::string& n : names) m_animStates.push_back({n, 0});
}

void AnimatorHelper::ChangeAnimaState(int index, const std::string& animationName) {
    if (index < 0 || size_t(index) >= m_animStates.size()) return;
    // Resetting the hash to 0 makes GetAnimNameHash compute it for the new name; an old hash would
    // start the former state.
    m_animStates[size_t(index)] = {animationName, 0};
}

bool AnimatorHelper::HasAnimationStateWithName(const std::string& name) const {
    return GetAnimStateFromAnimationName(name) != nullptr;
}

// The first match wins when a name is listed twice. The pointer leads into m_animStates, so it
// must not be kept across SetStates.
const AnimatorHelper::AnimationHelperState* AnimatorHelper::GetAnimStateFromAnimationName(
    const std::string& name) const {
    for (const auto& s : m_animStates)
        if (s.animationName == name) return &s;
    return nullptr;
}

const AnimatorHelper::AnimationHelperState* AnimatorHelper::GetAnimStateFromAnimationNameHash(int hash) const {
    for (const auto& s : m_animStates)
        if (eng::AnimatorController::Hash(s.animationName) == hash) return &s;
    return nullptr;
}

void AnimatorHelper::SetAnimatorSpeed(float speed) {
    if (eng::Animator* a = m_animator.Get()) a->SetSpeed(speed);
}

void AnimatorHelper::StopAnimator() {
    if (eng::Animator* a = m_animator.Get()) a->SetEnabled(false);
}

// Answers with the state OnFrame last adopted, not the one last requested: right after Play the
// name is empty until OnFrame has seen a known state on that layer.
std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    auto it = m_animatorLayerDatas.find(layer);
    if (it == m_animatorLayerDatas.end() || !it->second.activeAnimationState) return {};
    return it->second.activeAnimationState->animationName;
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    eng::Animator* a = m_animator.Get();
    return a ? a->CurrentState(layer).normalizedTime : 0;
}

// A refused request returns without calling onFinished and leaves the layer's earlier request in
// place. An accepted one replaces the layer's data, so the earlier callback is dropped uncalled.
// startTime reaches the animator only when crossFade is not above 0.
void AnimatorHelper::Play(const std::string& name, std::function<void()> onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    eng::Animator* a = m_animator.Get();
    if (!a || !a->Enabled() || !Owner().ActiveInHierarchy()) return;
    // The name stays set after a state has finished, so with this check a finished state is not
    // restarted either.
    if (checkIsPlayingFirst && GetCurrentStateName(layer) == name) return;
    const AnimationHelperState* known = GetAnimStateFromAnimationName(name);
    const int hash = eng::AnimatorController::Hash(name);
    if (!known || !a->HasState(layer, hash)) return;
    LayerData data;
    data.nextAnimationState = *known;
    data.animationCompleteCallback = std::move(onFinished);
    data.startTime = startTime;
    m_animatorLayerDatas[layer] = std::move(data);
    // OnFrame removes a layer once it has finished, so it must be listed again here, but not
    // twice, or it would be handled twice per frame.
    if (std::find(m_activeKeys.begin(), m_activeKeys.end(), layer) == m_activeKeys.end()) m_activeKeys.push_back(layer);
    if (crossFade > 0)
        a->CrossFade(hash, crossFade, layer);
    else
        a->Play(hash, layer, startTime);
}

void AnimatorHelper::OnEnable() {
    eng::Animator* a = m_animator.Get();
    if (!a) return;
    a->SetEnabled(m_turnOnAnimatorWhenEnabled);
    if (!m_continueAnimationWhenEnabled) return;
    // Layers resume at the normalized time OnFrame last stored: a state left at 0.4 goes on from
    // there. Layers on which no known state was seen are left alone.
    for (auto& [layer, data] : m_animatorLayerDatas)
        if (data.activeAnimationState)
            a->Play(data.activeAnimationState->GetAnimNameHash(), layer, data.currentlClipTime);
}

void AnimatorHelper::OnDisable() {
    if (eng::Animator* a = m_animator.Get()) a->SetEnabled(false);
}

void AnimatorHelper::OnFrame() {
    eng::Animator* a = m_animator.Get();
    if (!a) return;
    // Walks backwards so that erasing entry i does not skip another one. A layer that a callback
    // appends through Play is first looked at in the next frame.
    for (size_t i = m_activeKeys.size(); i-- > 0;) {
        const int layer = m_activeKeys[i];
        LayerData& data = m_animatorLayerDatas[layer];
        eng::AnimatorStateInfo current = a->CurrentState(layer);
        data.currentlClipTime = current.normalizedTime;
        const AnimationHelperState* known = GetAnimStateFromAnimationNameHash(current.shortNameHash);
        const bool tracked =
            data.activeAnimationState &&
            eng::AnimatorController::Hash(data.activeAnimationState->animationName) == current.shortNameHash;
        // The animator has entered a known state that is not the one being tracked. It is adopted
        // now, and its end is tested from the next frame on.
        if (!tracked && known) {
            data.activeAnimationState = *known;
            data.animationStarted = true;
            continue;
        }
        if (!tracked || data.animationFinished) continue;
        std::optional<float> length = a->CurrentClipLength(layer);
        // A clip with no usable length has no end to wait for, so it counts as finished at once
        // and its callback still comes.
        if (!length || *length <= 0 || current.normalizedTime >= 1) {
            data.animationFinished = true;
            m_activeKeys.erase(m_activeKeys.begin() + long(i));
            // Moved into a local first, because the callback may call Play for this layer, which
            // replaces the data and would destroy the function while it runs.
            std::function<void()> callback = std::move(data.animationCompleteCallback);
            data.animationCompleteCallback = nullptr;
            if (callback) callback();
        }
    }
}

}  // namespace kit
