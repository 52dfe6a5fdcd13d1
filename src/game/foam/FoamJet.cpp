/*
 * Simulates the jet as a ring of moving points and turns it into a polyline for drawing. Init
 * sizes the three buffers together and must run first, since Refresh returns at once while they
 * are empty. Each Refresh emits and moves the points pass by pass, then rebuilds the line from the
 * newest point back.
 */
#include "game/foam/FoamJet.h"

#include <algorithm>

void FoamJet::Init(float timeStep, float maxTime) {
    const size_t size = size_t(maxTime / timeStep) + 1;
    m_points.assign(size, eng::Vec3(0));
    m_velocities.assign(size, eng::Vec3(0));
    m_line.assign(size, eng::Vec3(0));
    m_currentHead = 0;
    m_spawnTimer = 0;
    Reset();
}

void FoamJet::Reset() {
    m_currentHead = 0;
    m_numPoints = 0;
    m_firstPoint = true;
    m_lastStartVelocity = eng::Vec3(0);
    m_lineCount = 0;
}

void FoamJet::Emit(eng::Vec3 position, eng::Vec3 velocity) {
    m_points[m_currentHead] = position;
    m_velocities[m_currentHead] = velocity;
    m_currentHead = (m_currentHead + 1) % int(m_points.size());
    m_numPoints = std::min(m_numPoints + 1, int(m_points.size()));
}

void FoamJet::Refresh(eng::Vec3 muzzle, eng::Vec3 velocity, bool emit, float dt, eng::Vec3 gravity) {
    if (!Initialised()) return;
    if (m_firstPoint) {
        m_lastStartVelocity = velocity;
        m_firstPoint = false;
    }
    for (int i = 0; i < JET_SPEED; ++i) {
        if (emit) {
            m_spawnTimer += dt;
            if (m_spawnTimer >= EMIT_INTERVAL) {
                // A dt of 1/60 gives 30 passes worth 0.5 simulated seconds, so about 10 points
                // leave per refresh. The remainder stays in the timer, which keeps the spacing
                // even across frames.
                const float blend = eng::Clamp01(float(i) / JET_SPEED);
                Emit(muzzle, m_lastStartVelocity + (velocity - m_lastStartVelocity) * blend);
                m_spawnTimer -= EMIT_INTERVAL;
            }
        }
        // The ring fills from slot 0, so the first m_numPoints slots are the ones in use.
        for (int k = 0; k < m_numPoints; ++k) {
            m_points[k] += m_velocities[k] * dt;
            m_velocities[k] += gravity * dt;
        }
    }
    // Walk back from the newest point so the line starts at the muzzle; stop once it is long enough.
    m_lineCount = 0;
    float length = 0;
    const int size = int(m_points.size());
    for (int n = 0; n < m_numPoints; ++n) {
        // In C++ the remainder of a negative number is negative, hence the second wrap: with head
        // 0, n 0 and size 100, -1 becomes slot 99.
        const int slot = ((m_currentHead - 1 - n) % size + size) % size;
        m_line[m_lineCount] = m_points[slot];
        if (m_lineCount > 0) length += eng::Length(m_line[m_lineCount] - m_line[m_lineCount - 1]);
        ++m_lineCount;
        if (length >= MAX_STREAM_LENGTH) break;
    }
    m_lastStartVelocity = velocity;
}
