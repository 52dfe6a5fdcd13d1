/*
 * Starts and stops the engine by hand, without a fixture, to check that layer names, the layer
 * collision matrix and gravity go back to their defaults at shutdown.
 */
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(Layers, NamesMasksAndTheMatrixReturnToTheirFirstStateAtShutdown) {
    Engine::Start();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Globule"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    Layers::SetName(9, "Globule");
    Layers::SetName(10, "Killbox");
    EXPECT_EQ(Layers::NameToLayer("Globule"), 9);
    EXPECT_EQ(Layers::LayerToName(10), "Killbox");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A name no layer has adds no bit: layers 9 and 10 give 512 + 1024 = 1536.
    EXPECT_EQ(Layers::GetMask({"Globule", "Killbox", "Nowhere"}).bits, (1u << 9) | (1u << 10));
    EXPECT_FALSE(LayerMask::DefaultQuery().Contains(2));
    // Set as (9, 10) but read back as (10, 9), so the pair's order must not matter.
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(Physics::CollisionMask(9).Contains(10));
    EXPECT_TRUE(Physics::CollisionMask(9).Contains(9));
    Physics::SetGravity({0, -20, 0});
    Engine::Shutdown();
    EXPECT_EQ(Layers::NameToLayer("Globule"), -1);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_EQ(Physics::Gravity().y, -9.81f);
}

}  // namespace
