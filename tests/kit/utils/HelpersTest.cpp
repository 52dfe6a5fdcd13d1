/*
 * Pins down the edge cases of small helpers for lists, maths, nearest objects, pooling, layers,
 * preferences and spawn overlap. List and maths tests call static functions on plain values,
 * whereas the object tests need the engine fixture for objects, components and stored preferences.
 * The expected values mostly sit on a boundary, such as an empty list, a distance equal to its
 * limit or a number too large for 32 bits, so they record which side of it each helper takes.
 */
#include "kit/utils/CollisionHelper.h"
#include "kit/utils/ListExtensions.h"
#include "kit/utils/MathHelper.h"
#include "kit/utils/Pool.h"
#include "kit/utils/PreferencesExtension.h"
#include "kit/utils/TransformExtensions.h"

#include "platform/physics/Collider.h"
#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;
using kit::ListExtensions;
using kit::MathHelper;

TEST(Lists, PopTakesTheLastAndRemovesItsFirstEqual) {
    std::vector<int> list{1, 2, 1};
    // The value comes from the end, but the element removed is the first one equal to it, so {1,
    // 2, 1} becomes {2, 1} and not {1, 2}.
    EXPECT_EQ(ListExtensions::Pop(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::Pop(empty), 0);
}

TEST(Lists, ShortListsDrawNoRandomNumber) {
    Random::Shared().Seed(7);
    // A second generator with the same seed foretells the next number. A single draw by Shuffle or
    // GetRandom would move the shared one on and break the match at the end.
    uint32_t expected = Random(7).NextUInt();
    std::vector<int> one{5};
    ListExtensions::Shuffle(one);
    std::vector<int> none;
    EXPECT_EQ(ListExtensions::GetRandom(none), 0);
    EXPECT_EQ(Random::Shared().NextUInt(), expected);
}

TEST(Lists, ShuffleKeepsTheElements) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    ListExtensions::Shuffle(list);
    // The shuffled order is random, so only the contents are compared.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(ListExtensions::IsValidIndex(list, -1));
    EXPECT_FALSE(ListExtensions::IsValidIndex(list, 6));
    EXPECT_TRUE(ListExtensions::IsValidIndex(list, 5));
    EXPECT_TRUE(ListExtensions::Contains({"a", "b"}, "b"));
}

TEST(Maths, TableOfKnownValues) {
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(15, 0, 10, 0, 100), 100);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(15, 0, 10, 0, 100), 150);
    struct Angle {
        float angle, expected;
    };
    // Angles are judged the short way round: 350 counts as -10 and is returned untouched, while
    // 200 counts as -160, is held at -30 and comes back as 330.
    for (auto [angle, expected] : {Angle{350, 350}, {200, 330}, {100, 30}, {-10, -10}})
        EXPECT_FLOAT_EQ(MathHelper::ClampAngle(angle, -30, 30), expected) << angle;
    EXPECT_NEAR(EulerFromQuat(MathHelper::RoundRotation2D(QuatFromEuler(Vec3(0, 0, 44)), 90)).z, 0, 1e-3);
    // Exactly half a step rounds up, so 45 goes to 90 while 44 goes to 0.
    EXPECT_NEAR(EulerFromQuat(MathHelper::RoundRotation2D(QuatFromEuler(Vec3(0, 0, 45)), 90)).z, 90, 1e-3);
    // 5 is halfway from 2 to 8; outside that span the nearer end value is held.
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(5, 2, 8, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(1, 2, 8, 0, 1), 0);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(9, 2, 8, 0, 1), 1);
    EXPECT_EQ(MathHelper::LongPower(3, 0), 1);
    EXPECT_EQ(MathHelper::LongPower(10, 18), 1000000000000000000);
    // The length is 50, so each part is scaled by 10 / 50.
    EXPECT_EQ(MathHelper::LimitMagnitude(Vec3(0, 30, 40), 10), Vec3(0, 6, 8));
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween(Vec2(0), Vec2(0, -1)), -90);
    // 0.5 of 255 is 127.5, which rounds up to 128, or 80 in hex. Reading that back gives about
    // 0.502, hence the tolerance in the next check.
    EXPECT_EQ(MathHelper::ColorToHex({1, 0, 0.5f, 1}), "FF0080FF");
    EXPECT_TRUE(MathHelper::AreColoursEqual(MathHelper::HexToColor("FF0080"), {1, 0, 0.5f, 1}, 0.01f));
    // Unreadable text gives black with zero alpha instead of an error.
    EXPECT_EQ(MathHelper::HexToColor("zz"), (Color{0, 0, 0, 0}));
}

