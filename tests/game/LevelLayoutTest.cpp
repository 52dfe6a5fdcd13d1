/*
 * Builds tiny levels from hand-written pieces and checks where LevelLayout::Build puts ground,
 * walls, kill boxes, the finish and tutorial cells. P makes one piece and Level wraps the pieces
 * into a LevelFile. Pieces follow one another along z from 0, so the expected positions are
 * running sums of lengths and thicknesses.
 */
#include "game/level/LevelLayout.h"

#include <gtest/gtest.h>

namespace {

using Kind = LevelFile::Kind;
using Field = LevelFile::Field;

LevelFile::Piece P(Kind kind, std::initializer_list<std::pair<Field, float>> values = {}) {
    LevelFile::Piece p;
    p.kind = kind;
    // The field's enum value is its index in values; a field that is not listed keeps what Piece
    // starts with.
    for (auto [f, v] : values) p.values[size_t(f)] = v;
    return p;
}

LevelFile Level(std::vector<LevelFile::Piece> pieces) {
    LevelFile level;
    level.id = "t";
    level.pieces = std::move(pieces);
    return level;
}

TEST(LevelLayout, MergesFlushGroundAndLeavesGapsToTheKillBox) {
    auto layout = LevelLayout::Build(
        Level({P(Kind::Floor, {{Field::Length, 8}}), P(Kind::Wall, {{Field::Height, 3}, {Field::Thickness, 1}}),
               P(Kind::Floor, {{Field::Length, 4}}), P(Kind::Gap, {{Field::Length, 3}}),
               P(Kind::Floor, {{Field::Length, 5}}), P(Kind::Finish)}));
    // The wall stands on ground that runs on under it; the gap splits the ground in two.
    ASSERT_EQ(layout.ground.size(), 2u);
    EXPECT_FLOAT_EQ(layout.ground[0].Front(), -2);
    // Floor 8, wall 1 and floor 4 add up to 13; the ground also reaches 2 behind the start.
    EXPECT_FLOAT_EQ(layout.ground[0].Back(), 13);
    EXPECT_FLOAT_EQ(layout.ground[0].Top(), 0);
    EXPECT_FLOAT_EQ(layout.ground[1].Front(), 16);
    ASSERT_EQ(layout.walls.size(), 1u);
    EXPECT_FLOAT_EQ(layout.walls[0].Top(), 3);
    EXPECT_FLOAT_EQ(layout.walls[0].Front(), 8);
    ASSERT_EQ(layout.killBoxes.size(), 1u);
    EXPECT_LT(layout.killBoxes[0].Top(), 0);
    // The gap takes z 13 to 16 and the last floor adds 5.
    EXPECT_FLOAT_EQ(layout.finish.z, 21);
    EXPECT_GT(layout.stairBase.z, layout.finish.z + LevelLayout::RUN_OUT);
}

TEST(LevelLayout, TutorialCellsRampUpToTheWallAtTheEndOfTheirZone) {
    auto layout = LevelLayout::Build(
        Level({P(Kind::Floor, {{Field::Length, 4}}), P(Kind::TutorialTarget, {{Field::Length, 6}, {Field::Cells, 4}}),
               P(Kind::Wall, {{Field::Height, 4}, {Field::Thickness, 1}}), P(Kind::Finish)}));
    ASSERT_EQ(layout.targetCells.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_GT(layout.targetCells[i].center.y, layout.targetCells[i - 1].center.y);
        EXPECT_GT(layout.targetCells[i].center.z, layout.targetCells[i - 1].center.z);
    }
    EXPECT_LT(layout.targetCells.back().center.y, 4);
    // Floor 4 plus a target zone of 6 puts that face at z 10.
    EXPECT_LE(layout.targetCells.back().Back(), 10);  // the wall's face
}

}  // namespace
