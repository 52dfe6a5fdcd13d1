/*
 * Builds keyframed tracks and samples them at a given time. The builders for positions, scales and
 * rotations all end in Add, which sorts and merges the keys, so Sample can rely on ascending,
 * distinct times and at least one key. Events are kept in time order too, and the length grows
 * with keys and events until SetLength fixes it.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace eng {

AnimationClip& AnimationClip::Add(Track track) {
    // Keys in time order; later keys at the same time win.
    std::vector<size_t> order(track.times.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The index breaks ties because std::sort is not stable, and the merge below needs the later
    // key to come last.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return track.times[a] != track.times[b] ? track.times[a] < track.times[b] : a < b;
    });
    Track sorted{track.path, track.channel, track.smooth, {}, {}};
    for (size_t i : order) {
        // Keys A, B, C at times 0, 1, 1 become A at 0 and C at 1.
        if (!sorted.times.empty() && sorted.times.back() == track.times[i]) {
            sorted.values.back() = track.values[i];
            continue;
        }
        sorted.times.push_back(track.times[i]);
        sorted.values.push_back(track.values[i]);
    }
    // A track without keys is dropped, as Sample reads the first key unchecked.
    if (sorted.times.empty()) return *this;
    if (!m_lengthSet) m_length = std::max(m_length, sorted.times.back());
    m_tracks.push_back(std::move(sorted));
    return *this;
}

AnimationClip& AnimationClip::AddVectors(std::string path, Channel channel, const std::vector<Vec3Key>& keys,
                                         bool smooth) {
    Track t{std::move(path), channel, smooth, {}, {}};
    for (auto& k : keys) {
        t.times.push_back(k.time);
        t.values.emplace_back(k.value, 0);
    }
    return Add(std::move(t));
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Vec3Key> keys, bool smooth) {
    return AddVectors(std::move(path), Channel::Position, keys, smooth);
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Vec3Key> keys, bool smooth) {
    return AddVectors(std::move(path), Channel::Scale, keys, smooth);
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<QuatKey> keys, bool smooth) {
    Track t{std::move(path), Channel::Rotation, smooth, {}, {}};
    // Sorted here already, because the sign choice below compares each key with its neighbour in
    // time.
    std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    Vec4 previous(0);
    for (auto& k : keys) {
        Quat q = glm::normalize(k.value);
        // Both v and -v stand for the same rotation, so the sign may be flipped freely.
        Vec4 v(q.x, q.y, q.z, q.w);
        // Neighbouring keys on the same side of the sphere, so that blending takes the short way.
        if (!t.values.empty() && glm::dot(v, previous) < 0) v = -v;
        t.times.push_back(k.time);
        t.values.push_back(v);
        previous = v;
    }
    return Add(std::move(t));
}

AnimationClip& AnimationClip::Euler(std::string path, std::vector<Vec3Key> degrees, bool smooth) {
    std::vector<QuatKey> keys;
    for (auto& k : degrees) keys.push_back({k.time, QuatFromEuler(k.value)});
    return Rotation(std::move(path), std::move(keys), smooth);
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string text, float number) {
    AnimationEvent e{time, std::move(name), std::move(text), number};
    // An event goes behind those already at the same time, so they keep the order in which they
    // were added.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(it, std::move(e));
    if (!m_lengthSet) m_length = std::max(m_length, time);
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    m_length = std::max(seconds, 0.0f);
    // From here on, keys and events no longer stretch the length.
    m_lengthSet = true;
    return *this;
}

Vec4 AnimationClip::Sample(const Track& track, float time) {
    const auto& t = track.times;
    const auto& v = track.values;
    size_t n = t.size();
    // The two early returns hold the end values and guarantee that key i + 1 exists below.
    if (n == 1 || time <= t.front()) return v.front();
    if (time >= t.back()) return v.back();
    // With times 0, 1, 3 and time 2, i is 1 and s is (2 - 1) / 2 = 0.5.
    size_t i = size_t(std::upper_bound(t.begin(), t.end(), time) - t.begin()) - 1;
    float dt = t[i + 1] - t[i];
    float s = dt > 0 ? (time - t[i]) / dt : 1;
    Vec4 result;
    if (!track.smooth) {
        result = v[i] + (v[i + 1] - v[i]) * s;
    } else {
        // Cubic Hermite with each key's tangent the slope between its neighbours (the ends: their segment).
        auto tangent = [&](size_t k) {
            size_t a = k == 0 ? 0 : k - 1, b = k + 1 < n ? k + 1 : k;
            float span = t[b] - t[a];
            return span > 0 ? (v[b] - v[a]) / span : Vec4(0);
        };
        float s2 = s * s, s3 = s2 * s;
        // Tangents are per second, so dt scales them to the segment. At s = 0 the sum is v[i], at
        // s = 1 it is v[i + 1].
        result = (2 * s3 - 3 * s2 + 1) * v[i] + (s3 - 2 * s2 + s) * dt * tangent(i) + (-2 * s3 + 3 * s2) * v[i + 1] +
                 (s3 - s2) * dt * tangent(i + 1);
    }
    if (track.channel == Channel::Rotation) {
        // Blending components changes the length, so a rotation is brought back to unit length; a
        // result near zero has no direction and falls back to the earlier key.
        float len = glm::length(result);
        result = len > 1e-8f ? result / len : v[i];
    }
    return result;
}

}  // namespace eng
