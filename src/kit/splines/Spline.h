#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace kit {

/// A chain of cubic Bezier segments: anchors at points 0, 3, 6 ... with two handles between neighbours, a
/// tangent mode per anchor, optional looping and an optional evaluation by arc length. Points are stored
/// relative to the spline's object; with m_isInWorldSpace they are given and returned in world space.
class Spline : public eng::Component {
public:
    enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

    // Authored.
    std::vector<eng::Vec3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_distributedEvaluation = false;  ///< evaluate by arc length
    bool m_isInWorldSpace = false;

    /// The point at t (0 to 1 over the whole chain).
    eng::Vec3 GetPoint(float t) const;
    eng::Vec3 GetVelocity(float t) const;
    eng::Vec3 GetControlPoint(int index) const { return m_points.at(size_t(index)); }
    void SetControlPoint(int index, eng::Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(size_t((index + 1) / 3)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    /// Splits the segment before anchor k with a new anchor at its middle.
    void AddPointAtIndex(int anchor);
    void Reset();
    void InitSpline() {
        if (m_points.empty()) Reset();
    }
    /// Each segment's share of the whole length, for evaluation by arc length.
    void CalculateDistribution();
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    eng::Vec3 FindClosestPoint(eng::Vec3 worldPos, float& normalizedT, float accuracy) const;
    static float AccuracyToStepSize(float accuracy);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    int ControlPointCount() const { return int(m_points.size()); }
    int CurveCount() const { return (int(m_points.size()) - 1) / 3; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    const std::vector<float>& SegmentDistribution() const { return m_segmentDistribution; }

    static eng::Vec3 GetPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, float t);
    static eng::Vec3 GetPoint(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t);
    static eng::Vec3 GetFirstDerivative(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, float t);
    static eng::Vec3 GetFirstDerivative(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t);

protected:
    void OnCreate() override;

private:
    /// The segment's first point index and the fraction within it, of a plain parameter.
    bool Segment(float u, int& first, float& fraction) const;
    float ArcLengthParameter(float t) const;
    eng::Vec3 LocalPoint(float t) const;
    void SetLocalControlPoint(int index, eng::Vec3 point);

    bool m_loop = false;
    std::vector<float> m_segmentDistribution;
};

}  // namespace kit
