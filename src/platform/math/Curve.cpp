/*
 * Evaluates curves made of time-sorted keys. The constructors sort and AddKey inserts in place,
 * because the binary searches here need that order. Evaluate first folds the time into the keyed
 * range with WrapTime, then finds the two keys around it and blends them.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

Curve::Curve(std::initializer_list<Keyframe> keys) : m_keys(keys) { SortKeys(); }
Curve::Curve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) { SortKeys(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no finite slope, so they get 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve{{t0, v0, 0, 0}, {t1, v1, 0, 0}}; }

Curve Curve::Constant(float value) { return Curve{{0, value, 0, 0}}; }

Curve Curve::Smooth(std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    std::sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
    auto slope = [&](size_t a, size_t b) {
        float dt = p[b].first - p[a].first;
        return dt != 0 ? (p[b].second - p[a].second) / dt : 0.0f;
    };
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < p.size(); ++i) {
        float tangent = 0;
        // The indices are held at the ends. With three points the middle key takes the slope from
        // 0 to 2, the first from 0 to 1 and the last from 1 to 2.
        if (p.size() > 1) tangent = slope(i == 0 ? 0 : i - 1, i + 1 < p.size() ? i + 1 : i);
        keys.push_back({p[i].first, p[i].second, tangent, tangent});
    }
    return Curve(std::move(keys));
}

void Curve::SortKeys() {
    std::sort(m_keys.begin(), m_keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void Curve::AddKey(Keyframe key) {
    auto it =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time)
        *it = key;
    else
        m_keys.insert(it, key);
}

float Curve::WrapTime(float time) const {
    float start = StartTime(), end = EndTime(), length = end - start;
    if (length <= 0) return start;
    // The end times themselves count as inside, so a looping curve still gives its last value
    // exactly at the last key.
    WrapMode mode = time < start ? m_preWrap : time > end ? m_postWrap : WrapMode::Clamp;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, start, end);
        case WrapMode::Loop: {
            float t = std::fmod(time - start, length);
            // fmod keeps the sign of its input. With keys from 1 to 3, time 0 gives -1, then 1
            // after the correction, and so time 2.
            if (t < 0) t += length;
            return start + t;
        }
        case WrapMode::PingPong: {
            // One period is there and back. With keys from 0 to 2, time 3 is past the turn and
            // becomes 4 - 3 = 1.
            float t = std::fmod(time - start, 2 * length);
            if (t < 0) t += 2 * length;
            return start + (t <= length ? t : 2 * length - t);
        }
    }
    return time;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // Infinity and NaN must not reach fmod or the search. Positive infinity gives the last value;
    // negative infinity and NaN give the first.
    if (m_keys.size() == 1 || !std::isfinite(time)) {
        if (m_keys.size() == 1) return m_keys[0].value;
        return time > 0 ? m_keys.back().value : m_keys.front().value;
    }
    float t = WrapTime(time);
    // Finds the first key strictly later than t, so a time exactly on a key starts the segment
    // that leaves it.
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent makes a step, held until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    // Hermite weights: at s = 0 only h00 is 1 and at s = 1 only h01 is, so the curve meets both
    // keys. Tangents are slopes per unit of time, hence their scaling by dt.
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
