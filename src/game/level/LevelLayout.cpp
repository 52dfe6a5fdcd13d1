/*
 * Walks the pieces once with a cursor (z along the track, h for the ground height) and turns each
 * into ground, walls, kill boxes, checkpoints or placed objects. The tutorial cells need a second
 * pass, because their ramp depends on a wall that comes later in the list. Placed objects hold
 * pointers into the level's own pieces, so the LevelFile must outlive the layout and keep its
 * piece list unchanged.
 */
#include "game/level/LevelLayout.h"

#include <algorithm>

using Kind = LevelFile::Kind;
using Field = LevelFile::Field;

// Only the last box is tested for a merge, which is enough because Build lays ground in rising z.
// The strip from -2 to 0 followed by a floor of 8 at height 0 becomes one box from -2 to 8, with
// centre 3 and size 10.
void LevelLayout::AddGround(float z0, float z1, float top) {
    if (z1 <= z0) return;
    if (!ground.empty()) {
        Box& last = ground.back();
        if (std::abs(last.Back() - z0) < 1e-4f && std::abs(last.Top() - top) < 1e-4f) {
            // Read before the size changes, since Front() is derived from both centre and size.
            const float front = last.Front();
            last.size.z = z1 - front;
            last.center.z = (front + z1) / 2;
            return;
        }
    }
    ground.push_back({{0, top - GROUND_DEPTH / 2, (z0 + z1) / 2}, {LANE_WIDTH, GROUND_DEPTH, z1 - z0}});
}

LevelLayout LevelLayout::Build(const LevelFile& level) {
    LevelLayout out;
    float z = 0;
    float h = 0;
    out.AddGround(-2, 0, 0);  // a little ground behind the start, so the runner never stands on an edge
    // Takes h by reference, so the box hangs below the ground height at the moment of the call. It
    // reaches 2 past each end: a gap from 8 to 12 gives a box from 6 to 14.
    auto killBelow = [&](float z0, float z1) {
        out.killBoxes.push_back({{0, h - KILL_DEPTH, (z0 + z1) / 2}, {LANE_WIDTH + 8, 1, z1 - z0 + 4}});
    };
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelFile::Piece& p = level.pieces[i];
        const float length = p.Get(Field::Length);
        const eng::Vec3 at{0, h, z};
        switch (p.kind) {
            case Kind::Floor:
                out.AddGround(z, z + length, h);
                z += length;
                break;
            case Kind::Step:
                // The height changes before the ground is laid, so the whole length lies at the
                // new level and the edge is at the piece's start.
                h += p.Get(Field::Height);
                out.AddGround(z, z + length, h);
                z += length;
                break;
            case Kind::Wall: {
                const float t = p.Get(Field::Thickness), height = p.Get(Field::Height);
                out.AddGround(z, z + t, h);
                out.walls.push_back({{0, h + height / 2, z + t / 2}, {LANE_WIDTH, height, t}});
                z += t;
                break;
            }
            case Kind::Gap:
                killBelow(z, z + length);
                z += length;
                break;
            case Kind::Checkpoint:
                out.checkpoints.push_back(at);
                out.AddGround(z, z + 1, h);
                z += 1;
                break;
            case Kind::FallingFloor:
                // The planks are the ground here; a miss falls into the kill box.
                killBelow(z, z + length);
                out.objects.push_back({p.kind, at, &p, h});
                z += length;
                break;
            case Kind::Barrel:
            case Kind::TutorialTarget:
                out.AddGround(z, z + length, h);
                out.objects.push_back({p.kind, at, &p, h});
                z += length;
                break;
            case Kind::BouncePad:
            case Kind::LooseBlock:
            case Kind::PushBlock:
            case Kind::Doors: {
                // These kinds take a fixed stretch of ground; a length in the piece has no effect
                // on them.
                const float span = p.kind == Kind::BouncePad ? 3.0f : 4.0f;
                out.AddGround(z, z + span, h);
                out.objects.push_back({p.kind, at, &p, h});
                z += span;
                break;
            }
            case Kind::Finish:
                out.finish = at;
                // With the finish at z = 40 the run-out ends at 46 and the stairs start at 49.
                out.AddGround(z, z + RUN_OUT, h);
                z += RUN_OUT;
                // The run-out ends at a drop: the staircase begins across a gap that only foam bridges, and the
                // kill box under it is how a winner's race ends.
                out.stairBase = {0, h, z + STAIR_GAP};
                break;
            case Kind::Count:
                break;
        }
        out.lowest = std::min(out.lowest, h);
    }
    // The tutorial's cells form a ramp in front of whatever stands at the end of its zone.
    for (const Placed& o : out.objects) {
        if (o.kind != Kind::TutorialTarget) continue;
        const float end = o.position.z + o.piece->Get(Field::Length);
        // The ramp climbs 2 unless a wall begins where the zone ends; then it climbs to that
        // wall's top.
        float rise = 2;
        for (const Box& w : out.walls)
            if (std::abs(w.Front() - end) < 0.01f) rise = w.Top() - o.position.y;
        const int cells = int(o.piece->Get(Field::Cells));
        for (int c = 0; c < cells; ++c) {
            // Samples the middle of each cell's share. Two cells, a rise of 4 and an end at 20
            // give heights 1 and 3 above the ground, at z = 17.675 and 18.925.
            const float t = (c + 0.5f) / cells;
            const float s = TARGET_CELL_SIZE;
            out.targetCells.push_back({{0, o.position.y + rise * t, end - 2.5f * (1 - t) - s / 2}, {LANE_WIDTH, s, s}});
        }
    }
    return out;
}
