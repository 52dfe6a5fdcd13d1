#pragma once

#include "platform/data/Value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a designer writes for one level: a readable list of pieces laid one after the other along the track,
/// from the start to the finish. Read from "levels/<id>.json"; the level builder turns it into the scene.
///
///   { "world": "harbour", "idea": "...", "pieces": [ { "kind": "floor", "length": 8 }, { "kind": "wall",
///     "height": 3 }, { "kind": "gap", "length": 4 }, { "kind": "checkpoint" }, { "kind": "finish" } ] }
///
/// Each piece starts where the previous one ended (the cursor moves along +z and keeps the floor height).
struct LevelFile {
    enum class Kind {
        Floor,           ///< flat ground: length
        Step,            ///< ground steps up or down by height (negative is down), over length
        Wall,            ///< a climbable block on the ground: height, thickness
        Gap,             ///< no ground over length, a kill box below
        Checkpoint,      ///< a respawn point
        Barrel,          ///< a spiked barrel rolling back and forth over length; globules to stop it
        FallingFloor,    ///< planks of length that drop under the runner unless foamed first
        BouncePad,       ///< launches the runner at angle with force; stoppers to disable it
        LooseBlock,      ///< a block that tumbles when touched unless foam freezes it: height
        PushBlock,       ///< a body that is pushed away by the racers: height
        Doors,           ///< doors opening and closing on a pattern; foam jams them: height
        TutorialTarget,  ///< the tutorial's slow-motion zone of length with cells of foam to hit
        Finish,          ///< the finish line; the run-out and the staircase follow
        Count
    };

    /// The numbers a piece may carry. Which apply to a kind, and their defaults and ranges, is a table.
    enum class Field {
        Length,
        Height,
        Thickness,
        Angle,
        Force,
        Speed,
        Globules,
        Cells,
        Percent,
        Delay,
        Stoppers,
        Count
    };

    struct Piece {
        Kind kind = Kind::Floor;
        std::array<float, size_t(Field::Count)> values{};
        float Get(Field f) const { return values[size_t(f)]; }
    };

    std::string id;           ///< the level's client id, the file's name
    std::string world;        ///< world client id of its scenery
    std::string idea;         ///< one line for the designer: what the level is about
    float laneDistance = 20;  ///< sideways distance to the rival's lane
    std::vector<Piece> pieces;

    /// Reads a parsed file. On a mistake, `error` names the file and the field ("levels/x.json: pieces[2].height:
    /// must be between 0.5 and 12") and the result is empty.
    static std::optional<LevelFile> Read(const eng::Value& json, std::string_view id, std::string& error);

    static std::string_view KindName(Kind kind);
    static std::string_view FieldName(Field field);
};
