#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

#include <array>

namespace {

using namespace eng;

class Queries : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Along +z: a wall on layer 8, a trigger, a wall on layer 9; a ball on layer 9 off to the side.
        test::Box("Near", {0, 0, 5}, {2, 2, 0.5f}).SetLayer(8);
        test::Box("Zone", {0, 0, 8}, {2, 2, 1}, true);
        test::Box("Far", {0, 0, 12}, {2, 2, 0.5f}).SetLayer(9);
        test::Ball("Side", {3, 0, 0}, 0.5f).SetLayer(9);
    }
};

TEST_F(Queries, RaysAndLinesFindTheNearestColliderOnTheirLayers) {
    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        const char* first;
        float distance;
    };
    for (auto [mask, triggers, first, distance] : {Case{LayerMask::All(), QueryTriggers::Default, "Near", 4.75f},
                                                   Case{LayerMask::Of(9), QueryTriggers::Default, "Far", 11.75f},
                                                   Case{LayerMask::Of(0), QueryTriggers::Collide, "Zone", 7.5f},
                                                   Case{LayerMask::Of(0), QueryTriggers::Ignore, "", 0},
                                                   Case{LayerMask::Of(3), QueryTriggers::Default, "", 0}}) {
        SCOPED_TRACE(first);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, kForward, hit, 100, mask, triggers);
        ASSERT_EQ(found, *first != 0);
        if (!found) continue;
        EXPECT_EQ(hit.collider->Name(), first);
        EXPECT_NEAR(hit.distance, distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        EXPECT_NEAR(hit.point.z, distance, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 4.7f));  // too short
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.8f}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 11}, LayerMask::All(), QueryTriggers::Ignore));
    // Every hit, nearest first; a buffer that is too small keeps the nearest.
    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, hits, 100, LayerMask::All(), QueryTriggers::Collide), 2);
    EXPECT_EQ(hits[0].collider->Name(), "Near");
    EXPECT_EQ(hits[1].collider->Name(), "Zone");
}

TEST_F(Queries, SphereOverlapsFillTheCallersBuffer) {
    std::array<Collider*, 3> found{};
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 0.3f, found), 1);  // touches Near only
    EXPECT_EQ(found[0]->Name(), "Near");
    // Around Zone: the trigger counts unless left out; a mask picks the layers.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 0.2f, found), 1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 0.2f, found, LayerMask::All(), QueryTriggers::Ignore), 0);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 0.6f, found, LayerMask::Of(8)), 0);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 0.6f, found, LayerMask::Of(9)), 1);
    // A one-entry buffer takes the first, no more.
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 10, one), 1);
    EXPECT_TRUE(Physics::CheckSphere({3, 0.4f, 0}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({3, 1.2f, 0}, 0.2f));
}

// Kept past the call, the finds read as empty once their collider is destroyed; the rest of the buffer is cleared.
TEST_F(Queries, SphereOverlapsIntoHandlesForgetADestroyedCollider) {
    Object& wall = test::Box("Loose", {0, 10, 0}, {1, 1, 1});
    Object& other = test::Ball("Other", {5, 10, 0}, 0.5f);
    std::array<Ref<Collider>, 3> found;
    found[2] = other.Get<Collider>();
    ASSERT_EQ(Physics::OverlapSphere({0, 10.4f, 0}, 0.3f, found), 1);
    EXPECT_FALSE(found[2]);
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(found[0]->Name(), "Loose");
    Object::Destroy(wall);
    Frame();
    EXPECT_EQ(found[0].Get(), nullptr);
}

TEST_F(Queries, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
    Object& box = test::Box("Tilted", {0, 10, 0}, {2, 2, 2});
    box.SetRotation(AngleAxis(45, kUp));
    Collider& c = *box.Get<Collider>();
    Vec3 p = Physics::ClosestPoint({0, 10, 5}, c);
    EXPECT_NEAR(p.z, std::sqrt(2.0f), 1e-4f);  // the corner faces +z
    EXPECT_EQ(Physics::ClosestPoint({0.2f, 10, 0}, c), Vec3(0.2f, 10, 0));
    Object& capsule = Object::Create("Capsule");
    capsule.SetPosition({0, 20, 0});
    auto& cc = capsule.Add<CapsuleCollider>();
    Vec3 side = cc.ClosestPoint({3, 20.3f, 0});
    EXPECT_NEAR(side.x, 0.5f, 1e-4f);
    EXPECT_NEAR(side.y, 20.3f, 1e-4f);
    Vec3 top = cc.ClosestPoint({0, 25, 0});
    EXPECT_NEAR(top.y, 21, 1e-4f);  // the cap's tip
    Object& hull = Object::Create("Hull");
    hull.SetPosition({0, 30, 0});
    hull.Add<ConvexCollider>().SetPoints({{-1, -1, -1}, {1, -1, -1}, {0, 1, 0}, {0, -1, 1}});
    EXPECT_NEAR(hull.Get<Collider>()->ClosestPoint({0, 27, 0}).y, 29, 0.01f);
}

}  // namespace
