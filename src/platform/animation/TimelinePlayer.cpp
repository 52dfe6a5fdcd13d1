/*
 * Keeps a playhead in seconds and turns it into scene state. Each frame of playing moves the
 * playhead, fires the signals it passed, then Evaluate switches objects on or off and poses bones
 * from the playhead alone. Jumps through SetTime take the same Evaluate path but skip the signals.
 */
#include "platform/animation/TimelinePlayer.h"

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace eng {

// An authored length wins even when tracks run past it; otherwise the latest end is recomputed on
// each call, and is 0 with no tracks or signals.
float TimelinePlayer::Duration() const {
    if (m_duration > 0) return m_duration;
    float end = 0;
    for (const auto& t : m_animationTracks)
        if (t.clip) end = std::max(end, t.start + t.clip->Length());
    for (const auto& t : m_activationTracks) end = std::max(end, t.end);
    for (const auto& s : m_signals) end = std::max(end, s.time);
    return end;
}

void TimelinePlayer::OnFirstFrame() {
    Evaluate();
    if (m_playOnAwake) Play();
}

void TimelinePlayer::Play() {
    // m_ended is set only when a Hold timeline runs out, so resuming after Pause keeps the
    // playhead.
    if (m_ended) SetTime(0);
    m_ended = false;
    m_playing = true;
}

void TimelinePlayer::Pause() { m_playing = false; }

void TimelinePlayer::Stop() {
    m_playing = false;
    m_ended = false;
    SetTime(0);
}

void TimelinePlayer::SetTime(double seconds) {
    m_time = std::clamp(seconds, 0.0, double(Duration()));
    Evaluate();
}

void TimelinePlayer::OnFrame() {
    if (!m_playing) return;
    const double duration = Duration();
    const double from = m_time;
    double to = from + Time::Delta();
    if (to < duration) {
        m_time = to;
        FireSignals(from, to);
    } else if (m_wrapMode == WrapMode::Loop && duration > 0) {
        // The wrap is split in two: with a duration of 4, going from 3.9 by 0.3 fires (3.9, 4],
        // then wraps to 0.2 and fires from -1, which lets a signal at 0 pass.
        FireSignals(from, duration);
        to -= duration * std::floor(to / duration);
        m_time = to;
        FireSignals(-1, to);
    } else {
        // State is settled before the signals fire, so an action that calls Play here restarts the
        // timeline.
        m_time = duration;
        m_playing = false;
        m_ended = true;
        FireSignals(from, duration);
    }
    Evaluate();
}

// Signals fire for moments in (from, to]; one at 0 fires on the first frame of playing from the start.
void TimelinePlayer::FireSignals(double from, double to) {
    for (const Signal& s : m_signals) {
        // Requiring to > 0 keeps a signal at 0 from firing on frames where no time passes.
        const bool passed = s.time <= to && (s.time > from || (from == 0 && s.time == 0 && to > 0));
        if (passed && s.action) s.action();
    }
}

void TimelinePlayer::Evaluate() {
    const float t = float(m_time);
    // An object with several spans is on when any of them covers the moment.
    auto& switches = m_switches;
    switches.clear();
    for (const ActivationTrack& track : m_activationTracks) {
        Object* target = track.target.Get();
        if (!target) continue;
        // The end is exclusive, so a span of 0 to 2 is already off at 2.
        const bool on = t >= track.start && t < track.end;
        auto known = std::find_if(switches.begin(), switches.end(), [&](const auto& s) { return s.first == target; });
        if (known == switches.end())
            switches.emplace_back(target, on);
        else
            known->second = known->second || on;
    }
    for (auto [target, on] : switches)
        if (target->ActiveSelf() != on) target->SetActive(on);
    for (const AnimationTrack& track : m_animationTracks) {
        Object* target = track.target.Get();
        if (!target || !track.clip) continue;
        // For a start of 2 and a clip of 3 seconds, t of 1, 4 and 9 samples at 0, 2 and 3.
        const float local = std::clamp(t - track.start, 0.0f, track.clip->Length());
        for (const AnimationClip::Track& channel : track.clip->Tracks()) {
            Object* bone = channel.path.empty() ? target : target->Find(channel.path);
            if (!bone) continue;
            const Vec4 v = AnimationClip::Sample(channel, local);
            switch (channel.channel) {
                case AnimationClip::Channel::Position:
                    bone->SetLocalPosition(Vec3(v));
                    break;
                case AnimationClip::Channel::Rotation:
                    // The sample holds x, y, z, w, while the quaternion constructor takes w first.
                    bone->SetLocalRotation(Quat(v.w, v.x, v.y, v.z));
                    break;
                case AnimationClip::Channel::Scale:
                    bone->SetLocalScale(Vec3(v));
                    break;
            }
        }
    }
}

}  // namespace eng
