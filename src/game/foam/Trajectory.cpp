/*
 * Traces the aiming arc each frame and derives from it both the drawn line and the reticule.
 * Refresh moves the reveal window, walks the arc with physics raycasts, then updates the smoothed
 * reticule and a timed history of raw targets. StartFiring and StopFiring only decide how the
 * window moves on the following refreshes. GetReticulePos reads the smoothed position, or the
 * history when asked for a moment in the past.
 */
#include "game/foam/Trajectory.h"

#include "game/foam/ArcWalk.h"
#include "game/race/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Time.h"

// Sized from the authored times once; ArcWalk drops points that do not fit, so the buffer is not
// overrun.
void Trajectory::OnCreate() { m_pointsArray.assign(size_t(m_maxTime / m_timeStep) + 1, eng::Vec3(0)); }

void Trajectory::StartFiring() {
    m_startIndex = m_endIndex = 0;
    m_firing = true;
}

void Trajectory::Refresh() {
    // A spray runs in slow motion, and the reveal is divided by its scale: the line grows in real time.
    const float slow = GameManager::GetSlowTimeScale();
    m_trajectoryRevealTimer += eng::Time::Delta() / (slow > 0 ? slow : 1) * m_trajectoryRevealSpeed;
    const int n = int(m_trajectoryRevealTimer);
    // Only whole points are revealed and the fraction is carried over: 1.6 shows one point and
    // leaves 0.6 for the next frame.
    m_trajectoryRevealTimer -= float(n);
    if (m_firing) {
        m_endIndex += n;
    } else {
        // Both ends advance by the same count, so the line keeps its length while its start leaves
        // the muzzle: 0 to 40 becomes 3 to 43 for n = 3.
        if (m_startIndex < m_endIndex) m_endIndex += n;
        m_startIndex += n;
    }

    const eng::LayerMask mask = m_trajectoryLayerMask;
    auto cast = [mask](eng::Vec3 from, eng::Vec3 to, eng::Vec3& hitPoint) {
        eng::RaycastHit hit;
        const eng::Vec3 d = to - from;
        const float length = eng::Length(d);
        // The length test comes first because a zero-length step would divide by zero in the
        // direction.
        if (length <= 0 || !eng::Physics::Raycast(from, d / length, hit, length, mask, eng::QueryTriggers::Ignore))
            return false;
        hitPoint = hit.point;
        return true;
    };
    const ArcWalk::Result r = ArcWalk::Walk(Owner().Position(), m_initialVelocity, eng::Physics::Gravity(), m_timeStep,
                                            m_maxTime, m_startIndex, m_endIndex, m_pointsArray, cast);
    m_lastHit = r.hit;
    if (r.hit && m_reticulePosition == ArcWalk::kMissTarget) {
        // Coming back from a miss, smoothing would sweep the reticule down from far above the level and lay
        // foam along the way: it lands on the surface at once instead.
        m_reticulePosition = r.target;
        m_reticuleSmoothingVel = eng::Vec3(0);
    } else if (r.hit) {
        m_reticulePosition = eng::SmoothDamp(m_reticulePosition, r.target, m_reticuleSmoothingVel,
                                             m_reticuleSmoothingTime, eng::Time::Delta());
    } else {
        // A miss is stored exactly, without smoothing, because the equality test above recognises
        // it on the next hit.
        m_reticulePosition = r.target;
    }
    // The history gets the raw target, so a lagged lookup returns an unsmoothed point.
    AddPositionToReticuleQueue(r.target);
    m_visible = r.stored;
    if (eng::LineRenderer* line = m_lineRenderer.Get())
        line->SetPositions(std::span<const eng::Vec3>(m_pointsArray.data(), size_t(r.stored)));
}

void Trajectory::AddPositionToReticuleQueue(eng::Vec3 position) {
    m_reticuleQueuePos[m_reticuleQueueIndex] = position;
    m_reticuleQueueTime[m_reticuleQueueIndex] = float(eng::Time::GameTime());
    m_reticuleQueueIndex = (m_reticuleQueueIndex + 1) % RETICULE_QUEUE_LENGTH;
    m_reticuleQueueLength = std::min(m_reticuleQueueLength + 1, RETICULE_QUEUE_LENGTH);
}

eng::Vec3 Trajectory::GetReticulePos(float secondsBack) const {
    if (secondsBack <= 0 || m_reticuleQueueLength == 0) return m_reticulePosition;
    const float before = float(eng::Time::GameTime()) - secondsBack;
    // Searches from the newest entry back for the first one old enough. At time 10.00 with 0.02
    // back, entries at 9.99 and 9.97 yield the one at 9.97. If none is old enough, the current
    // reticule is used.
    for (int k = 1; k <= m_reticuleQueueLength; ++k) {
        const int slot = (m_reticuleQueueIndex - k + RETICULE_QUEUE_LENGTH) % RETICULE_QUEUE_LENGTH;
        if (m_reticuleQueueTime[slot] < before) return m_reticuleQueuePos[slot];
    }
    return m_reticulePosition;
}
