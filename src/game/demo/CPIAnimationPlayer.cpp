/*
 * Gathers the animators, timelines and videos under the scene roots once at creation, then starts
 * and stops them together on touch input. Play and Stop launch one ramp routine per animator and,
 * once the timelines have been started, one for the global time scale. Completion clears
 * m_enabled, after which touches are ignored.
 */
#include "game/demo/CPIAnimationPlayer.h"

#include "game/demo/CPICompletedEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/math/Math.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace {

// What is found on an active object and its active descendants, in tree order.
template <class T>
void Collect(eng::Object& root, std::vector<eng::Ref<T>>& out) {
    // An inactive object hides its whole branch, so anything activated later is not driven.
    if (!root.ActiveSelf()) return;
    std::vector<T*> here;
    root.GetAll(here);
    for (T* c : here) out.emplace_back(c);
    for (size_t i = 0; i < root.ChildCount(); ++i) Collect(*root.Child(i), out);
}

}  // namespace

void CPIAnimationPlayer::OnCreate() {
    kit::TouchArea::Input.Add(this, &CPIAnimationPlayer::Event_Input);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPIAnimationPlayer::CPICompletedEvent_CPILevelComplete);
    for (const auto& ref : m_sceneObjects)
        if (eng::Object* root = ref.Get()) {
            Collect(*root, m_animators);
            Collect(*root, m_directors);
            Collect(*root, m_videos);
        }
    // Brings the animators to a standstill with no ramp; m_playing is still false, so the time
    // scale is not touched.
    Stop(0);
    // The scale is global and a slow-down leaves it at 0, so a scene loaded again has to set it
    // back.
    eng::Time::SetScale(1);
}

void CPIAnimationPlayer::OnDestroy() {
    kit::TouchArea::Input.Remove(this, &CPIAnimationPlayer::Event_Input);
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPIAnimationPlayer::CPICompletedEvent_CPILevelComplete);
}

void CPIAnimationPlayer::Event_Input(kit::TouchArea::PressType type) {
    if (!m_enabled) return;
    if (type == kit::TouchArea::PressType::UP) Stop(m_playStopTime);
    if (type == kit::TouchArea::PressType::DOWN) Play(m_playStopTime);
}

void CPIAnimationPlayer::Play(float duration) {
    for (const auto& a : m_animators) StartRoutine(SpeedRamp(a, 0, 1, duration));
    if (!m_playing) {
        for (const auto& d : m_directors)
            if (eng::TimelinePlayer* director = d.Get()) director->Play();
    } else if (!m_directors.empty()) {
        StartRoutine(TimeScaleRamp(0, 1, duration));
    }
    for (const auto& v : m_videos)
        if (eng::VideoPlayer* video = v.Get()) video->Play();
    // Stop doesn't clear this: it means the show has been started once, not that it is moving now.
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float duration) {
    for (const auto& a : m_animators) StartRoutine(SpeedRamp(a, 1, 0, duration));
    if (m_playing && !m_directors.empty()) StartRoutine(TimeScaleRamp(1, 0, duration));
    for (const auto& v : m_videos)
        if (eng::VideoPlayer* video = v.Get()) video->Pause();
}

// Ramps are never cancelled: one that overlaps another on the same target writes its own value every frame
// until it ends, and the later one to end has the last word.
eng::Routine CPIAnimationPlayer::SpeedRamp(eng::Ref<eng::Animator> animator, float from, float to, float duration) {
    // Testing the timer before dividing lets a duration of 0 jump straight to the end value. From
    // 1 to 0 over 0.5 s, the speed at 0.125 s is 0.75.
    for (float timer = 0;;) {
        eng::Animator* a = animator.Get();
        if (!a) co_return;
        if (timer >= duration) {
            a->SetSpeed(to);
            co_return;
        }
        a->SetSpeed(from + eng::Clamp01(timer / duration) * (to - from));
        timer += eng::Time::UnscaledDelta();
        co_await eng::NextFrame();
    }
}

eng::Routine CPIAnimationPlayer::TimeScaleRamp(float from, float to, float duration) {
    for (float timer = 0;;) {
        if (timer >= duration) {
            eng::Time::SetScale(to);
            co_return;
        }
        eng::Time::SetScale(from + eng::Clamp01(timer / duration) * (to - from));
        // Real time is needed: a scaled delta would shrink with the scale this routine sets, and
        // at 0 the ramp would never end.
        timer += eng::Time::UnscaledDelta();
        co_await eng::NextFrame();
    }
}
