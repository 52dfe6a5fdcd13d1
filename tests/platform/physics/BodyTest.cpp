#include "PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

#include <cstring>

namespace {

using namespace eng;

class Bodies : public test::EngineFixture {
protected:
    Rigidbody& Crate(Vec3 at, BodyType type = BodyType::Dynamic) {
        Construction construction;
        Object& o = Object::Create("Crate");
        o.SetPosition(at);
        o.Add<BoxCollider>().m_size = Vec3(0.5f);
        auto& body = o.Add<Rigidbody>();
        body.m_type = type;
        return body;
    }
};

TEST_F(Bodies, FallFreelyAtEveryStepSizeAndTimeScale) {
    // The step and the time scale change mid-fall; the body keeps to the free-fall curve in game time.
    Rigidbody& body = Crate({0, 100, 0});
    double start = Time::GameTime();
    struct Phase {
        float scale, step;
        int frames;
    };
    for (auto [scale, step, frames] :
         {Phase{1, 0.02f, 30}, Phase{0.15f, 0.003f, 60}, Phase{0, 0.003f, 20}, Phase{1, 0.02f, 30}}) {
        Time::SetScale(scale);
        Time::SetFixedDelta(step);
        Frames(frames);
    }
    float t = float(Time::StepTime() - start);
    // Each step takes the new velocity, which puts the body half a step's fall ahead of the curve.
    EXPECT_NEAR(body.Position().y, 100 - 0.5f * 9.81f * t * t, 0.5f * 9.81f * t * 0.02f + 0.01f);
    EXPECT_NEAR(body.Velocity().y, -9.81f * t, 0.05f);
}

TEST_F(Bodies, SwitchingTypeKeepsPoseAndDropsVelocity) {
    test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = Crate({0, 5, 0});
    Frames(20);
    Vec3 falling = body.Position();
    ASSERT_LT(body.Velocity().y, -1);
    body.SetKinematic(true);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    Frames(20);
    EXPECT_NEAR(glm::length(body.Position() - falling), 0, 1e-4f);
    body.SetType(BodyType::Static);
    body.Owner().SetPosition({0, 3, 0});
    Frames(2);
    EXPECT_NEAR(body.Position().y, 3, 1e-5f);
    body.SetType(BodyType::Dynamic);  // from rest
    Frames(2);
    EXPECT_LT(body.Velocity().y, 0);
    EXPECT_GT(body.Velocity().y, -0.5f);
    Frames(120);
    EXPECT_NEAR(body.Position().y, 0.25f, 0.02f);  // landed on the floor
    EXPECT_NEAR(body.Velocity().y, 0, 0.05f);
}

TEST_F(Bodies, PositionalMoveOfADynamicBodyKeepsItsVelocity) {
    Rigidbody& body = Crate({0, 0, 0});
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 2});
    Frames(5);
    body.MovePosition(body.Position() + Vec3(0, 0.5f, 0));
    EXPECT_NEAR(body.Owner().Position().y, 0.5f, 1e-5f);
    Frames(5);
    EXPECT_NEAR(body.Velocity().z, 2, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, 0, 1e-4f);
    EXPECT_NEAR(body.Position().y, 0.5f, 1e-4f);
}

TEST_F(Bodies, KinematicMovesPushDynamicBodiesAndTeleportsDoNot) {
    Rigidbody& pusher = Crate({0, 0, 0}, BodyType::Kinematic);
    Rigidbody& pushed = Crate({0, 0, 0.6f});
    Rigidbody& bystander = Crate({3, 0, 0.3f});
    for (Rigidbody* b : {&pushed, &bystander}) b->SetUseGravity(false);
    for (int i = 0; i < 10; ++i) {
        pusher.MovePosition(pusher.Position() + Vec3(0, 0, 0.05f));
        Frame();
    }
    EXPECT_GT(pusher.Velocity().z, 1);
    EXPECT_GT(pushed.Velocity().z, 1);  // carried along at the pusher's speed
    EXPECT_GT(pushed.Position().z, pusher.Position().z + 0.45f);
    // Put straight into the bystander, the pusher only separates the two: no speed is handed over.
    pusher.Owner().SetPosition({3, 0, 0});
    Frames(10);
    EXPECT_LT(glm::length(bystander.Velocity()), 0.3f);
    EXPECT_GT(bystander.Position().z, 0.45f);
    // A jump made through the body itself is no move either.
    pusher.Teleport({0, 0, -20}, kIdentity);
    Frames(2);
    EXPECT_EQ(pusher.Velocity(), Vec3(0));
    EXPECT_EQ(pusher.Owner().Position(), Vec3(0, 0, -20));
}

