/*
 * Runs a state machine over named clips. Play, CrossFade and the first frame all lead to Enter,
 * which sets the state and its time and poses the object at once; OnFrame then feeds the frame's
 * delta to Advance. m_current points into m_states, so the list must not be resized or reordered
 * while a state is current.
 */
#include "core/ui/UiAnimationController.h"

#include "platform/scene/Time.h"

namespace core {

int32_t UiAnimationController::Hash(const std::string& name) {
    // FNV-1a: the same in every run, as a stored state hash must be.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return int32_t(h & 0x7FFFFFFF);
}

const UiAnimationController::State* UiAnimationController::Find(const std::string& name) const {
    for (const State& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

bool UiAnimationController::HasState(const std::string& name) const { return Find(name) != nullptr; }

void UiAnimationController::Enter(const State* state, float normalizedTime) {
    m_started = true;
    m_current = state;
    m_time = state ? normalizedTime * state->length : 0;
    Apply();
}

void UiAnimationController::Play(const std::string& name, int, float normalizedTime) {
    if (const State* s = Find(name)) Enter(s, normalizedTime);
}

void UiAnimationController::CrossFade(const std::string& name, float) { Play(name); }

int32_t UiAnimationController::CurrentStateHash() const { return m_current ? Hash(m_current->name) : -1; }

const std::string& UiAnimationController::CurrentStateName() const {
    static const std::string none;
    return m_current ? m_current->name : none;
}

float UiAnimationController::NormalizedTime() const {
    if (!m_current) return 0;
    // A clip without length counts as ended, which avoids a division by zero and lets Advance move
    // on to `next` at its first call.
    if (m_current->length <= 0) return 1;
    return m_time / m_current->length;
}

float UiAnimationController::CurrentClipLength() const { return m_current ? m_current->length : -1; }

void UiAnimationController::Apply() {
    if (!m_current || !m_current->pose) return;
    float t = NormalizedTime();
    // Drops the completed rounds of a loop: 2.25 poses at 0.25.
    if (m_current->loop) t -= float(int(t));
    m_current->pose(Owner(), t > 1 ? 1 : t);
}

void UiAnimationController::Advance(float seconds) {
    if (!m_current) return;
    m_time += seconds * m_speed;
    Apply();
    // Tested after Apply, so the ending clip shows its last pose before the next one starts at 0.
    if (!m_current->loop && NormalizedTime() >= 1 && !m_current->next.empty()) {
        if (const State* next = Find(m_current->next)) Enter(next, 0);
    }
}

void UiAnimationController::OnFirstFrame() {
    // Enter sets m_started, so a state played before the first frame is kept.
    if (!m_started && !m_states.empty()) Enter(&m_states.front(), 0);
}

void UiAnimationController::OnFrame() { Advance(m_useUnscaledTime ? eng::Time::UnscaledDelta() : eng::Time::Delta()); }

}  // namespace core
