#pragma once

#include "game/level/LevelFile.h"
#include "platform/math/Math.h"

#include <vector>

/// Where everything of a level file stands, in the track's own space (the lane runs along +z at x = 0, the
/// runner starts at the origin). The level builder makes bodies from it; keeping the placement apart from
/// the scene lets it be checked without one.
struct LevelLayout {
    static constexpr float LANE_WIDTH = 3.0f;        ///< width of the ground under the runner
    static constexpr float GROUND_DEPTH = 1.0f;      ///< thickness of ground boxes below their top
    static constexpr float KILL_DEPTH = 6.0f;        ///< how far below the ground a kill box waits
    static constexpr float RUN_OUT = 6.0f;           ///< ground beyond the finish line
    static constexpr float STAIR_GAP = 3.0f;         ///< from the end of the run-out to the staircase
    static constexpr float TARGET_CELL_SIZE = 0.9f;  ///< edge of a tutorial cell

    /// An axis-aligned box by its centre and full size.
    struct Box {
        eng::Vec3 center{0}, size{0};
        float Top() const { return center.y + size.y / 2; }
        float Front() const { return center.z - size.z / 2; }
        float Back() const { return center.z + size.z / 2; }
    };
    /// A level object that is not plain ground: where it stands (on the ground) and the piece it comes from.
    struct Placed {
        LevelFile::Kind kind;
        eng::Vec3 position{0};  ///< on the ground at the piece's start
        const LevelFile::Piece* piece = nullptr;
        float groundAfter = 0;  ///< ground height after the piece
    };

    std::vector<Box> ground;  ///< flush neighbours merged into one box: their seams would bump the runner
    std::vector<Box> walls;   ///< climbable blocks standing on the ground
    std::vector<Box> killBoxes;
    std::vector<eng::Vec3> checkpoints;
    std::vector<Placed> objects;
    std::vector<Box> targetCells;  ///< the tutorial's cells, one target's after another
    eng::Vec3 finish{0};           ///< the finish line, on the ground
    eng::Vec3 stairBase{0};        ///< where the staircase's steps start
    float lowest = 0;              ///< lowest ground height of the level

    static LevelLayout Build(const LevelFile& level);

private:
    void AddGround(float z0, float z1, float top);
};
