/*
 * Plays out overlaps between trigger boxes and other colliders and checks which callbacks arrive,
 * on which side and how often. Each test builds a small scene, adds a ContactLog to the objects it
 * listens to, runs frames so that physics can step, and then counts the "kind:other" entries. A
 * change made between frames shows up in a log only after more frames have run, so the order of
 * change, frames and counts matters throughout.
 */
#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace {

using namespace eng;
using test::ContactLog;

class Triggers : public test::EngineFixture {};

// A trigger and a sphere reach an overlap in one of several ways; both sides hear of it, and hear that it
// goes on, whatever kind of body (if any) each has.
TEST_F(Triggers, EnterAndStayReachBothSidesHoweverTheOverlapBegins) {
    enum class Way { CreatedInside, EnabledInside, GrownInside, MovedInside };
    struct Case {
        const char* name;
        Way way;
        std::optional<BodyType> body;
    };
    for (auto [name, way, body] : {Case{"created, static", Way::CreatedInside, std::nullopt},
                                   Case{"created, kinematic", Way::CreatedInside, BodyType::Kinematic},
                                   Case{"enabled, static", Way::EnabledInside, std::nullopt},
                                   Case{"grown, kinematic", Way::GrownInside, BodyType::Kinematic},
                                   Case{"grown, static", Way::GrownInside, std::nullopt},
                                   Case{"moved, dynamic without gravity", Way::MovedInside, BodyType::Dynamic}}) {
        SCOPED_TRACE(name);
        // The fixture's engine is already running, so it is stopped and started again to give each
        // case an empty scene.
        Engine::Shutdown();
        Engine::Start(m_options);
        Object& zone = test::Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        auto& zoneLog = zone.Add<ContactLog>();
        Object* ball = nullptr;
        ContactLog* ballLog = nullptr;
        // Both pointers stay null until this runs, and the CreatedInside case calls it only after
        // the first frames. Gravity is off so that a dynamic ball stays where the case puts it.
        auto make = [&](Vec3 at) {
            ball = &test::Ball("Ball", at, 0.25f, body);
            if (auto* rb = ball->Get<Rigidbody>()) rb->SetUseGravity(false);
            ballLog = &ball->Add<ContactLog>();
        };
        // The zone's face is at x = 1. The ball to be grown reaches from 1.6 down to 1.6 - 0.25 =
        // 1.35 and the one to be moved waits at 5, both outside. The ball to be enabled is already
        // inside, with its collider switched off on the next line.
        if (way != Way::CreatedInside)
            make(way == Way::GrownInside   ? Vec3(1.6f, 0, 0)
                 : way == Way::MovedInside ? Vec3(5, 0, 0)
                                           : Vec3(0.5f, 0, 0));
        if (way == Way::EnabledInside) ball->Get<SphereCollider>()->SetEnabled(false);
        Frames(3);
        EXPECT_EQ(zoneLog.Count("enter:Ball"), 0);
        switch (way) {
            case Way::CreatedInside:
                make({0.5f, 0, 0});
                break;
            case Way::EnabledInside:
                ball->Get<SphereCollider>()->SetEnabled(true);
                break;
            case Way::GrownInside:
                // The centre stays at 1.6, so the ball now reaches x = 0.9, past the face at 1,
                // without having moved.
                ball->Get<SphereCollider>()->SetRadius(0.7f);
                break;
            case Way::MovedInside:
                ball->SetPosition({0.5f, 0, 0});
                break;
        }
        Frames(3);
        // Enter must come exactly once, while stay repeats for as long as the overlap lasts, so
        // only its lower bound is fixed.
        EXPECT_EQ(zoneLog.Count("enter:Ball"), 1);
        EXPECT_EQ(ballLog->Count("enter:Zone"), 1);
        EXPECT_GE(zoneLog.Count("stay:Ball"), 1);
        EXPECT_GE(ballLog->Count("stay:Zone"), 1);
        // Even the grown ball of radius 0.7 is well clear of the zone here.
        ball->SetPosition({5, 0, 0});
        Frames(2);
        EXPECT_EQ(zoneLog.Count("exit:Ball"), 1);
        EXPECT_EQ(ballLog->Count("exit:Zone"), 1);
    }
}

