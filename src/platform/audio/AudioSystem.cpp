/*
 * Keeps the list of voices and moves each along two timelines. Advance runs on the main thread,
 * moves `position` and decides when a voice ends; Render moves `cursor` and mixes. The mutex
 * guards the list between them. Refresh copies volume, pitch and loop from the source into the
 * voice, so Render need not touch sources or mixers.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The delay of Play counts samples at this rate, whatever the clip's or the device's.
constexpr double DELAY_RATE = 44100;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : m_output(std::move(output)) {
    if (!m_output) return;
    // Read before Start, because Render divides by the rate and may be called as soon as the
    // device runs.
    m_rate = m_output->SampleRate();
    m_output->Start([this](float* stereo, int frames) { Render(stereo, frames); });
}

AudioSystem::~AudioSystem() {
    // Members are destroyed in reverse order of declaration, so the output would otherwise outlive
    // the mutex and voices that Render uses.
    m_output.reset();  // stops the device's thread before the voices go
}

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Get();
    if (auto* system = engine.GetSystem<AudioSystem>()) return *system;
    return engine.AddSystem<AudioSystem>();
}

void AudioSystem::AddMixer(std::shared_ptr<AudioMixer> mixer) {
    // A mixer listed twice would be updated twice a frame and run its transitions at double speed.
    if (mixer && std::find(m_mixers.begin(), m_mixers.end(), mixer) == m_mixers.end())
        m_mixers.push_back(std::move(mixer));
}

size_t AudioSystem::VoiceCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void AudioSystem::Refresh(Voice& v) const {
    const AudioSource& s = *v.source;
    float group = s.output ? s.output->Gain() : 1.0f;
    v.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale * group;
    // A negative pitch plays backwards. At 0 the position stands still, so the voice does not end
    // by itself.
    v.pitch = std::isfinite(s.pitch) ? std::clamp(s.pitch, -3.0f, 3.0f) : 1.0f;
    v.loop = !v.oneShot && s.loop;
}

uint64_t AudioSystem::Start(AudioSource& source, AudioClip::Ref clip, uint64_t delaySamples, float volumeScale,
                            bool oneShot) {
    // Ids start at 1, which leaves 0 to mean no voice. A delay of 22050 samples becomes 0.5 s.
    Voice v{m_nextId++, &source, std::move(clip), oneShot, volumeScale, double(delaySamples) / DELAY_RATE, 0, 0};
    Refresh(v);
    // Playing backwards starts from the end.
    if (v.pitch < 0) v.position = v.cursor = double(v.clip->Frames()) - 1;
    std::lock_guard lock(m_mutex);
    m_voices.push_back(std::move(v));
    return m_voices.back().id;
}

void AudioSystem::Stop(AudioSource& source, bool oneShotsToo) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [&](const Voice& v) { return v.source == &source && (oneShotsToo || !v.oneShot); });
}

void AudioSystem::SetPaused(uint64_t voice, bool paused) {
    std::lock_guard lock(m_mutex);
    for (auto& v : m_voices)
        if (v.id == voice) v.paused = paused;
}

// The caller must hold the mutex for as long as it uses the pointer, since adding or erasing
// voices can move them.
const AudioSystem::Voice* AudioSystem::Find(uint64_t id) const {
    for (const auto& v : m_voices)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioSystem::IsPlaying(uint64_t voice) const {
    std::lock_guard lock(m_mutex);
    return Find(voice) != nullptr;
}

float AudioSystem::Time(uint64_t voice) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = Find(voice);
    return v ? float(v->position / v->clip->SampleRate()) : 0.0f;
}

void AudioSystem::Advance(float seconds) {
    std::vector<AudioSource*> finished;
    {
        std::lock_guard lock(m_mutex);
        for (auto& v : m_voices) {
            Refresh(v);
            if (v.paused) continue;
            double run = seconds;
            if (v.delay > 0) {
                v.delay -= run;
                if (v.delay > 0) continue;
                // The part of the frame beyond the delay is played: with 0.010 s left and a frame
                // of 0.016 s, the clip advances by 0.006 s.
                run = -v.delay;
                v.delay = 0;
            }
            double frames = double(v.clip->Frames());
            v.position += run * v.clip->SampleRate() * v.pitch;
            if (v.position < frames && v.position >= 0) continue;
            if (v.loop) {
                // fmod keeps the sign of its first argument, so the second round is needed for
                // backward play: in 100 frames, -3 becomes 97 and 250 becomes 50.
                v.position = std::fmod(std::fmod(v.position, frames) + frames, frames);
                continue;
            }
            // The null clip is only a mark, and the voice is erased before the lock is released,
            // so Render does not meet it.
            v.clip = nullptr;  // finished; removed below
        }
        for (auto& v : m_voices)
            if (!v.clip && v.source->m_destroyWhenDone) finished.push_back(v.source);
        std::erase_if(m_voices, [](const Voice& v) { return !v.clip; });
    }
    // Runs after the lock is released, because destroying an object can lead back to Stop, which
    // takes the same mutex and would deadlock. An object whose source still has another voice is
    // kept.
    for (AudioSource* s : finished) {
        bool playing = false;
        for (auto& v : m_voices) playing |= v.source == s;
        if (!playing && !s->Owner().IsDestroying()) Object::Destroy(s->Owner());
    }
}

void AudioSystem::Render(float* stereo, int frames) {
    // Voices add to the buffer, so it has to start from silence.
    std::fill(stereo, stereo + size_t(frames) * 2, 0.0f);
    std::lock_guard lock(m_mutex);
    for (auto& v : m_voices) {
        if (v.paused || v.delay > 0 || v.gain <= 0) continue;
        const AudioClip& clip = *v.clip;
        const int64_t length = clip.Frames();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 moves by
        // 0.5, and the samples between are interpolated.
        const double step = double(clip.SampleRate()) / m_rate * v.pitch;
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= double(length) || v.cursor < 0) {
                if (!v.loop) break;
                v.cursor = std::fmod(std::fmod(v.cursor, double(length)) + double(length), double(length));
            }
            int64_t at = int64_t(v.cursor);
            // The last frame blends into the first when looping, otherwise into itself, which
            // avoids reading past the end.
            int64_t next = at + 1 < length ? at + 1 : (v.loop ? 0 : at);
            float t = float(v.cursor - double(at));
            for (int c = 0; c < 2; ++c) {
                float s = clip.Sample(at, c) + (clip.Sample(next, c) - clip.Sample(at, c)) * t;
                stereo[i * 2 + c] += s * v.gain;
            }
            v.cursor += step;
        }
    }
    // Limits the finished sum, since voices that are each in range can exceed 1 together.
    for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Late) return;
    float seconds = Time::UnscaledDelta();
    // Mixers go first, so that Advance picks up this frame's group gains.
    for (auto& mixer : m_mixers) mixer->Update(seconds);
    Advance(seconds);
}

void AudioSystem::OnComponentDestroyed(Component& component) {
    // Voices hold a plain pointer to their source, which Refresh follows each frame, so they must
    // go before the source does.
    if (auto* source = dynamic_cast<AudioSource*>(&component)) Stop(*source, true);
}

void AudioSystem::OnTeardown() {
    // The device may still be pulling samples at this point, so the list is cleared under the
    // lock.
    std::lock_guard lock(m_mutex);
    m_voices.clear();
    m_mixers.clear();
}

}  // namespace eng
