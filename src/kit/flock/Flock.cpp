/*
 * Steers each agent by a weighted sum of the leader's velocity, a pull towards the leader and a
 * push from neighbours. OnFrame takes that sum from CalculateFlockVelocity, caps it at the
 * manager's maximum and writes it to the rigidbody. Each moving agent scans the whole registered
 * list, so the work per frame grows with the square of the flock.
 */
#include "kit/flock/Flock.h"

#include "kit/utils/MathHelper.h"
#include "platform/math/Random.h"

#include <limits>

namespace kit {

using eng::Vec3;

namespace {
Vec3 Ground(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

Vec3 FlockManager::GetLeaderVelocity() const {
    eng::Rigidbody* leader = m_leader.Get();
    return leader ? leader->Velocity() : Vec3(0);
}

int FlockManager::RegisterFlockAgent(FlockAgent& agent) {
    agent.SetId(int(agent.Owner().Id().index));
    m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

std::vector<FlockAgent*> FlockManager::Agents() const {
    std::vector<FlockAgent*> out;
    // References that no longer resolve are left out of the result but stay in the stored list, so
    // SizeOfFlock still counts them.
    for (const auto& ref : m_flockAgentPawns)
        if (FlockAgent* a = ref.Get()) out.push_back(a);
    return out;
}

int FlockManager::SizeOfFlock() const { return int(m_flockAgentPawns.size()); }

Vec3 FlockManager::CumulativeRepulsiveForce(const FlockAgent& from) const {
    Vec3 total(0);
    for (FlockAgent* other : Agents()) {
        if (other == &from) continue;
        Vec3 p = Ground(other->Position() - from.Position());
        float sq = glm::dot(p, p);
        if (sq >= 100 * m_repulsiveRange * m_repulsiveRange) continue;
        float distance = std::sqrt(sq);
        if (distance <= 1e-5f) continue;  // on the same spot: no direction to push in
        // p points at the neighbour, so subtracting pushes away from it. At a range of 1.5 a
        // neighbour 3 units off adds 0.5, one 10 units off 0.15.
        total -= p / distance * RepulsiveForce(distance);
    }
    return total;
}

FlockAgent* FlockManager::GetClosestAgent(const FlockAgent& from) const {
    return GetClosestAgentThatCanDoSomething(from, nullptr, std::numeric_limits<float>::infinity());
}

FlockAgent* FlockManager::GetClosestAgentThatCanDoSomething(const FlockAgent& from,
                                                            const CanAgentDoSomething& canDoDelegate,
                                                            float radius) const {
    FlockAgent* best = nullptr;
    // Held against squared distances, so a radius of 25 reaches agents less than 5 units away. The
    // strict comparison lets the earlier registered agent win a tie.
    float bestSq = radius;
    for (FlockAgent* other : Agents()) {
        if (other == &from || (canDoDelegate && !canDoDelegate(*other))) continue;
        Vec3 p = Ground(other->Position() - from.Position());
        float sq = glm::dot(p, p);
        if (sq < bestSq) {
            best = other;
            bestSq = sq;
        }
    }
    return best;
}

void FlockAgent::OnFirstFrame() { m_personalSpaceWeighting = 0.8f + 0.45f * eng::Random::Shared().Value(); }

Vec3 FlockAgent::CalculateFlockVelocity() const {
    FlockManager* m = FlockManager::Instance();
    if (!m) return Vec3(0);
    Vec3 leaderVelocity = m->GetLeaderVelocity();
    Vec3 repulsion = m->CumulativeRepulsiveForce(*this);
    float wr = m->m_repulsionWeighting, wv = m->m_velocityMatchWeighting, wa = m->m_attractionWeighting;
    Vec3 attraction(0);
    if (m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER) {
        // This mode leaves the attraction at zero and keeps a twentieth of the repulsion, but
        // still matches the leader's velocity.
        wr *= 0.05f;
    } else if (eng::Rigidbody* leader = m->GetLeader()) {
        Vec3 d = Ground(leader->Position() - Position());
        float distance = glm::length(d);
        float span = m->m_maxAttractionRange - m->m_minAttractionRange;
        // The pull ramps from 0 to 1 between the two ranges: with 2 and 8, a leader 5 units away
        // gives 3 / 6 = 0.5. Without a positive span there is no ramp, and the pull is full at any
        // distance above zero.
        float k = span > 0 ? eng::Clamp01((distance - m->m_minAttractionRange) / span) : (distance > 0 ? 1.0f : 0.0f);
        if (distance > 1e-5f) attraction = d / distance * k;
    }
    return wv * leaderVelocity + wa * attraction + wr * m_personalSpaceWeighting * repulsion;
}

void FlockAgent::OnFrame() {
    eng::Rigidbody* body = m_rigidbody.Get();
    Vec3 velocity(0);
    if (m_canMove) {
        FlockManager* m = FlockManager::Instance();
        velocity = MathHelper::LimitMagnitude(CalculateFlockVelocity(), m ? m->MaxVelocity() : 0);
        m_lastKnownVelocity = velocity;
    }
    // A halted agent gets zero written every frame, which stops its body, while LastKnownVelocity
    // keeps the last moving value.
    if (body) body->SetVelocity(velocity);
}

}  // namespace kit
