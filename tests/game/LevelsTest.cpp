// The packaged levels and their recorded rival runs, checked as content: what a designer can break by editing
// a file.

#include "content/game/Levels.h"
#include "game/level/LevelLayout.h"
#include "game/rival/GhostEvents.h"
#include "kit/ghosts/GhostData.h"
#include "kit/ghosts/GhostManager.h"
#include "platform/data/Json.h"
#include "platform/storage/Resources.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using Kind = LevelFile::Kind;
using Field = LevelFile::Field;

// Runs are numbered from 0, so the last one is 3.
constexpr int kRunsPerLevel = 4;

// The client ids of the levels in playing order. The config orders levels by object id, so a first
// pass maps object ids to client ids, which are also the ids of the level files. An ordered id
// without a level entry adds an empty string instead of being dropped, so the later positions do
// not shift.
std::vector<std::string> LevelOrder() {
    const auto json = eng::Json::Decode(eng::Resources::RequireText("Configs/Levels.json"));
    std::map<std::string, std::string> clientIds;
    for (const eng::Value& l : *(*json)["levels"].AsList())
        clientIds[l["object_id"].GetString()] = l["client_id"].GetString();
    std::vector<std::string> order;
    for (const eng::Value& id : *(*json)["level_order"]["ordered_level_ids"].AsList())
        order.push_back(clientIds[id.GetString()]);
    return order;
}

// The margin shrinks the box on every side, so a point that only grazes a face is outside. With
// margin 0.3 a box 1 thick holds points less than 0.2 from its middle, and a box 0.6 thick or less
// holds none.
bool Inside(const LevelLayout::Box& box, eng::Vec3 p, float margin) {
    const eng::Vec3 half = box.size / 2.0f - margin;
    return glm::all(glm::lessThan(glm::abs(p - box.center), half));
}

/// Why a recorded run no longer fits the level as it is laid out now, or nothing when it does: it must start at
/// the spawn point, end on the finish line, never pass through a wall, and never run below the ground except
/// while it is dying.
std::optional<std::string> Misfit(const kit::GhostData& run, const LevelLayout& layout) {
    // Comes first because front() and back() below need a frame to exist.
    if (run.m_frames.size() < 2) return "it has no frames";
    if (glm::length(run.m_frames.front().position) > 0.05f) return "it does not start at the spawn point";
    const float end = run.m_frames.back().position.z;
    // Compared before the frames are walked, so a moved finish line is reported ahead of any wall
    // or ground trouble.
    if (std::abs(end - layout.finish.z) > 1.5f)
        return fmt::format("it ends at z {:.2f}, the finish line is at z {:.2f}", end, layout.finish.z);
    bool dying = false;
    for (size_t i = 0; i < run.m_frames.size(); ++i) {
        const kit::GhostFrame& f = run.m_frames[i];
        // events is a set of bits, with the enum value as the bit number. Dying lasts from the DIE
        // frame up to the RESURRECT frame, which is itself checked against the ground again; if
        // one frame has both bits, RESURRECT wins.
        if (f.events & (1 << int(GhostEvent::DIE))) dying = true;
        if (f.events & (1 << int(GhostEvent::RESURRECT))) dying = false;
        // The body's middle, half a metre above its feet.
        const eng::Vec3 body = f.position + eng::Vec3(0, 0.5f, 0);
        // Walls are checked while dying too; only the ground check is skipped then.
        for (const LevelLayout::Box& wall : layout.walls)
            if (Inside(wall, body, 0.15f)) return fmt::format("frame {} at z {:.2f} is inside a wall", i, f.position.z);
        // A fall into a gap takes the run below ground level, which is allowed until it
        // resurrects. Otherwise the tested point is 0.35 above the feet and the box is shrunk by
        // 0.3, so feet count as under the ground once they are more than 0.65 below its top.
        if (dying) continue;
        for (const LevelLayout::Box& ground : layout.ground)
            if (Inside(ground, f.position + eng::Vec3(0, 0.35f, 0), 0.3f))
                return fmt::format("frame {} at z {:.2f} runs under the ground", i, f.position.z);
    }
    return std::nullopt;
}

// A missing file, broken JSON and data that FromJson turns down all come back as nothing.
std::optional<kit::GhostData> ReadRun(const std::string& level, int n) {
    const auto text = eng::Resources::Text("GhostData/" + kit::GhostManager::GhostFileName(level, n) + ".bytes");
    const auto json = text ? eng::Json::Decode(*text) : std::nullopt;
    return json ? kit::GhostData::FromJson(*json) : std::nullopt;
}

