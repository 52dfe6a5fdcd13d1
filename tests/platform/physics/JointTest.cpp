#include "PhysicsScene.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"

namespace {

using namespace eng;

class Joints : public test::EngineFixture {
protected:
    /// A 2 m plank lying along +z from the origin, on a body.
    Object& Plank(const std::string& name, Object* parent = nullptr) {
        Construction construction;
        Object& o = Object::Create(name, parent);
        auto& box = o.Add<BoxCollider>();
        box.m_size = {0.2f, 0.2f, 2};
        box.m_center = {0, 0, 1};
        o.Add<Rigidbody>();
        return o;
    }
};

TEST_F(Joints, HingeSwingsAboutItsAxisAndStopsAtItsLimit) {
    Object& door = Plank("Door");
    HingeJoint* hinge;
    {
        Construction construction;
        hinge = &door.Add<HingeJoint>();
        hinge->m_axis = kRight;
        hinge->m_useLimits = true;
        hinge->m_minAngle = -60;
        hinge->m_maxAngle = 60;
    }
    RunFor(3);
    // Pinned at the anchor: the near end stays, the far end hangs as low as the limit lets it.
    Vec3 nearEnd = door.TransformPoint({0, 0, 0});
    Vec3 farEnd = door.TransformPoint({0, 0, 2});
    EXPECT_NEAR(glm::length(nearEnd), 0, 0.02f);
    EXPECT_NEAR(std::fabs(hinge->Angle()), 60, 2);
    EXPECT_NEAR(farEnd.x, 0, 0.01f);
    EXPECT_NEAR(farEnd.y, -2 * std::sin(60 * kDegToRad), 0.05f);
}

TEST_F(Joints, HingeMotorTurnsAtItsSpeed) {
    Physics::SetGravity(Vec3(0));
    Object& wheel = Plank("Wheel");
    {
        Construction construction;
        auto& hinge = wheel.Add<HingeJoint>();
        hinge.m_axis = kUp;
        hinge.m_useMotor = true;
        hinge.m_motorSpeed = 90;
        hinge.m_motorForce = 100;
    }
    RunFor(1);
    EXPECT_NEAR(std::fabs(wheel.Get<Rigidbody>()->AngularVelocity().y), 90 * kDegToRad, 0.05f);
}

TEST_F(Joints, HingeSpringPullsTowardsItsTargetAngle) {
    Physics::SetGravity(Vec3(0));
    Object& flap = Plank("Flap");
    HingeJoint* hinge;
    {
        Construction construction;
        hinge = &flap.Add<HingeJoint>();
        hinge->m_axis = kUp;
        hinge->m_useSpring = true;
        hinge->m_spring = 50;
        hinge->m_damper = 5;
        hinge->m_targetAngle = 30;
    }
    RunFor(3);
    EXPECT_NEAR(hinge->Angle(), 30, 2);
    EXPECT_LT(glm::length(flap.Get<Rigidbody>()->AngularVelocity()), 0.05f);
}

// Bones with bodies follow the animated hierarchy while kinematic, and fall as one chain when switched to
// dynamic.
TEST_F(Joints, RagdollChainFollowsItsBonesThenFallsJoined) {
    test::Box("Floor", {0, -0.6f, 0}, {20, 1, 20});
    Object& root = Object::Create("Root");
    root.SetPosition({0, 3, 0});
    std::vector<Object*> bones;
    Object* parent = &root;
    for (int i = 0; i < 3; ++i) {
        Object& bone = Plank("Bone" + std::to_string(i), parent);
        bone.SetLocalPosition({0, 0, i == 0 ? 0.0f : 2.0f});
        bone.Get<Rigidbody>()->SetKinematic(true);
        if (i > 0) {
            Construction construction;
            auto& joint = bone.Add<CharacterJoint>();
            joint.m_connectedBody = parent->Get<Rigidbody>();
            joint.m_twistAxis = kForward;
            joint.m_swingLimit1 = joint.m_swingLimit2 = 60;
        }
        bones.push_back(&bone);
        parent = &bone;
    }
    // Animated: the hierarchy moves and the bodies go with it, without picking up speed.
    root.SetPosition({5, 3, 0});
    Frames(3);
    EXPECT_NEAR(bones[2]->Get<Rigidbody>()->Position().x, 5, 1e-4f);
    EXPECT_EQ(bones[2]->Get<Rigidbody>()->Velocity(), Vec3(0));
    for (Object* b : bones) b->Get<Rigidbody>()->SetKinematic(false);
    RunFor(3);
    for (size_t i = 1; i < bones.size(); ++i) {
        // Each joint holds the start of a bone to the end of the one before.
        Vec3 end = bones[i - 1]->TransformPoint({0, 0, 2});
        Vec3 start = bones[i]->TransformPoint({0, 0, 0});
        EXPECT_LT(glm::length(end - start), 0.05f) << i;
    }
    EXPECT_LT(bones[0]->Position().y, 0.5f);  // down on the floor
    EXPECT_GT(bones[0]->Position().y, -0.2f);
}

}  // namespace
