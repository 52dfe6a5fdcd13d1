/*
 * Evaluates and edits a chain of cubic Bezier segments whose neighbours share an anchor. A lookup
 * takes a parameter over the whole chain, optionally remaps it by arc length, and has Segment pick
 * the four points for the Bezier formula. An edit moves a point and then lets EnforceMode rework
 * the opposite handle. The arc-length shares are computed from the points as they stand, so
 * CalculateDistribution has to run again after an edit for them to match.
 */
#include "kit/splines/Spline.h"

#include <algorithm>

namespace kit {

using eng::Vec3;

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = eng::Clamp01(t);
    float o = 1 - t;
    return o * o * p0 + 2 * o * t * p1 + t * t * p2;
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = eng::Clamp01(t);
    float o = 1 - t;
    return o * o * o * p0 + 3 * o * o * t * p1 + 3 * o * t * t * p2 + t * t * t * p3;
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = eng::Clamp01(t);
    float o = 1 - t;
    return 3 * o * o * (p1 - p0) + 6 * o * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

void Spline::OnCreate() {
    InitSpline();
    CalculateDistribution();
}

// Scales u by the number of segments: the whole part picks the segment, the rest is the fraction.
// Seven points make two segments, so u = 0.75 becomes 1.5, giving first = 3 and fraction = 0.5.
// With fewer than four points it returns false and leaves the outputs alone.
bool Spline::Segment(float u, int& first, float& fraction) const {
    const int n = CurveCount();
    if (n < 1) return false;
    if (u >= 1) {
        first = int(m_points.size()) - 4;
        fraction = 1;
        return true;
    }
    u = eng::Clamp01(u) * float(n);
    int i = std::min(int(u), n - 1);
    fraction = u - float(i);
    first = i * 3;
    return true;
}

// The arc-length mapping: the segment whose cumulative share first reaches t, and the place within it. A
// t past every share lands on the last segment's end; a segment of no length is passed at its end.
float Spline::ArcLengthParameter(float t) const {
    // With shares 0.25 and 0.75, t = 0.5 falls in the second segment: within is 0.25 / 0.75 =
    // 0.333 and the result 1.333 / 2 = 0.667. If the table does not fit the current number of
    // segments, t passes through unmapped.
    const int n = CurveCount();
    if (n < 1 || m_segmentDistribution.size() != size_t(n)) return t;
    float before = 0;
    for (int k = 0; k < n; ++k) {
        float share = m_segmentDistribution[size_t(k)];
        if (before + share >= t || k == n - 1) {
            if (!(share > 0)) return float(k + 1) / float(n);
            float within = std::min((t - before) / share, 1.0f);
            return (float(k) + within) / float(n);
        }
        before += share;
    }
    return 1;
}

Vec3 Spline::LocalPoint(float t) const {
    int first = 0;
    float fraction = 0;
    if (!Segment(t, first, fraction)) return m_points.empty() ? Vec3(0) : m_points.front();
    auto p = [&](int i) { return m_points[size_t(first + i)]; };
    return GetPoint(p(0), p(1), p(2), p(3), fraction);
}

Vec3 Spline::GetPoint(float t) const {
    float u = (t < 1 && m_distributedEvaluation) ? ArcLengthParameter(t) : t;
    Vec3 local = LocalPoint(u);
    return m_isInWorldSpace ? Owner().TransformPoint(local) : local;
}

Vec3 Spline::GetVelocity(float t) const {
    int first = 0;
    float fraction = 0;
    if (!Segment(t, first, fraction)) return Vec3(0);
    auto p = [&](int i) { return m_points[size_t(first + i)]; };
    return GetFirstDerivative(p(0), p(1), p(2), p(3), fraction) - Owner().LocalPosition();
}

float Spline::AccuracyToStepSize(float accuracy) {
    if (accuracy <= 0) return 0.2f;
    return std::clamp(1.0f / accuracy, 0.001f, 0.2f);
}

// Sums straight chords between samples, with the ends accepted in either order. The step is a
// share of the range, so accuracy 100 gives about 100 chords however short the range is. Sampling
// through LocalPoint keeps the arc-length mapping out of the lengths that define it, and leaves
// the result in local units.
float Spline::GetLengthApproximately(float s, float e, float accuracy) const {
    float from = std::max(std::min(s, e), 0.0f);
    float to = std::min(std::max(s, e), 1.0f);
    float step = (to - from) * AccuracyToStepSize(accuracy);
    if (!(step > 0)) return 0;
    float length = 0;
    Vec3 last = LocalPoint(from);
    for (float u = from + step; u < to; u += step) {
        Vec3 p = LocalPoint(u);
        length += glm::distance(last, p);
        last = p;
    }
    return length + glm::distance(last, LocalPoint(to));
}

void Spline::CalculateDistribution() {
    const int n = CurveCount();
    m_segmentDistribution.assign(size_t(std::max(n, 0)), n > 0 ? 1.0f / float(n) : 0.0f);
    float total = GetLengthApproximately(0, 1, 100);
    if (!(total > 0)) return;  // a spline of no length keeps equal shares
    // Each segment is measured with finer chords than the total was, so the shares need not add up
    // to exactly 1.
    for (int k = 0; k < n; ++k)
        m_segmentDistribution[size_t(k)] =
            GetLengthApproximately(float(k) / float(n), float(k + 1) / float(n), 100) / total;
}

Vec3 Spline::FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const {
    normalizedT = -1;
    Vec3 best(0);
    float bestDistance = 0;
    // The result is the nearest sample, not a refined minimum, so the step bounds its precision.
    const float step = AccuracyToStepSize(accuracy);
    for (float u = 0; u < 1; u += step) {
        Vec3 p = GetPoint(u);
        float d = glm::dot(p - worldPos, p - worldPos);
        if (normalizedT < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
            normalizedT = u;
        }
    }
    return best;
}

void Spline::SetControlPoint(int index, Vec3 point) {
    if (m_isInWorldSpace) point = Owner().InverseTransformPoint(point);
    SetLocalControlPoint(index, point);
}

void Spline::SetLocalControlPoint(int index, Vec3 point) {
    const int count = int(m_points.size());
    if (index < 0 || index >= count) return;
    auto at = [&](int i) -> Vec3& { return m_points[size_t(i)]; };
    // An anchor carries its handles along by the same delta. In a loop the first and last points
    // are one anchor stored twice: with seven points, moving point 0 also shifts points 1 and 5
    // and is copied to point 6.
    if (index % 3 == 0) {
        Vec3 delta = point - at(index);
        if (m_loop && count >= 4) {
            if (index == 0) {
                at(1) += delta;
                at(count - 2) += delta;
                at(count - 1) = point;
            } else if (index == count - 1) {
                at(0) = point;
                at(1) += delta;
                at(index - 1) += delta;
            } else {
                at(index - 1) += delta;
                at(index + 1) += delta;
            }
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index + 1 < count) at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

void Spline::EnforceMode(int index) {
    const int count = int(m_points.size());
    const int modeIndex = (index + 1) / 3;
    if (modeIndex < 0 || size_t(modeIndex) >= m_modes.size() || count < 4) return;
    BezierControlPointMode mode = m_modes[size_t(modeIndex)];
    if (mode == BezierControlPointMode::Free) return;
    if (!m_loop && (modeIndex == 0 || size_t(modeIndex) == m_modes.size() - 1)) return;

    const int middle = modeIndex * 3;
    int fixed, enforced;
    // The handle on the edited side stays and the other is recomputed; for the anchor itself, the
    // handle before it stays.
    if (index <= middle) {
        fixed = middle - 1;
        enforced = middle + 1;
    } else {
        fixed = middle + 1;
        enforced = middle - 1;
    }
    // Across the seam of a loop, the handle before point 0 is the second to last point and the one
    // after the last point is point 1.
    auto wrap = [&](int i) { return i < 0 ? count - 2 : i >= count ? 1 : i; };
    fixed = wrap(fixed);
    enforced = wrap(enforced);

    Vec3 centre = m_points[size_t(middle)];
    Vec3 tangent = centre - m_points[size_t(fixed)];
    // With the centre at the origin, the fixed handle at x = -2 and the enforced one at distance
    // 1, Mirrored puts the latter at x = 2, while Aligned keeps its distance and puts it at x = 1.
    if (mode == BezierControlPointMode::Aligned) {
        float length = glm::length(tangent);
        tangent = length <= 1e-5f ? Vec3(0) : tangent / length * glm::distance(centre, m_points[size_t(enforced)]);
    }
    m_points[size_t(enforced)] = centre + tangent;
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    if (modeIndex < 0 || size_t(modeIndex) >= m_modes.size()) return;
    m_modes[size_t(modeIndex)] = mode;
    if (m_loop) {
        if (modeIndex == 0)
            m_modes.back() = mode;
        else if (size_t(modeIndex) == m_modes.size() - 1)
            m_modes.front() = mode;
    }
    EnforceMode(index);
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop && !m_points.empty() && !m_modes.empty()) {
        m_modes.back() = m_modes.front();
        // The delta is zero, so no handle is shifted; the call copies the first point onto the
        // last and enforces the mode across the seam.
        SetLocalControlPoint(0, m_points[0]);
    }
}

void Spline::AddPointAtIndex(int anchor) {
    const int a = anchor * 3;
    if (anchor <= 0 || a >= int(m_points.size())) return;
    Vec3 c = (m_points[size_t(a)] + m_points[size_t(a - 3)]) * 0.5f;
    // Inserting one place before the anchor leaves both old handles with their own anchors: for
    // anchor 1 of four points, the new ones take indices 2 to 4 and the old points 2 and 3 become
    // 5 and 6.
    m_points.insert(m_points.begin() + (a - 1), {c - Vec3(1, 0, 0), c, c + Vec3(1, 0, 0)});
    m_modes.push_back(m_modes.empty() ? BezierControlPointMode::Free : m_modes.back());
    EnforceMode(int(m_points.size()) - 4);
    if (m_loop) {
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
}

void Spline::Reset() {
    m_points = {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

}  // namespace kit
