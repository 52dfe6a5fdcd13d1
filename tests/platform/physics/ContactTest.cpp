/*
 * Drops bodies onto a floor and checks which contact events reach each side and what they carry.
 * ContactLog records events as kind and name, such as "hit:Floor" when a touch begins and
 * "part:Floor" when it ends, and keeps the last collision for closer inspection.
 */
#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace {

using namespace eng;
using test::ContactLog;

class Contacts : public test::EngineFixture {};

TEST_F(Contacts, CollisionEnterCarriesPointsNormalAndImpactVelocityToBothSides) {
    Object& floor = test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& floorLog = floor.Add<ContactLog>();
    Object& ball = test::Ball("Ball", {0, 1, 0}, 0.25f, BodyType::Dynamic);
    auto& ballLog = ball.Add<ContactLog>();
    Frames(40);
    // Exactly one: lying on the floor afterwards must not count as another hit.
    ASSERT_EQ(ballLog.Count("hit:Floor"), 1);
    ASSERT_EQ(floorLog.Count("hit:Ball"), 1);
    const Collision& seenByBall = ballLog.m_lastHit;
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.02f);
    // The velocity is the listener's own minus the other's, so the ball sees it point down and the
    // floor sees it point up.
    EXPECT_LT(seenByBall.relativeVelocity.y, -2);  // fell about 0.75 m
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    const Collision& seenByFloor = floorLog.m_lastHit;
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_EQ(seenByFloor.rigidbody, ball.Get<Rigidbody>());
    EXPECT_GT(seenByFloor.relativeVelocity.y, 2);
    // Lifted away, both hear that it ended.
    ball.Get<Rigidbody>()->MovePosition({0, 3, 0});
    Frames(2);
    EXPECT_EQ(ballLog.Count("part:Floor"), 1);
    EXPECT_EQ(floorLog.Count("part:Ball"), 1);
}

TEST_F(Contacts, BodyOfSeveralCollidersReportsTheOneThatTouched) {
    test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object* made;
    {
        Construction construction;
        made = &Object::Create("Dumbbell");
        made->SetPosition({0, 0.5f, 0});
        // Without this the dumbbell would tip over its low end and bring the high one down too.
        made->Add<Rigidbody>().m_constraints = kFreezeRotation;
        // From a height of 0.5 the low sphere's underside is at 0.5 - 0.2 - 0.2 = 0.1 and the high
        // one's at 0.9, so only the low one can land.
        for (auto [name, x, y] : {std::tuple{"Low", -1.0f, -0.2f}, std::tuple{"High", 1.0f, 0.6f}}) {
            Object& end = Object::Create(name, made);
            end.SetLocalPosition({x, y, 0});
            end.Add<SphereCollider>().m_radius = 0.2f;
        }
    }
    Object& dumbbell = *made;
    // The log sits on the parent, while the colliders are on its children.
    auto& log = dumbbell.Add<ContactLog>();
    Frames(10);
    EXPECT_EQ(log.Count("hit:Floor"), 1);
    EXPECT_EQ(dumbbell.Get<Rigidbody>()->Colliders().size(), 2u);
    ASSERT_FALSE(log.m_lastHit.contacts.empty());
    EXPECT_EQ(log.m_lastHit.thisCollider->Name(), "Low");
}

TEST_F(Contacts, LayerMatrixLetsBodiesPassThrough) {
    Physics::IgnoreLayerCollision(0, 7);
    test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object& ghost = test::Ball("Ghost", {0, 0.3f, 0}, 0.25f, BodyType::Dynamic);
    ghost.SetLayer(7);
    Frames(30);
    // The floor reaches from -1 to 0, so this is past its middle; a ball held up would rest at
    // 0.25.
    EXPECT_LT(ghost.Position().y, -0.5f);
}

TEST_F(Contacts, DisablingAColliderInsideItsCollisionHandlerIsSafe) {
    Object& floor = test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object& ball = test::Ball("Ball", {0, 0.5f, 0}, 0.25f, BodyType::Dynamic);
    auto& ballLog = ball.Add<ContactLog>();
    auto& floorLog = floor.Add<ContactLog>();
    // The floor hears first (it was made first) and switches both off.
    floorLog.m_react = [&](const std::string& kind, Collider& other) {
        if (kind == "hit") {
            floor.Get<Collider>()->SetEnabled(false);
            other.SetEnabled(false);
        }
    };
    Frames(40);
    EXPECT_EQ(floorLog.Count("hit:Ball"), 1);
    EXPECT_EQ(ballLog.Count("hit:Floor"), 0);  // its turn came after both were switched off
    // The end is still reported to the ball, although it never heard the beginning.
    EXPECT_EQ(ballLog.Count("part:Floor"), 1);
    EXPECT_LT(ball.Position().y, 0);  // nothing holds it any more
}

}  // namespace
