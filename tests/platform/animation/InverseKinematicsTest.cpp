/*
 * Checks that a two-bone limb is bent so that its end meets a target, first through the animator
 * and then by calling the solver itself. In the fixture a frame makes the animator ask its
 * listener for the hand's goal and weights, after which the shoulder and elbow are turned to suit.
 * The tests then compare world positions, so the whole chain of parents is covered.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/TwoBoneIK.h"
#include "platform/scene/Object.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

/// Holds the right hand on a grip point, as a racer holds its gun.
class HoldGrip : public Component, public AnimatorListener {
public:
    Ref<Object> m_grip;
    // Applies to position and rotation alike: 1 puts the hand fully on the grip, 0 leaves the pose
    // alone.
    float m_weight = 1;
    void OnAnimatorIK(Animator& animator, int) override {
        animator.SetIKPositionWeight(IKGoal::RightHand, m_weight);
        animator.SetIKRotationWeight(IKGoal::RightHand, m_weight);
        animator.SetIKPosition(IKGoal::RightHand, m_grip->Position());
        animator.SetIKRotation(IKGoal::RightHand, m_grip->Rotation());
    }
};

class InverseKinematics : public test::EngineFixture {
protected:
    /// A right arm of two 0.3 m bones from a shoulder at (0, 1.5, 0), bent a little at the elbow.
    void SetUp() override {
        EngineFixture::SetUp();
        Construction construction;
        Object& body = Object::Create("Body");
        m_shoulder = &Object::Create("Shoulder", &body);
        m_shoulder->SetLocalPosition({0, 1.5f, 0});
        m_elbow = &Object::Create("Elbow", m_shoulder);
        m_elbow->SetLocalPosition({0.3f, 0, 0});
        m_elbow->SetLocalRotation(AngleAxis(20, kUp));
        m_hand = &Object::Create("Hand", m_elbow);
        m_hand->SetLocalPosition({0.3f, 0, 0});
        m_animator = &body.Add<Animator>();
        // A controller without layers: no clip poses the bones, so what the goal does to the arm
        // stays there until the next frame or until a test resets it.
        m_animator->m_controller = std::make_shared<AnimatorController>();
        // Bones are named by their path from the animator's object, parents included.
        m_animator->m_humanBones[size_t(HumanBone::RightUpperArm)] = "Shoulder";
        m_animator->m_humanBones[size_t(HumanBone::RightLowerArm)] = "Shoulder/Elbow";
        m_animator->m_humanBones[size_t(HumanBone::RightHand)] = "Shoulder/Elbow/Hand";
        // Created outside the body, so that moving the arm does not move its own target.
        m_grip = &Object::Create("Grip");
        m_hold = &body.Add<HoldGrip>();
        m_hold->m_grip = m_grip;
    }

    Object *m_shoulder, *m_elbow, *m_hand, *m_grip;
    Animator* m_animator;
    HoldGrip* m_hold;
};

TEST_F(InverseKinematics, HandReachesAReachableGripWithItsRotation) {
    struct Case {
        Vec3 grip;
    };
    // The grips lie about 0.41, 0.42 and 0.51 m from the shoulder, all within the arm's 0.6 m. A
    // row starts from the pose the previous one left.
    for (auto [grip] : {Case{{0.2f, 1.3f, 0.3f}}, Case{{-0.1f, 1.6f, 0.4f}}, Case{{0.5f, 1.5f, 0.1f}}}) {
        m_grip->SetPose(grip, AngleAxis(30, kRight));
        Frame();
        EXPECT_LT(glm::length(m_hand->Position() - grip), 1e-3f) << grip.x << " " << grip.y << " " << grip.z;
        EXPECT_LT(Angle(m_hand->Rotation(), m_grip->Rotation()), 0.1f);
        // The bones keep their lengths.
        EXPECT_NEAR(glm::length(m_elbow->Position() - m_shoulder->Position()), 0.3f, 1e-4f);
        EXPECT_NEAR(glm::length(m_hand->Position() - m_elbow->Position()), 0.3f, 1e-4f);
    }
}

TEST_F(InverseKinematics, OutOfReachTheArmPointsAtTheGripAndWeightBlends) {
    // Two metres ahead of the shoulder, far past the 0.6 m reach, so the arm can but stretch out
    // straight towards it.
    m_grip->SetPosition({0, 1.5f, 2});
    Frame();
    Vec3 toGrip = Normalized(m_grip->Position() - m_shoulder->Position());
    EXPECT_GT(glm::dot(Normalized(m_hand->Position() - m_shoulder->Position()), toGrip), 0.9999f);
    EXPECT_NEAR(glm::length(m_hand->Position() - m_shoulder->Position()), 0.6f, 1e-3f);
    // Weight 0 leaves the arm where it was posed.
    m_hold->m_weight = 0;
    // The stretched pose is undone by hand, as no clip does it, and the hand's place is noted
    // before the frame that must not change it.
    m_elbow->SetLocalRotation(AngleAxis(20, kUp));
    m_shoulder->SetLocalRotation(kIdentity);
    Vec3 posed = m_hand->Position();
    Frame();
    EXPECT_LT(glm::length(m_hand->Position() - posed), 1e-6f);
}

TEST(TwoBoneIK, StraightLimbBendsTowardsTheHint) {
    Engine::Start();
    Object& upper = Object::Create("Upper");
    Object& lower = Object::Create("Lower", &upper);
    lower.SetLocalPosition({0, -0.5f, 0});
    Object& end = Object::Create("End", &lower);
    end.SetLocalPosition({0, -0.5f, 0});
    // A straight limb has no bend of its own to follow, so the last argument decides the
    // direction. With two 0.5 m bones and the end 0.6 m away, the joint moves out by √(0.5² −
    // 0.3²) = 0.4 m.
    SolveTwoBoneIK(upper, lower, end, {0, -0.6f, 0}, 1, kForward);
    EXPECT_LT(glm::length(end.Position() - Vec3(0, -0.6f, 0)), 1e-3f);
    EXPECT_GT(lower.Position().z, 0.3f);  // the knee went forwards
    Engine::Shutdown();
}

}  // namespace
