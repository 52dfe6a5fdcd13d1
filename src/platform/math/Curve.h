#pragma once

#include <initializer_list>
#include <vector>

namespace eng {

/// One key of a Curve: a value at a time, with the slopes (value per unit of time) that leave and reach it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving from the previous key
    float outTangent = 0;  ///< slope leaving towards the next key
};

/// How a curve continues outside the times of its first and last keys.
enum class WrapMode {
    Clamp,     ///< holds the end values
    Loop,      ///< repeats from the first key
    PingPong,  ///< runs back and forth
};

/// A value over time, authored as keys joined by cubic Hermite segments: sizes that swell and sag, easing
/// of tweens, falloffs. An empty curve is 0 everywhere; a single key is constant.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Starts and ends at rest: zero tangents at both ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);
    /// Keys through the given (time, value) points with smooth tangents (each the slope between its
    /// neighbours; the ends take the slope of their one segment).
    static Curve Smooth(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float time) const;

    /// Adds a key in time order; a key at the same time as an existing one replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    float StartTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    WrapMode m_preWrap = WrapMode::Clamp;
    WrapMode m_postWrap = WrapMode::Clamp;

private:
    void SortKeys();
    float WrapTime(float time) const;

    std::vector<Keyframe> m_keys;
};

}  // namespace eng
