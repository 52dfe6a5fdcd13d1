#pragma once

#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace eng {

/// A named moment in a clip; the animator hands it to the listeners on its object when playback passes it.
struct AnimationEvent {
    float time = 0;  ///< seconds into the clip
    std::string name;
    std::string text;
    float number = 0;
};

/// A keyframed motion of a bone hierarchy: local positions, rotations and scales of bones named by their
/// path below the animated object ("" is the object itself), with events. Keys are joined smoothly
/// (Catmull-Rom) unless a track asks for straight lines. Clips are built in code, once, and shared.
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        std::string path;
        Channel channel = Channel::Position;
        bool smooth = true;
        std::vector<float> times;  ///< seconds, ascending
        std::vector<Vec4> values;  ///< xyz for positions and scales; xyzw for rotations
    };

    struct Vec3Key {
        float time;
        Vec3 value;
    };
    struct QuatKey {
        float time;
        Quat value;
    };

    explicit AnimationClip(std::string name = {}, bool loop = false) : m_name(std::move(name)), m_loop(loop) {}

    AnimationClip& Position(std::string path, std::vector<Vec3Key> keys, bool smooth = true);
    AnimationClip& Rotation(std::string path, std::vector<QuatKey> keys, bool smooth = true);
    /// Rotation keys as Euler angles in degrees (z, then x, then y).
    AnimationClip& Euler(std::string path, std::vector<Vec3Key> degrees, bool smooth = true);
    AnimationClip& Scale(std::string path, std::vector<Vec3Key> keys, bool smooth = true);
    AnimationClip& Event(float time, std::string name, std::string text = {}, float number = 0);
    /// Overrides the length, which is otherwise the time of the last key or event.
    AnimationClip& SetLength(float seconds);

    const std::string& Name() const { return m_name; }
    bool Loops() const { return m_loop; }
    float Length() const { return m_length; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    /// The track's value at a time in seconds (held before the first key and after the last).
    static Vec4 Sample(const Track& track, float time);

private:
    AnimationClip& Add(Track track);
    AnimationClip& AddVectors(std::string path, Channel channel, const std::vector<Vec3Key>& keys, bool smooth);

    std::string m_name;
    bool m_loop = false;
    bool m_lengthSet = false;
    float m_length = 0;
    std::vector<Track> m_tracks;
    std::vector<AnimationEvent> m_events;
};

}  // namespace eng