TEST(Levels, TwentyLevelsInFourWorldsOfFiveReadAndUseEveryLevelObjectTwice) {
    std::vector<std::string> errors;
    std::map<std::string, LevelFile> levels;
    // The pair builds its key before its value, so the id is copied before the level is moved
    // from. If two files share an id, only the first is kept.
    for (LevelFile& level : content::ReadLevelFiles(&errors)) levels.emplace(level.id, std::move(level));
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    const std::vector<std::string> order = LevelOrder();
    ASSERT_EQ(order.size(), 20u);
    EXPECT_EQ(order.front(), "tutorial");
    std::map<Kind, std::set<std::string>> usedBy;
    std::vector<std::string> worlds;
    for (const std::string& id : order) {
        ASSERT_TRUE(levels.count(id)) << id << " is listed but has no level file";
        const LevelFile& level = levels.at(id);
        worlds.push_back(level.world);
        // A set of level ids, so a level that uses a kind several times still counts once.
        for (const LevelFile::Piece& p : level.pieces) usedBy[p.kind].insert(id);
    }
    // Integer division finds the first level of each five: for i = 7, 7 / 5 * 5 is 5. Twenty
    // levels make four such runs, so the count of four worlds below also proves that no world
    // comes back later.
    for (size_t i = 0; i < worlds.size(); ++i)
        EXPECT_EQ(worlds[i], worlds[i / 5 * 5]) << order[i] << " is out of its world's run of five";
    EXPECT_EQ(std::set<std::string>(worlds.begin(), worlds.end()).size(), 4u);
    for (Kind kind : {Kind::Barrel, Kind::FallingFloor, Kind::BouncePad, Kind::LooseBlock, Kind::PushBlock, Kind::Doors,
                      Kind::Checkpoint})
        EXPECT_GE(usedBy[kind].size(), 2u) << LevelFile::KindName(kind) << " is in fewer than two levels";
}

TEST(Levels, EveryRecordedRunStillFitsItsLevel) {
    std::map<std::string, LevelFile> levels;
    for (LevelFile& level : content::ReadLevelFiles()) levels.emplace(level.id, std::move(level));
    const std::vector<std::string> order = LevelOrder();
    // Starts at 1 because index 0 is the tutorial.
    for (size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(levels.count(order[i]));
        const LevelLayout layout = LevelLayout::Build(levels.at(order[i]));
        EXPECT_EQ(kit::GhostManager::FileCount(order[i]), kRunsPerLevel);
        // Gathered over all four runs: one fall in any of them is enough for the level.
        bool fell = false;
        for (int n = 0; n < kRunsPerLevel; ++n) {
            const std::optional<kit::GhostData> run = ReadRun(order[i], n);
            ASSERT_TRUE(run) << "run " << n << " is missing or unreadable";
            if (const auto why = Misfit(*run, layout)) ADD_FAILURE() << "run " << n << " no longer fits: " << *why;
            for (const kit::GhostFrame& f : run->m_frames) {
                fell = fell || (f.events & (1 << int(GhostEvent::DIE)));
                // Metres to millimetres, which must then be whole numbers: 2.5 gives 2500 and
                // passes, 2.5004 gives 2500.4 and fails.
                const eng::Vec3 mm = f.position * 1000.0f;
                ASSERT_LT(glm::length(mm - glm::round(mm)), 0.01f) << "run " << n << " is not rounded to millimetres";
            }
        }
        EXPECT_TRUE(fell) << "no run falls: the clumsiest should";
    }
}

TEST(Levels, ARunRecordedBeforeTheLevelChangedNoLongerFits) {
    std::map<std::string, LevelFile> levels;
    for (LevelFile& level : content::ReadLevelFiles()) levels.emplace(level.id, std::move(level));
    ASSERT_TRUE(levels.count("harbour_01"));
    const std::optional<kit::GhostData> run = ReadRun("harbour_01", kRunsPerLevel - 1);
    ASSERT_TRUE(run);
    // The run must fit the unedited level first, or a misfit after an edit would prove nothing.
    ASSERT_FALSE(Misfit(*run, LevelLayout::Build(levels.at("harbour_01"))));

    // Edits a fresh copy each time, so the changes do not add up from one check to the next.
    auto changed = [&](auto edit) {
        LevelFile level = levels.at("harbour_01");
        edit(level.pieces);
        return Misfit(*run, LevelLayout::Build(level));
    };
    auto floor = [](float length) {
        LevelFile::Piece p;
        p.values[size_t(Field::Length)] = length;
        return p;
    };
    // A longer track moves the finish line away; a wall where the run went straight on stands in its way;
    // a raised first stretch puts the run under the ground.
    EXPECT_TRUE(changed([&](auto& pieces) { pieces.insert(pieces.end() - 1, floor(5)); }));
    EXPECT_TRUE(changed([&](auto& pieces) { pieces[0].values[size_t(Field::Length)] += 4; }));
    EXPECT_TRUE(changed([&](auto& pieces) {
        pieces[0].kind = Kind::Step;
        // A rise of 1 is more than the 0.65 that Misfit lets feet be below the top.
        pieces[0].values[size_t(Field::Height)] = 1;
    }));
}

}  // namespace
