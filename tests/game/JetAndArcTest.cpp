/*
 * Checks the geometry of the foam shot and the repeatability of stair randomness without a scene.
 * The arc tests pass their own collision function, so the expected hit can be worked out by hand.
 * The jet tests call Refresh frame by frame and count the points emitted and the length of the
 * line drawn through them. The random tests compare generators seeded from level ids.
 */
#include "game/foam/ArcWalk.h"
#include "game/foam/FoamJet.h"
#include "game/level/StairRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using eng::Vec3;

const Vec3 kGravity{0, -9.81f, 0};

TEST(ArcWalk, EndsOnTheFirstSurfaceAndStoresOnlyTheRevealedWindow) {
    std::array<Vec3, 101> points{};
    // A floor at y = 0 under a level shot from 2 m up.
    auto floor = [](Vec3 a, Vec3 b, Vec3& hit) {
        // A segment that ends above the floor misses. Otherwise the hit lies at the fraction of
        // the segment where y reaches 0: from y = 0.3 to y = -0.1 that is 0.3 / 0.4, or 0.75 of
        // the way.
        if (b.y > 0) return false;
        hit = a + (b - a) * (a.y / (a.y - b.y));
        return true;
    };
    auto full = ArcWalk::Walk({0, 2, 0}, {0, 0, 10}, kGravity, 0.05f, 5, 0, 1000, points, floor);
    ASSERT_TRUE(full.hit);
    EXPECT_NEAR(full.target.y, 0, 1e-4f);
    // Falling 2 m takes sqrt(4 / 9.81), about 0.64 s, which at 10 m/s gives about 6.4 m. The
    // tolerance leaves room for walking the curve in straight steps.
    EXPECT_NEAR(full.target.z, 10 * std::sqrt(2 * 2 / 9.81f), 0.3f);
    EXPECT_EQ(points[full.stored - 1], full.target);

    // Only two points are stored, yet the target is the same: the walk goes on past the window
    // until it finds the hit.
    auto window = ArcWalk::Walk({0, 2, 0}, {0, 0, 10}, kGravity, 0.05f, 5, 2, 4, points, floor);
    EXPECT_EQ(window.stored, 2);
    EXPECT_EQ(window.target, full.target);

    // The hit belongs to the step that reached it: a window that has just revealed that step shows both.
    const int last = full.stored - 2;
    // The full walk stores the hit as its final point, so last is the index of the point just
    // before it.
    auto edge = ArcWalk::Walk({0, 2, 0}, {0, 0, 10}, kGravity, 0.05f, 5, last, last + 1, points, floor);
    EXPECT_EQ(edge.stored, 2);
    EXPECT_EQ(points[1], full.target);
}

TEST(ArcWalk, AnArcThatMeetsNothingAimsFarAboveTheLevel) {
    std::array<Vec3, 101> points{};
    auto nothing = [](Vec3, Vec3, Vec3&) { return false; };
    auto r = ArcWalk::Walk({0, 2, 0}, {0, 10, 10}, kGravity, 0.05f, 5, 0, 1000, points, nothing);
    EXPECT_FALSE(r.hit);
    EXPECT_EQ(r.target, ArcWalk::kMissTarget);
    EXPECT_LE(r.stored, 101);
}

TEST(FoamJet, EmitsByGameTimeAndCutsTheLineAtItsLength) {
    struct Case {
        float dt;
        int frames;
        int expectedPoints;
    };
    // 30 passes of a 1/60 s frame emit every 0.05 s of summed pass time: 10 points a frame; at 0.15 speed, 1.5.
    for (auto [dt, frames, expected] : {Case{1 / 60.0f, 1, 10}, Case{0.15f / 60, 2, 3}}) {
        FoamJet jet;
        jet.Init(0.05f, 5);
        // The slow case runs two frames to show that the remainder carries over: 0.075 s of pass
        // time a frame makes 0.15 s, hence 3 points.
        for (int f = 0; f < frames; ++f) jet.Refresh({0, 0, 0}, {0, 0, 2}, true, dt, kGravity);
        EXPECT_EQ(jet.PointCount(), expected) << dt;
    }

    FoamJet jet;
    jet.Init(0.05f, 5);
    for (int f = 0; f < 60; ++f) jet.Refresh({0, 0, 0}, {0, 8, 30}, true, 1 / 60.0f, kGravity);
    float length = 0;
    for (int i = 1; i < jet.LineCount(); ++i) length += eng::Length(jet.Line()[i] - jet.Line()[i - 1]);
    // The line may overshoot the limit by part of a segment but must not fall short of it. Having
    // fewer line points than emitted points shows that the cut took place.
    EXPECT_LT(length, FoamJet::MAX_STREAM_LENGTH + 5);
    EXPECT_GE(length, FoamJet::MAX_STREAM_LENGTH);
    EXPECT_LT(jet.LineCount(), jet.PointCount());
    EXPECT_LT(jet.Line()[0].z, jet.Line()[jet.LineCount() - 1].z);  // the line starts at the muzzle
}

TEST(FoamJet, DoesNothingBeforeInit) {
    FoamJet jet;
    jet.Refresh({0, 0, 0}, {0, 0, 1}, true, 0.1f, kGravity);
    EXPECT_EQ(jet.PointCount(), 0);
}

TEST(StairRandom, TheSameIdGivesTheSameSequence) {
    StairRandom a(StairRandom::SeedOf("harbour_03")), b(StairRandom::SeedOf("harbour_03")),
        c(StairRandom::SeedOf("canyon_01"));
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        float va = a.Value(), vc = c.Value();
        EXPECT_EQ(va, b.Value());
        EXPECT_GE(va, 0);
        EXPECT_LE(va, 1);
        // Gathered over all draws, so a single equal pair from two different ids does not fail the
        // test.
        differs = differs || va != vc;
    }
    EXPECT_TRUE(differs);
    // The seed is the sum of the character codes, here 97 + 98 = 195.
    EXPECT_EQ(StairRandom::SeedOf("ab"), uint32_t('a' + 'b'));
}

}  // namespace
