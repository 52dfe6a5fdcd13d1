#pragma once

#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace eng {
class LineRenderer;
}

/// The aiming arc: a ballistic curve from the muzzle, drawn while spraying, whose first meeting with geometry
/// is the reticule where the gun places foam. The drawn line grows from the muzzle as a spray starts and
/// retracts when it ends. Its buffers are made once.
class Trajectory : public eng::Component {
public:
    static constexpr int RETICULE_QUEUE_LENGTH = 100;

    // Authored.
    eng::Ref<eng::LineRenderer> m_lineRenderer;
    float m_timeStep = 0.05f;              ///< seconds of flight between arc points
    float m_maxTime = 5;                   ///< longest flight considered
    float m_trajectoryRevealSpeed = 50;    ///< points revealed per real second
    float m_reticuleSmoothingTime = 0.2f;  ///< seconds
    eng::LayerMask m_trajectoryLayerMask;

    void StartFiring();
    void StopFiring() { m_firing = false; }
    void Refresh();
    eng::Vec3 GetReticulePos(float secondsBack = 0) const;
    void SetInitialVelocity(eng::Vec3 v) { m_initialVelocity = v; }
    eng::Vec3 GetInitialVelocity() const { return m_initialVelocity; }
    void AddPositionToReticuleQueue(eng::Vec3 position);
    int VisiblePoints() const { return m_visible; }
    bool LastHit() const { return m_lastHit; }

protected:
    void OnCreate() override;

private:
    std::vector<eng::Vec3> m_pointsArray;
    eng::Vec3 m_initialVelocity{0};
    int m_startIndex = 0, m_endIndex = 0;
    bool m_firing = false;
    float m_trajectoryRevealTimer = 0;
    eng::Vec3 m_reticulePosition{0};
    eng::Vec3 m_reticuleSmoothingVel{0};
    std::array<eng::Vec3, RETICULE_QUEUE_LENGTH> m_reticuleQueuePos{};
    std::array<float, RETICULE_QUEUE_LENGTH> m_reticuleQueueTime{};
    int m_reticuleQueueIndex = 0;
    int m_reticuleQueueLength = 0;
    int m_visible = 0;
    bool m_lastHit = false;
};
