#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"

#include <functional>
#include <vector>

namespace kit {

class FlockAgent;

/// Leader-following flock steering on the ground plane: the leader, the registered agents and the weights
/// of the three terms each agent steers by; it also answers nearest-agent queries. Distances are measured on
/// x and z only.
class FlockManager : public core::MonoSingleton<FlockManager> {
public:
    using CanAgentDoSomething = std::function<bool(const FlockAgent&)>;

    // Authored.
    float m_repulsiveRange = 1.5f;  ///< agents within 10 x this repel
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;

    void RegisterLeader(eng::Rigidbody& leader) { m_leader = leader; }
    eng::Rigidbody* GetLeader() const { return m_leader.Get(); }
    eng::Vec3 GetLeaderVelocity() const;
    /// Gives the agent its id and adds it; returns the flock's size.
    int RegisterFlockAgent(FlockAgent& agent);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const;
    float MaxVelocity() const { return m_maxVelocity; }
    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }
    eng::Vec3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;
    FlockAgent* GetClosestAgent(const FlockAgent& fromTarget) const;
    /// The nearest agent the predicate accepts whose squared distance is below `radius`.
    FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent, const CanAgentDoSomething& canDoDelegate,
                                                  float radius) const;
    /// The registered agents that still exist; agents destroyed meanwhile are dropped.
    std::vector<FlockAgent*> Agents() const;

protected:
    void Init() override {}

private:
    eng::Ref<eng::Rigidbody> m_leader;
    std::vector<eng::Ref<FlockAgent>> m_flockAgentPawns;
};

/// One agent: each frame it sets its body's velocity from the leader's velocity, an attraction to the leader
/// that grows with distance and a repulsion from near agents.
class FlockAgent : public eng::Component {
public:
    enum class FollowMode : int32_t { NORMAL = 0, DONT_MOVE_TOWARDS_LEADER = 1 };

    void SetId(int id) { m_idNumber = id; }
    int Id() const { return m_idNumber; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode mode) { m_followMode = mode; }
    eng::Vec3 CalculateFlockVelocity() const;
    eng::Vec3 LastKnownVelocity() const { return m_lastKnownVelocity; }
    float PersonalSpaceWeighting() const { return m_personalSpaceWeighting; }
    eng::Vec3 Position() const { return Owner().Position(); }

protected:
    void OnCreate() override { m_rigidbody = Owner().Get<eng::Rigidbody>(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float m_personalSpaceWeighting = 1;
    bool m_canMove = true;
    eng::Vec3 m_lastKnownVelocity{0};
    int m_idNumber = 0;
    eng::Ref<eng::Rigidbody> m_rigidbody;
    FollowMode m_followMode = FollowMode::NORMAL;
};

}  // namespace kit
