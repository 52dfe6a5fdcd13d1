/*
 * Checks that Random repeats for a given seed, keeps to its ranges, and that the shared generator
 * is tied to the engine's start and shutdown. Sequences are compared through Draw, which advances
 * the generator it is given.
 */
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using eng::Random;

std::vector<uint32_t> Draw(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextUInt());
    return out;
}

TEST(RandomNumbers, SameSeedRepeatsAndOtherSeedsDiffer) {
    Random a(42), b(42), c(43);
    auto first = Draw(a, 16);
    EXPECT_EQ(first, Draw(b, 16));
    EXPECT_NE(first, Draw(c, 16));
    a.Seed(42);
    EXPECT_EQ(first, Draw(a, 16));
}

TEST(RandomNumbers, IntegerRangesExcludeTheirTop) {
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    // An empty or reversed range yields its first argument. Otherwise 400 draws are ample to see
    // every value, so the sets must match exactly.
    for (auto& [min, max, expected] :
         {Case{3, 3, {3}}, Case{5, 2, {5}}, Case{-2, 0, {-2, -1}}, Case{0, 4, {0, 1, 2, 3}}, Case{7, 8, {7}}}) {
        Random r(7);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(r.Range(min, max));
        EXPECT_EQ(seen, expected) << "[" << min << ", " << max << ")";
    }
    // The whole span of ints, without overflow.
    Random r(9);
    for (int i = 0; i < 100; ++i) {
        // The width, 4294967295, does not fit a signed 32-bit int.
        int v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(RandomNumbers, FloatRangesStayWithinBothEnds) {
    Random r(11);
    // Both start at the wrong end, so the first draws replace them.
    float lo = 1, hi = -1;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-45.0f, 0.0f);
        ASSERT_GE(v, -45.0f);
        ASSERT_LE(v, 0.0f);
        float u = r.NextFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // Unlike the int version, reversed float bounds still cover the interval between them.
        float w = r.Range(2.0f, 1.0f);  // reversed bounds
        ASSERT_GE(w, 1.0f);
        ASSERT_LE(w, 2.0f);
        lo = std::min(lo, r.Value());
        hi = std::max(hi, r.Value());
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(0.5f, 0.5f), 0.5f);
}

TEST(RandomNumbers, SharedGeneratorRestartsFromTheDefaultSeedAtShutdown) {
    Random::SetDefaultSeed(1234);
    eng::Engine::Start();
    auto first = Draw(Random::Shared(), 8);
    eng::Engine::Shutdown();
    eng::Engine::Start();
    // A generator that kept its state would continue with its ninth number here.
    EXPECT_EQ(first, Draw(Random::Shared(), 8));
    Random::Shared().Seed(99);
    Random expected(99);
    EXPECT_EQ(Draw(expected, 4), Draw(Random::Shared(), 4));
    eng::Engine::Shutdown();
    // The default seed outlasts the engine, so it is put back for later tests.
    Random::SetDefaultSeed(Random::kDefaultSeed);
}

}  // namespace
