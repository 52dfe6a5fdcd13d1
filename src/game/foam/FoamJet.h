#pragma once

#include "platform/math/Math.h"

#include <vector>

/// The visible jet's simulated droplets: a ring of points launched from the muzzle and pulled by gravity. The
/// frame's step is repeated many times so the jet reads as fast even in slow motion, and the drawn line is
/// cut at a length. Sized once; stepping allocates nothing.
class FoamJet {
public:
    static constexpr int JET_SPEED = 30;               ///< simulation passes per refresh
    static constexpr float MAX_STREAM_LENGTH = 20.0f;  ///< longest drawn line, measured along its points
    static constexpr float EMIT_INTERVAL = 0.05f;      ///< simulated seconds between emitted points

    /// A ring of `maxTime / timeStep + 1` points.
    void Init(float timeStep, float maxTime);
    void Reset();
    /// One frame of `dt` game seconds: `JET_SPEED` passes, each over the whole `dt`, emitting at most one point
    /// per pass with a launch velocity blended from the last frame's to `velocity`. Then rebuilds the line.
    void Refresh(eng::Vec3 muzzle, eng::Vec3 velocity, bool emit, float dt, eng::Vec3 gravity);

    /// The drawn line, newest (muzzle end) first.
    const std::vector<eng::Vec3>& Line() const { return m_line; }
    int LineCount() const { return m_lineCount; }
    int PointCount() const { return m_numPoints; }
    bool Initialised() const { return !m_points.empty(); }

private:
    void Emit(eng::Vec3 position, eng::Vec3 velocity);

    std::vector<eng::Vec3> m_points, m_velocities, m_line;
    int m_currentHead = 0;
    int m_numPoints = 0;
    int m_lineCount = 0;
    float m_spawnTimer = 0;
    eng::Vec3 m_lastStartVelocity{0};
    bool m_firstPoint = true;
};