TEST_F(Triggers, SeparateButOverlappingBoundsDoNotCount) {
    // The boxes around a sphere and a rotated trigger overlap; the shapes do not.
    Object& zone = test::Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.SetRotation(AngleAxis(45, kUp));
    auto& log = zone.Add<ContactLog>();
    // Turned by 45 degrees, the zone's bounds reach 1.41 on x and z, and the ball's begin at 1.0.
    // Along the diagonal the ball's centre is 1.70 away, so its surface is at 1.50 while the
    // zone's face is at 1.
    test::Ball("Ball", {1.2f, 0, 1.2f}, 0.2f);
    Frames(3);
    EXPECT_TRUE(log.m_events.empty());
}

TEST_F(Triggers, TwoTriggersMeetWhenOneMovesWithABody) {
    Object& zone = test::Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& zoneLog = zone.Add<ContactLog>();
    test::Box("OtherZone", {0.5f, 0, 0}, {2, 2, 2}, true);  // static with static: nothing
    Object& sensor = test::Ball("Sensor", {5, 0, 0}, 0.3f, BodyType::Kinematic, true);
    auto& sensorLog = sensor.Add<ContactLog>();
    Frames(2);
    EXPECT_TRUE(zoneLog.m_events.empty());
    // At the origin the sensor is inside both zones, as OtherZone spans x from -0.5 to 1.5. Only
    // the sensor has a body, and that is enough for a pair of triggers to report.
    sensor.SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(zoneLog.Count("enter:Sensor"), 1);
    EXPECT_EQ(sensorLog.Count("enter:Zone"), 1);
    EXPECT_EQ(sensorLog.Count("enter:OtherZone"), 1);
    EXPECT_EQ(zoneLog.Count("enter:OtherZone"), 0);
}

TEST_F(Triggers, LayerMatrixKeepsPairsApart) {
    Physics::IgnoreLayerCollision(8, 9);
    Object& zone = test::Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.SetLayer(8);
    auto& log = zone.Add<ContactLog>();
    Object& ball = test::Ball("Ball", {0, 0, 0}, 0.2f);
    ball.SetLayer(9);
    Frames(3);
    EXPECT_TRUE(log.m_events.empty());
    // Nothing moves here: lifting the ban alone must start the contact within one frame.
    Physics::IgnoreLayerCollision(8, 9, false);
    Frames(1);
    EXPECT_EQ(log.Count("enter:Ball"), 1);
}

TEST_F(Triggers, HandlersMayDisableOrDestroyCollidersDuringDelivery) {
    Object& zone = test::Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& log = zone.Add<ContactLog>();
    Object& a = test::Ball("A", {-1, 0, 0}, 0.2f);
    Object& b = test::Ball("B", {1, 0, 0}, 0.2f);
    auto& aLog = a.Add<ContactLog>();
    std::vector<std::string> bHeard;  // B itself is gone by the end
    // The reaction writes to a local vector because B's own log is destroyed along with B.
    b.Add<ContactLog>().m_react = [&](const std::string& kind, Collider&) { bHeard.push_back(kind); };
    // The zone turns off the first ball it meets and destroys the second, and then itself.
    log.m_react = [&](const std::string& kind, Collider& other) {
        if (kind != "enter") return;
        // This switches off the collider only, so A's object and its log live on and can be read
        // after the frames.
        if (other.Name() == "A") other.SetEnabled(false);
        if (other.Name() == "B") {
            Object::Destroy(other.Owner());
            zone.Get<BoxCollider>()->SetEnabled(false);
        }
    };
    Frames(3);
    EXPECT_EQ(log.Count("enter:A"), 1);
    EXPECT_EQ(log.Count("enter:B"), 1);
    // A was switched off before its own side was told: it hears nothing, and no stay follows.
    EXPECT_EQ(aLog.Count("enter:Zone"), 0);
    EXPECT_EQ(log.Count("stay:A"), 0);
    EXPECT_TRUE(bHeard.empty());
    // A collider that is switched off still ends its contact, so the zone gets an exit for the
    // enter it was given.
    EXPECT_EQ(log.Count("exit:A"), 1);
}

}  // namespace
