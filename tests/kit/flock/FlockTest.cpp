#include "kit/flock/Flock.h"

#include "support/EngineFixture.h"

namespace {

using namespace kit;
using eng::Vec3;

class Flocking : public test::EngineFixture {
protected:
    FlockAgent& Agent(Vec3 at) {
        eng::Object& o = eng::Object::Create("agent");
        o.SetPosition(at);
        o.Add<eng::Rigidbody>().SetUseGravity(false);
        FlockAgent& a = o.Add<FlockAgent>();
        FlockManager::Instance()->RegisterFlockAgent(a);
        return a;
    }
};

TEST_F(Flocking, AttractionGrowsWithDistanceUpToTheSpeedLimit) {
    eng::Object& leader = eng::Object::Create("leader");
    FlockManager::Instance()->RegisterLeader(leader.Add<eng::Rigidbody>());
    FlockAgent& a = Agent(Vec3(5, 3, 0));  // the height does not count
    EXPECT_NEAR(glm::length(a.CalculateFlockVelocity()), 23.4f, 1e-3);
    Frame();
    EXPECT_NEAR(glm::length(a.LastKnownVelocity()), 10, 1e-3);
    a.SetCanMove(false);
    Frame();
    EXPECT_NEAR(glm::length(a.LastKnownVelocity()), 10, 1e-3);
}

TEST_F(Flocking, NearNeighboursPushAndFarOnesDoNot) {
    FlockAgent& a = Agent(Vec3(0));
    FlockAgent& b = Agent(Vec3(1, 0, 0));
    Agent(Vec3(0, 0, 16));
    EXPECT_NEAR(glm::length(FlockManager::Instance()->CumulativeRepulsiveForce(a)), 1.5f, 1e-4);
    EXPECT_EQ(FlockManager::Instance()->GetClosestAgent(a), &b);
}

TEST_F(Flocking, TheRadiusOfTheFilteredQueryIsSquared) {
    FlockAgent& a = Agent(Vec3(0));
    FlockAgent& near = Agent(Vec3(1.9f, 0, 0));
    Agent(Vec3(-2.1f, 0, 0));
    auto any = [](const FlockAgent&) { return true; };
    EXPECT_EQ(FlockManager::Instance()->GetClosestAgentThatCanDoSomething(a, any, 4), &near);
    eng::Object::Destroy(near.Owner());
    Frame();
    EXPECT_EQ(FlockManager::Instance()->GetClosestAgentThatCanDoSomething(a, any, 4), nullptr);
}

}  // namespace