TEST_F(Bodies, ForcesImpulsesAndVelocityChangesScaleAsTheirModesSay) {
    struct Case {
        ForceMode mode;
        float mass;
        bool relative;
        float expected;  // velocity along x after one step of 0.02 s under a push of 10 along the push axis
    };
    for (auto [mode, mass, relative, expected] :
         {Case{ForceMode::Force, 2, false, 0.1f}, Case{ForceMode::Acceleration, 2, false, 0.2f},
          Case{ForceMode::Impulse, 2, false, 5}, Case{ForceMode::VelocityChange, 2, false, 10},
          Case{ForceMode::Impulse, 2, true, 5}}) {
        Engine::Shutdown();
        Engine::Start(m_options);
        Rigidbody& body = Crate({0, 0, 0});
        body.SetUseGravity(false);
        body.SetMass(mass);
        // Turned a quarter about y, the body's own +z is the world's +x.
        body.Owner().SetRotation(AngleAxis(90, kUp));
        Frames(1);
        if (relative)
            body.AddRelativeForce({0, 0, 10}, mode);
        else
            body.AddForce({10, 0, 0}, mode);
        Frame(0.02);
        EXPECT_NEAR(body.Velocity().x, expected, 1e-3f) << int(mode) << (relative ? " relative" : "");
    }
}

TEST_F(Bodies, FrozenRotationAndBouncinessAreHonoured) {
    test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& spinner = Crate({-3, 2, 0});
    spinner.SetConstraints(kFreezeRotation);
    spinner.SetAngularVelocity({0, 0, 3});
    Rigidbody& bouncy = *test::Ball("Bouncy", {0, 2, 0}, 0.25f, BodyType::Dynamic).Get<Rigidbody>();
    bouncy.Owner().Get<Collider>()->SetMaterial({0.6f, 1, Combine::Average, Combine::Maximum});
    Rigidbody& dull = *test::Ball("Dull", {3, 2, 0}, 0.25f, BodyType::Dynamic).Get<Rigidbody>();
    Frames(40);
    EXPECT_EQ(spinner.AngularVelocity(), Vec3(0));
    float highestBounce = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highestBounce = std::max(highestBounce, bouncy.Position().y);
    }
    EXPECT_GT(highestBounce, 1.0f);  // Maximum wins over the floor's 0
    EXPECT_NEAR(dull.Position().y, 0.25f, 0.02f);
}

// Two runs of the same scene give the same poses, bit for bit.
TEST_F(Bodies, SameSceneTwiceGivesBitIdenticalPoses) {
    auto run = [&] {
        Engine::Shutdown();
        Engine::Start(m_options);
        test::Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            Rigidbody& b = Crate({(i % 3) * 0.3f, 1 + i * 0.6f, (i % 2) * 0.2f});
            b.Owner().SetRotation(AngleAxis(i * 17.0f, Normalized({1, 2, 3})));
            bodies.push_back(&b);
        }
        Frames(240);
        std::vector<float> poses;
        for (Rigidbody* b : bodies) {
            Vec3 p = b->Position();
            Quat r = b->Rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, r.x, r.y, r.z, r.w});
        }
        return poses;
    };
    auto first = run();
    auto second = run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace

namespace {

TEST_F(Bodies, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    Rigidbody& smooth = Crate({0, 50, 0});
    smooth.SetInterpolate(true);
    Rigidbody& plain = Crate({5, 50, 0});
    Frames(10);
    int between = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_EQ(plain.Owner().Position().y, plain.Position().y);
        float drawn = smooth.Owner().Position().y;
        EXPECT_GE(drawn, smooth.Position().y);  // falling: the drawn pose trails the body
        EXPECT_LT(drawn - smooth.Position().y, 9.81f * 2 * 0.02f);
        between += drawn > smooth.Position().y;
    }
    EXPECT_GT(between, 10);
    // Moving the drawn object still moves the body.
    smooth.Owner().SetPosition({0, 10, 0});
    Frames(1);
    EXPECT_NEAR(smooth.Position().y, 10, 0.3f);  // one step of falling at most
}

}  // namespace

namespace {

TEST_F(Bodies, CollidersOutliveTheirBodyAsStaticOnesAndGoWithTheirObject) {
    Rigidbody& body = Crate({0, 5, 0});
    Frames(10);
    Object& crate = body.Owner();
    body.Destroy();
    Frames(1);
    float y = crate.Position().y;
    Frames(10);
    EXPECT_EQ(crate.Position().y, y);  // no longer falls
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, -kUp, hit));
    EXPECT_EQ(&hit.GetObject(), &crate);
    // A body added later takes the collider over again.
    crate.Add<Rigidbody>();
    Frames(10);
    EXPECT_LT(crate.Position().y, y - 0.1f);
    Object::Destroy(crate);
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, -kUp, 100));
}

}  // namespace
