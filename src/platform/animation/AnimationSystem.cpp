/*
 * Holds the enabled animators and evaluates them in the animation phase. Animators enter in
 * OnEnable and leave in OnDisable or on destruction, which keeps the raw pointers in the list
 * valid. Get creates the system when there is none, while Current only looks.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace eng {

namespace {
AnimationSystem* g_current = nullptr;
}

AnimationSystem& AnimationSystem::Get() {
    if (g_current) return *g_current;
    return Engine::Get().AddSystem<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Current() { return g_current; }

// Registers itself, so that the next Get finds it.
AnimationSystem::AnimationSystem() { g_current = this; }

AnimationSystem::~AnimationSystem() {
    // Clears the pointer only if it is its own, so another registered system stays.
    if (g_current == this) g_current = nullptr;
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(m_animators.begin(), m_animators.end(), &animator) == m_animators.end())
        m_animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { std::erase(m_animators, &animator); }

void AnimationSystem::OnComponentDestroyed(Component& component) {
    if (auto* a = dynamic_cast<Animator*>(&component)) Remove(*a);
}

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    // Listeners may switch animators off or destroy them while others are posed.
    std::vector<Ref<Animator>> animators(m_animators.begin(), m_animators.end());
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        try {
            // An exception from one animator is logged and the others are still posed.
            a->Evaluate(a->m_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& e) {
            Log::Exception(a->Name() + ".Animator", e.what());
        }
    }
}

}  // namespace eng
