#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioMixer;

/// A bus of the mixer that sources play into; its volume multiplies those of the groups above it.
class AudioMixerGroup {
public:
    const std::string& Name() const { return m_name; }
    AudioMixerGroup* Parent() const { return m_parent; }
    AudioMixer& Mixer() const { return *m_mixer; }
    /// The group's volume now, in decibels (0 is unchanged, -80 is silent).
    float VolumeDb() const;
    /// The linear gain of this group and every group above it.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : m_mixer(&mixer), m_name(std::move(name)), m_parent(parent) {}
    AudioMixer* m_mixer;
    std::string m_name;
    AudioMixerGroup* m_parent;
    float m_volumeDb = 0;  // as the snapshots leave it
};

/// A stored mix: the volume of each group it names, and values of exposed parameters.
class AudioMixerSnapshot {
public:
    const std::string& Name() const { return m_name; }
    AudioMixer& Mixer() const { return *m_mixer; }
    /// Moves the mixer to this snapshot over `seconds` of real time (0: at once).
    void TransitionTo(float seconds) const;

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : m_mixer(&mixer), m_name(std::move(name)) {}
    AudioMixer* m_mixer;
    std::string m_name;
    std::map<const AudioMixerGroup*, float> m_volumes;  // decibels
};

/// The game's mixer: groups in a tree (the first is the master), snapshots that set their volumes, and
/// exposed parameters that override a group's volume by name. Content builds it; the audio system moves its
/// transitions on each frame.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float SILENT_DB = -80;

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return m_name; }
    /// Adds a group under `parent` (under the master when null; the first group added is the master).
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    /// Adds a snapshot that sets the listed groups' volumes in decibels; groups it does not list keep 0 dB.
    AudioMixerSnapshot& AddSnapshot(std::string name, std::vector<std::pair<AudioMixerGroup*, float>> volumes);
    /// Makes a group's volume settable by name through SetFloat.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);

    /// Groups whose path ("Master/Music") contains `text`, in the order they were added; "" gives all.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view text) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    /// Sets an exposed parameter (decibels), which then wins over the snapshots; false for an unknown name.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Hands an exposed parameter back to the snapshots.
    bool ClearFloat(std::string_view parameter);

    /// Advances a running transition by real seconds. The audio system calls this each frame.
    void Update(float realSeconds);
    /// The snapshot last transitioned to, or null.
    const AudioMixerSnapshot* CurrentSnapshot() const { return m_target; }

private:
    friend class AudioMixerSnapshot;
    friend class AudioMixerGroup;
    void StartTransition(const AudioMixerSnapshot& snapshot, float seconds);
    std::string PathOf(const AudioMixerGroup& group) const;
    float VolumeOf(const AudioMixerGroup& group) const;

    std::string m_name;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_snapshots;
    struct Exposed {
        AudioMixerGroup* group;
        std::optional<float> value;
    };
    std::map<std::string, Exposed, std::less<>> m_exposed;
    // The running transition: every group's volume from where it was to the target snapshot's.
    const AudioMixerSnapshot* m_target = nullptr;
    std::vector<float> m_from;
    float m_duration = 0, m_elapsed = 0;
};

}  // namespace eng
