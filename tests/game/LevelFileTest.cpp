/*
 * Checks how a level's JSON value becomes a list of typed pieces and which message a bad one
 * gives. Two helpers build the values in memory, so no file is read. One test covers a good level
 * and the defaults of omitted fields; the other runs a table of levels and compares each whole
 * error text.
 */
#include "game/level/LevelFile.h"

#include <gtest/gtest.h>

namespace {

using eng::List;
using eng::Table;
using eng::Value;

// The kind is set last, so it wins over a "kind" among the given fields.
Value Piece(std::string kind, Table fields = {}) {
    fields.Set("kind", kind);
    return Value(std::move(fields));
}

// The world defaults to a valid id, so a case that is about pieces fails for its pieces alone.
Value File(List pieces, std::string world = "harbour") {
    return Value(Table{{"world", world}, {"pieces", Value(std::move(pieces))}});
}

TEST(LevelFileRead, ReadsPiecesWithTheirDefaults) {
    std::string error;
    auto level = LevelFile::Read(File({Piece("floor", {{"length", 10}}), Piece("wall", {{"height", 3}}),
                                       Piece("barrel", {{"globules", 4}}), Piece("finish")}),
                                 "h01", error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->id, "h01");
    EXPECT_EQ(level->world, "harbour");
    ASSERT_EQ(level->pieces.size(), 4u);
    EXPECT_EQ(level->pieces[1].kind, LevelFile::Kind::Wall);
    EXPECT_FLOAT_EQ(level->pieces[1].Get(LevelFile::Field::Height), 3);
    // The wall gave only its height, so this is the default thickness. In the same way the barrel
    // below gave its globules but not its speed.
    EXPECT_FLOAT_EQ(level->pieces[1].Get(LevelFile::Field::Thickness), 1.5f);
    EXPECT_FLOAT_EQ(level->pieces[2].Get(LevelFile::Field::Globules), 4);
    EXPECT_FLOAT_EQ(level->pieces[2].Get(LevelFile::Field::Speed), 3);
}

TEST(LevelFileRead, NamesTheFileAndTheFieldOfAMistake) {
    struct Case {
        Value file;
        std::string error;
    };
    // Each bad level holds one mistake, so the expected text does not depend on which check runs
    // first. Indexes count from 0: pieces[1] is the second piece. The second case expects no
    // error, because a world may be empty text but may not be missing. An empty list of pieces is
    // refused.
    const Case cases[] = {
        {Value(List{}), "levels/x.json: (top): must be an object"},
        {File({Piece("floor", {{"length", 5}}), Piece("finish")}, ""), ""},
        {Value(Table{{"pieces", Value(List{Piece("finish")})}}),
         "levels/x.json: world: must be the text of a world id"},
        {File({}), "levels/x.json: pieces: must be a list of pieces"},
        {File({Piece("floor", {{"length", 5}}), Piece("ramp"), Piece("finish")}),
         "levels/x.json: pieces[1].kind: unknown kind \"ramp\""},
        {File({Piece("floor", {{"length", 5}}), Piece("wall"), Piece("finish")}),
         "levels/x.json: pieces[1].height: is missing"},
        {File({Piece("floor", {{"length", 5}}), Piece("wall", {{"height", 40}}), Piece("finish")}),
         "levels/x.json: pieces[1].height: must be between 0.5 and 12"},
        {File({Piece("floor", {{"length", "long"}}), Piece("finish")}),
         "levels/x.json: pieces[0].length: must be a number"},
        {File({Piece("floor", {{"length", 5}, {"colour", 2}}), Piece("finish")}),
         "levels/x.json: pieces[0].colour: is not a field of a floor"},
        {File({Piece("floor", {{"length", 5}})}), "levels/x.json: pieces: must end with one finish"},
        {File({Piece("floor", {{"length", 5}}), Piece("finish"), Piece("gap", {{"length", 2}})}),
         "levels/x.json: pieces[1]: the finish must be the last piece"},
        {File({Piece("gap", {{"length", 2}}), Piece("finish")}),
         "levels/x.json: pieces[0]: must be a floor to start on"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The id "x" is what appears in the messages as levels/x.json.
        auto level = LevelFile::Read(c.file, "x", error);
        EXPECT_EQ(error, c.error);
        // A level comes back exactly when the error stays empty, so a caller can test either one.
        EXPECT_EQ(level.has_value(), c.error.empty()) << c.error;
    }
}

}  // namespace
