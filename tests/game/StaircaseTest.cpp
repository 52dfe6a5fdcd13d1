/*
 * Checks the stairs that EndLevelPlatforms::Layout computes from settings, a level name, a level
 * number, the track distance and a colour count. Layout is called directly on plain records, with
 * no engine running. One test pins down values, colours, spacing and the tutorial flag; the other
 * compares repeated layouts and the rule for heights.
 */
#include "game/level/EndLevelPlatforms.h"
#include "game/level/Platform.h"
#include "settings/records/PellomarSettingsRecords.h"

#include <gtest/gtest.h>

namespace {

// Step i is worth 1 + 0.5 * i, so five steps end at x3.00. The z range is fixed at 3 to 4, which
// the spacing checks below rely on.
settings::YardStickSettings Stairs(int steps, float minHeight, float maxHeight) {
    settings::YardStickSettings s;
    s.numPlatforms = steps;
    s.startValue = 1;
    s.increaseValue = 0.5f;
    s.minHeightRange = minHeight;
    s.maxHeightRange = maxHeight;
    s.minZRange = 3;
    s.maxZRange = 4;
    return s;
}

TEST(Staircase, StepsCountUpInValueCycleTheColoursAndStandBesideTheTrack) {
    const auto steps = EndLevelPlatforms::Layout(Stairs(5, 1, 2), "harbour_03", 2, 20, 2);
    ASSERT_EQ(steps.size(), 5u);
    const char* labels[] = {"x1.00", "x1.50", "x2.00", "x2.50", "x3.00"};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Platform::Label(steps[i].value), labels[i]);
        EXPECT_EQ(steps[i].colour, int(i % 2));
        EXPECT_FLOAT_EQ(steps[i].localPosition.x, 10);  // half the distance between the tracks
        EXPECT_EQ(steps[i].showTutorial, i < 2) << i;
        if (i > 0) {
            const float dz = steps[i].localPosition.z - steps[i - 1].localPosition.z;
            EXPECT_GE(dz, 3);
            EXPECT_LE(dz, 4);
        }
    }
    // Only the third argument differs from the call above, so it alone turns the tutorial off.
    for (const auto& step : EndLevelPlatforms::Layout(Stairs(5, 1, 2), "harbour_03", 3, 20, 2))
        EXPECT_FALSE(step.showTutorial);
    EXPECT_TRUE(EndLevelPlatforms::Layout(Stairs(0, 1, 2), "harbour_03", 2, 20, 2).empty());
}

TEST(Staircase, TheSameLevelGetsTheSameStairsAndLowStepsNeverGoDown) {
    const auto a = EndLevelPlatforms::Layout(Stairs(60, 0.5f, 0.5f), "harbour_03", 5, 20, 3);
    const auto b = EndLevelPlatforms::Layout(Stairs(60, 0.5f, 0.5f), "harbour_03", 5, 20, 3);
    const auto c = EndLevelPlatforms::Layout(Stairs(60, 0.5f, 0.5f), "canyon_01", 5, 20, 3);
    bool wentDown = false, differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].localPosition, b[i].localPosition);
        // One step that differs is enough, since two levels may agree on some steps by chance.
        differs = differs || a[i].localPosition != c[i].localPosition;
        EXPECT_GE(a[i].localPosition.y, 0);
        if (i == 0) continue;
        const float prev = a[i - 1].localPosition.y, y = a[i].localPosition.y;
        // A step below 1 must be followed by a higher one, so a fall can only start from a height
        // of 1 or more.
        if (prev < 1) EXPECT_GT(y, prev) << i;
        wentDown = wentDown || y < prev;
    }
    EXPECT_TRUE(wentDown);  // downward draws do happen higher up
    EXPECT_TRUE(differs);
}

}  // namespace
