#include "PhysicsScene.h"
#include "platform/physics/FlushBoxes.h"

#include <algorithm>

namespace {

using namespace eng;

TEST(FlushBoxes, JoinsOnlyBoxesThatMatchOnTwoAxesAndTouchOnTheThird) {
    std::vector<AxisBox> floor = {
        {{0, -1, 0}, {2, 0, 4}},  // three planks end to end along z
        {{0, -1, 4}, {2, 0, 8}},      {{0, -1, 8}, {2, 0, 9}}, {{0, -1, 10}, {2, 0, 12}},  // a gap before this one
        {{0, -0.5f, 12}, {2, 0, 14}},                                                      // thinner: stays apart
        {{4, -1, 0}, {6, 0, 4}},                                                           // the rival's lane
    };
    auto merged = MergeFlushBoxes(floor);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].min, Vec3(0, -1, 0));
    EXPECT_EQ(merged[0].max, Vec3(2, 0, 9));
    EXPECT_EQ(merged[1].min.z, 10);
    EXPECT_EQ(merged[2].min.y, -0.5f);
    EXPECT_EQ(merged[3].min.x, 4);
}

class FlushFloor : public test::EngineFixture {};

// Why: a capsule running over the seam of two boxes catches on the second one's edge; over the merged box
// it runs level.
TEST_F(FlushFloor, CapsuleRunsOverAMergedFloorWithoutBeingBumped) {
    std::vector<AxisBox> planks;
    for (int i = 0; i < 20; ++i) planks.push_back({{-1, -1, i * 1.0f}, {1, 0, i + 1.0f}});
    for (const AxisBox& b : MergeFlushBoxes(planks)) test::Box("Floor", (b.min + b.max) * 0.5f, b.max - b.min);
    Rigidbody* body = &test::Runner({0, 0.8f, 1});
    Frames(20);
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        body->AddForce({0, 0, 4 - body->Velocity().z}, ForceMode::VelocityChange);
        Frame();
        highest = std::max(highest, body->Position().y);
    }
    EXPECT_GT(body->Position().z, 6);
    EXPECT_LT(highest, 0.8f + 0.01f);
}

}  // namespace
