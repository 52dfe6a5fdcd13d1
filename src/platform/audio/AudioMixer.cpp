/*
 * Works out how loud each group is from the volume the snapshots left, an exposed parameter that
 * may override it, and the groups above. Transitions write only the stored volume, while reads go
 * through VolumeOf, which looks at overrides first. An override therefore holds during a
 * transition, and clearing it shows the volume the transition has reached by then.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AudioMixerGroup::VolumeDb() const { return m_mixer->VolumeOf(*this); }

// Decibels become a factor at each step up the tree: -6 dB is about 0.501, and under a parent also
// at -6 dB about 0.251. At -80 dB or below the factor is exactly 0, not 0.0001.
float AudioMixerGroup::Gain() const {
    float gain = 1;
    for (const AudioMixerGroup* g = this; g; g = g->m_parent) {
        float db = g->VolumeDb();
        gain *= db <= AudioMixer::SILENT_DB ? 0.0f : std::pow(10.0f, db / 20.0f);
    }
    return gain;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const { m_mixer->StartTransition(*this, seconds); }

AudioMixer::AudioMixer(std::string name) : m_name(std::move(name)) {}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (!parent && !m_groups.empty()) parent = m_groups.front().get();
    // Each group is allocated on its own, so the returned reference and the parent pointers stay
    // valid when the vector grows.
    m_groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent)));
    // Keeps m_from as long as m_groups, since transitions use one index for both.
    m_from.push_back(0);
    return *m_groups.back();
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name, std::vector<std::pair<AudioMixerGroup*, float>> volumes) {
    auto snapshot = std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(*this, std::move(name)));
    // A group listed twice keeps its last volume.
    for (auto [group, db] : volumes) snapshot->m_volumes[group] = db;
    m_snapshots.push_back(std::move(snapshot));
    return *m_snapshots.back();
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    // Exposing a name again replaces its group and drops any value set.
    m_exposed[std::move(parameter)] = {&group, std::nullopt};
}

std::string AudioMixer::PathOf(const AudioMixerGroup& group) const {
    std::string path = group.Name();
    for (const AudioMixerGroup* g = group.Parent(); g; g = g->Parent()) path = g->Name() + "/" + path;
    return path;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view text) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : m_groups)
        if (PathOf(*g).find(text) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : m_snapshots)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = m_exposed.find(parameter);
    if (it == m_exposed.end() || !std::isfinite(value)) return false;
    it->second.value = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto it = m_exposed.find(parameter);
    if (it == m_exposed.end()) return std::nullopt;
    return it->second.value ? *it->second.value : it->second.group->m_volumeDb;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = m_exposed.find(parameter);
    if (it == m_exposed.end()) return false;
    it->second.value.reset();
    return true;
}

// When several parameters expose the same group, the first in name order that has a value wins.
float AudioMixer::VolumeOf(const AudioMixerGroup& group) const {
    for (const auto& [name, exposed] : m_exposed)
        if (exposed.group == &group && exposed.value) return *exposed.value;
    return group.m_volumeDb;
}

void AudioMixer::StartTransition(const AudioMixerSnapshot& snapshot, float seconds) {
    m_target = &snapshot;
    // Starts from the stored volumes, so a transition that interrupts another goes on from where
    // that one had got to, without a jump.
    for (size_t i = 0; i < m_groups.size(); ++i) m_from[i] = m_groups[i]->m_volumeDb;
    m_duration = std::max(0.0f, seconds);
    m_elapsed = 0;
    // Applies a transition of zero length at once, without waiting for the next frame.
    Update(0);
}

void AudioMixer::Update(float realSeconds) {
    if (!m_target) return;
    m_elapsed = std::min(m_elapsed + realSeconds, m_duration);
    float t = m_duration > 0 ? m_elapsed / m_duration : 1.0f;
    for (size_t i = 0; i < m_groups.size(); ++i) {
        auto it = m_target->m_volumes.find(m_groups[i].get());
        float to = it == m_target->m_volumes.end() ? 0.0f : it->second;
        // Blends in decibels: from -20 to 0 over 2 s, after 0.5 s t is 0.25 and the volume -15.
        m_groups[i]->m_volumeDb = m_from[i] + (to - m_from[i]) * t;
    }
}

}  // namespace eng
