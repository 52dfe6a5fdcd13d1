/*
 * Turns parsed JSON into a LevelFile, or stops at the first problem with a message naming the file
 * and the place. One table describes the kinds of piece, and Read uses it to recognise a kind,
 * refuse foreign fields, fill in defaults and check ranges. Read also carries two facts from piece
 * to piece, the number of finishes and whether a hazard has come since the last checkpoint, so the
 * order of the pieces matters.
 */
#include "game/level/LevelFile.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using Kind = LevelFile::Kind;
using Field = LevelFile::Field;

// The fallback stands in for an absent optional field. It passes through the same range check as a
// written value, so it must lie within min and max, both inclusive. A required field never uses
// its fallback, which may therefore lie outside.
struct FieldRule {
    Field field;
    float fallback;
    float min, max;
    bool required = false;
};

// The name is the text a level file writes under "kind". It is a view of a literal, so KindName
// can hand it out without a copy.
struct KindRule {
    Kind kind;
    std::string_view name;
    std::vector<FieldRule> fields;
};

// One row per kind: the fields it reads, with their defaults and the range a designer may use. The ranges
// keep every level playable: walls a runner can climb in one go, gaps a globule arc can bridge.
const std::vector<KindRule>& Rules() {
    // Built once, on the first call, and never changed, so pointers to its rows stay valid while
    // Read uses them.
    static const std::vector<KindRule> rules = {
        {Kind::Floor, "floor", {{Field::Length, 0, 1, 80, true}}},
        {Kind::Step, "step", {{Field::Height, 0, -4, 4, true}, {Field::Length, 2, 0.5f, 20}}},
        {Kind::Wall, "wall", {{Field::Height, 0, 0.5f, 12, true}, {Field::Thickness, 1.5f, 0.3f, 8}}},
        {Kind::Gap, "gap", {{Field::Length, 0, 1, 12, true}}},
        {Kind::Checkpoint, "checkpoint", {}},
        {Kind::Barrel, "barrel", {{Field::Length, 8, 3, 20}, {Field::Speed, 3, 0.5f, 10}, {Field::Globules, 5, 1, 30}}},
        {Kind::FallingFloor, "fallingFloor", {{Field::Length, 6, 2, 20}}},
        {Kind::BouncePad,
         "bouncePad",
         {{Field::Angle, 25, -60, 60}, {Field::Force, 9, 2, 25}, {Field::Stoppers, 2, 1, 4}}},
        {Kind::LooseBlock, "looseBlock", {{Field::Height, 2, 0.5f, 6}}},
        {Kind::PushBlock, "pushBlock", {{Field::Height, 1.5f, 0.5f, 5}, {Field::Force, 30, 1, 200}}},
        {Kind::Doors, "doors", {{Field::Height, 3, 1, 8}, {Field::Delay, 1.2f, 0.2f, 6}}},
        {Kind::TutorialTarget,
         "tutorialTarget",
         {{Field::Length, 6, 2, 20}, {Field::Cells, 6, 1, 20}, {Field::Percent, 0.5f, 0.05f, 1}}},
        {Kind::Finish, "finish", {}},
    };
    return rules;
}

// Indexed by the numeric value of Field, so the order must match the enumerators; inserting one in
// only one place would shift the names after it.
constexpr std::string_view kFieldNames[] = {"length",   "height", "thickness", "angle", "force",   "speed",
                                            "globules", "cells",  "percent",   "delay", "stoppers"};

// These kinds need a checkpoint between one and the next. Walls, steps and the loose and pushed
// blocks do not count.
bool IsHazard(Kind kind) {
    return kind == Kind::Gap || kind == Kind::Barrel || kind == Kind::FallingFloor || kind == Kind::BouncePad ||
           kind == Kind::Doors;
}

// Drops trailing zeros, so limits read as 80 or 0.5 in messages.
std::string Fmt(float v) { return fmt::format("{:g}", v); }

}  // namespace

std::string_view LevelFile::KindName(Kind kind) {
    for (const KindRule& r : Rules())
        if (r.kind == kind) return r.name;
    return "?";
}

std::string_view LevelFile::FieldName(Field field) { return kFieldNames[size_t(field)]; }