class ObjectHelpers : public test::EngineFixture {};

TEST_F(ObjectHelpers, ClosestTakesTheFirstOfEquals) {
    Object& a = Object::Create("a");
    Object& b = Object::Create("b");
    a.SetPosition(Vec3(1, 0, 0));
    b.SetPosition(Vec3(-1, 0, 0));
    std::vector<Object*> both{&a, &b};
    EXPECT_EQ(MathHelper::GetClosest(Vec3(0), both, 5), &a);
    // Both objects are exactly 1 away, so the limit itself is excluded.
    EXPECT_EQ(MathHelper::GetClosest(Vec3(0), both, 1), nullptr);
}

TEST_F(ObjectHelpers, AFixedPoolRunsDryAndReusesReturnedCopies) {
    struct Bullet : Component {};
    Object& parent = Object::Create("pool");
    // False fixes the size at two copies; a third request gets null until one is returned.
    kit::Pool pool(false, [] { return &Object::Create("Bullet").Add<Bullet>(); }, 2, parent);
    Bullet* first = pool.GetElement<Bullet>();
    Bullet* second = pool.GetElement<Bullet>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_EQ(pool.GetElement<Bullet>(), nullptr);
    pool.ReturnElement(*first);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(pool.GetElement<Bullet>(), first);

    // A growing pool can start empty and makes each copy on demand.
    kit::Pool dynamic(true, [] { return &Object::Create("Bullet").Add<Bullet>(); }, 0, parent);
    for (int i = 0; i < 3; ++i) EXPECT_NE(dynamic.GetElement<Bullet>(), nullptr);
}

TEST_F(ObjectHelpers, LayersReachInactiveChildrenOnlyWhenAsked) {
    Object& root = Object::Create("root");
    Object& child = Object::Create("child", &root);
    child.SetActive(false);
    // The third argument decides whether inactive children are included; it is the only one,
    // besides the outcome, that differs in the next call.
    kit::TransformExtensions::SetLayer(root, 5, false, true);
    EXPECT_EQ(child.Layer(), 0);
    kit::TransformExtensions::SetLayer(root, 5, true, true);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_EQ(kit::TransformExtensions::GetFirstLevelChildren(root, false).size(), 0u);
}

TEST_F(ObjectHelpers, LongsAndBoolsInThePreferences) {
    using kit::PreferencesExtension;
    // Too large for a 32-bit integer, so a cut-off value would be noticed.
    PreferencesExtension::SetLong("big", 9000000000LL);
    EXPECT_EQ(PreferencesExtension::GetLong("big", 0), 9000000000LL);
    EXPECT_EQ(PreferencesExtension::GetLong("missing", -4), -4);
    Preferences::SetString("words", "twelve");
    // Text that is not a number yields the default, just as a missing key does.
    EXPECT_EQ(PreferencesExtension::GetLong("words", 3), 3);
    Preferences::SetInt("two", 2);
    // A stored 2 reads as false although the default is true, so the default covers only missing
    // keys.
    EXPECT_FALSE(PreferencesExtension::GetBool("two", true));
    PreferencesExtension::SetBool("yes", true);
    EXPECT_TRUE(PreferencesExtension::GetBool("yes", false));
}

TEST_F(ObjectHelpers, SpawnOverlapMeasuresTheShapesAsTheyStand) {
    using kit::CollisionHelper;
    Object& placed = Object::Create("placed");
    placed.Add<BoxCollider>();
    Object& beside = Object::Create("beside");
    beside.Add<BoxCollider>();
    beside.SetPosition(Vec3(1.1f, 0, 0));
    Object& bare = Object::Create("bare");
    // Null, the placed object itself and one without a collider are all in the list; the first
    // check can only be false if none of them counts as an overlap.
    std::vector<Object*> others{nullptr, &placed, &beside, &bare};

    // Side by side the unit boxes leave a gap; turned on its corner the other one reaches into the first.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(placed, others, 5));
    // The centres are 1.1 apart and the first box reaches 0.5, leaving 0.6. Turned by 45 degrees
    // the other reaches about 0.707. No frame runs in between, so the check has to use the current
    // rotation.
    beside.SetRotation(Quat(glm::radians(Vec3(0, 0, 45))));
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(placed, others, 5));
    // Beyond the distance nothing is measured.
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(placed, others, 1));
    EXPECT_FALSE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(placed, {}, 5));
    // An object without a shape is never proved clear.
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(bare, {}, 5));
}

}  // namespace