// On failure the result is empty and error is filled in; on success error is left as it was. A
// floor without its length, first in the level "a1", gives "levels/a1.json: pieces[0].length: is
// missing".
std::optional<LevelFile> LevelFile::Read(const eng::Value& json, std::string_view id, std::string& error) {
    const std::string file = fmt::format("levels/{}.json", id);
    auto fail = [&](std::string_view where, std::string_view what) {
        error = fmt::format("{}: {}: {}", file, where, what);
        return std::nullopt;
    };
    if (!json.IsTable()) return fail("(top)", "must be an object");

    LevelFile level;
    level.id = std::string(id);
    if (const eng::Value& world = json["world"]; world.IsString())
        level.world = *world.AsString();
    else
        return fail("world", "must be the text of a world id");
    level.idea = json["idea"].GetString();
    // An absent or null distance keeps the value a new LevelFile starts with; 6 and 60 themselves
    // are accepted.
    if (const eng::Value& lane = json["laneDistance"]; !lane.IsNull()) {
        if (!lane.IsNumber() || lane.GetFloat() < 6 || lane.GetFloat() > 60)
            return fail("laneDistance", "must be a number between 6 and 60");
        level.laneDistance = lane.GetFloat();
    }

    const eng::List* pieces = json["pieces"].AsList();
    // Refusing an empty list here is also what allows the call to front() after the loop.
    if (!pieces || pieces->empty()) return fail("pieces", "must be a list of pieces");
    int finishes = 0;
    bool hazardSinceCheckpoint = false;
    for (size_t i = 0; i < pieces->size(); ++i) {
        const eng::Value& p = (*pieces)[i];
        const std::string where = fmt::format("pieces[{}]", i);
        if (!p.IsTable()) return fail(where, "must be an object");
        const std::string kindName = p["kind"].GetString();
        const KindRule* rule = nullptr;
        for (const KindRule& r : Rules())
            if (r.name == kindName) rule = &r;
        if (!rule) return fail(where + ".kind", fmt::format("unknown kind \"{}\"", kindName));

        Piece piece;
        piece.kind = rule->kind;
        // A misspelt optional field would otherwise be ignored and its default used unnoticed.
        // Kinds without fields, such as a checkpoint, accept nothing but "kind".
        for (const auto& [key, value] : *p.AsTable()) {
            if (key == "kind") continue;
            bool known = false;
            for (const FieldRule& f : rule->fields) known = known || FieldName(f.field) == key;
            if (!known) return fail(where + "." + key, fmt::format("is not a field of a {}", kindName));
        }
        // Goes through the rule's fields rather than the file's, so absent ones are seen too: a
        // step without a length gets 2, while one without a height is refused.
        for (const FieldRule& f : rule->fields) {
            const std::string fieldWhere = where + "." + std::string(FieldName(f.field));
            const eng::Value& v = p[FieldName(f.field)];
            float value = f.fallback;
            if (v.IsNull()) {
                if (f.required) return fail(fieldWhere, "is missing");
            } else if (!v.IsNumber() || !std::isfinite(v.GetFloat())) {
                return fail(fieldWhere, "must be a number");
            } else {
                value = v.GetFloat();
            }
            if (value < f.min || value > f.max)
                return fail(fieldWhere, fmt::format("must be between {} and {}", Fmt(f.min), Fmt(f.max)));
            // Stored under the field's enum value, the same index that FieldName uses.
            piece.values[size_t(f.field)] = value;
        }
        // A death must never cost more than one hazard: the start counts as the first checkpoint.
        if (piece.kind == Kind::Checkpoint) hazardSinceCheckpoint = false;
        // Floor, gap, floor, barrel fails at pieces[3]; with a checkpoint anywhere between the gap
        // and the barrel it passes.
        if (IsHazard(piece.kind)) {
            if (hazardSinceCheckpoint) return fail(where, "needs a checkpoint between it and the hazard before");
            hazardSinceCheckpoint = true;
        }
        if (piece.kind == Kind::Finish) {
            ++finishes;
            // Comparing i + 1 with the size avoids subtracting from an unsigned number.
            if (i + 1 != pieces->size()) return fail(where, "the finish must be the last piece");
        }
        level.pieces.push_back(piece);
    }
    // A finish before the end has already failed above, so the count here is 0 or 1, and this
    // catches a level without one.
    if (finishes != 1) return fail("pieces", "must end with one finish");
    if (level.pieces.front().kind != Kind::Floor) return fail("pieces[0]", "must be a floor to start on");
    return level;
}
