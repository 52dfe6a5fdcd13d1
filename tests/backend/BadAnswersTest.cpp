/*
 * Feeds the client damaged, wrongly typed or oversized answers and checks that it keeps working
 * with what it already has. A good document is fetched first, so there is something to lose; then
 * an override replaces the server's answer, the clock is moved on and the client is asked to fetch
 * again. The settings test compares the cached document after each body and once more after a
 * restart, while the levels test ends by fetching a proper list.
 */
#include "platform/data/Json.h"
#include "support/BackendRig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using test::BackendRig;

namespace {

// The server's answer is JSON inside JSON: the outer table holds the inner document as an escaped
// string. Inner("{}") gives {"response":"{}"}, so a bad inner text still passes the outer parse
// and reaches the second one.
std::string Inner(const std::string& innerJson) {
    return eng::Json::Encode(eng::Table{{"response", innerJson}}).value();
}

}  // namespace

TEST(BadAnswers, NeitherCrashNorReplaceTheCachedDocument) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.settingsUpdates == 1; }));
    auto good = rig.Settings().GetGameSettings();
    ASSERT_EQ(good->gameID, "pellomar");

    // 5000 brackets that are never closed test the nesting depth. The list below tests size: one
    // number of 200000 digits followed by 20000 ones, which makes 20001 elements.
    std::string deep(5000, '[');
    std::string huge = "[" + std::string(200000, '1');
    for (int i = 0; i < 20000; ++i) huge += ",1";
    huge += "]";
    const std::string bodies[] = {
        R"({"response": "{\"status\": {\"code\": 200}, \"resources\": {\"helper_objects\": {\"sett)",
        Inner(R"({"status": {"code": 200}, "resources": {"helper_objects": {"settings": [1, 2]}}})"),
        Inner(R"({"status": {"code": 200}, "resources": {"hits": 5, "order": "x", "helper_objects": 7}})"),
        Inner(
            R"({"status": {"code": 200}, "resources": {"helper_objects": {"settings": {"gameID": 5, "updated_on": "soon"}}}})"),
        Inner(R"({"status": "fine", "resources": []})"),
        Inner("{\"status\": {\"code\": 200}, \"resources\": {\"extra_data\": " + deep + "}}"),
        Inner("{\"status\": {\"code\": 200}, \"resources\": {\"hits\": {}, \"order\": " + huge + "}}"),
        deep,
        "\xff\xfe\x00garbage",
    };
    // Counts over the whole log, which keeps growing, so the loop compares the count before and
    // after a pull.
    const auto fetched = [&] {
        int n = 0;
        for (auto& line : rig.Remote().RequestLog()) n += line["path"].GetString() == "games-settings";
        return n;
    };
    for (const std::string& body : bodies) {
        rig.Remote().SetOverride({"games-settings", 200, body, 0, 1});
        // The cached document has to count as old; otherwise the pull below would send nothing and
        // the body would never be tried.
        rig.Clock().Advance(601);
        const int before = fetched();
        rig.Settings().GetGameSettings();
        rig.RunFor(1.5);
        // Each body is asked for and answered, also after one that the backend client held without a callback.
        EXPECT_EQ(fetched(), before + 1) << body.substr(0, 80);
        auto current = rig.Settings().GetGameSettings();
        EXPECT_EQ(current->gameID, "pellomar") << body.substr(0, 80);
        EXPECT_TRUE(current->pellomarSettings) << body.substr(0, 80);
    }
    // The snapshot written meanwhile still reads.
    rig.Client().DoOnApplicationPause(true);
    // Started without a connection, so the gameID has to come from stored data and not from a new
    // download.
    rig.Restart(false);
    EXPECT_EQ(rig.Settings().GetGameSettings()->gameID, "pellomar");
    EXPECT_TRUE(rig.ErrorLines().empty());
}

// The layout repair moves the object that "object_id" names into the hits; a standard key named there is no
// object, and every such answer still parses.
TEST(BadAnswers, AnObjectIdThatIsAStandardKeyNamesNoObject) {
    BackendRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.settingsUpdates == 1; }));
    for (const char* key : {"helper_objects", "hits", "order", "extra_data", "creation_key", "object_id"}) {
        // The three endings are: nothing under the key, a level order under it, and a number under
        // it beside an object named "other". For the key "object_id" the last two make the same
        // name appear twice in one table.
        for (const char* entry : {"", R"(, "{0}": {{"object_type": "level_order", "ordered_level_ids": ["a"]}})",
                                  R"(, "{0}": 5, "other": {{"object_type": "pellomar_level"}})"}) {
            // The entry is joined on before formatting, so its doubled braces become single ones
            // too. With "hits" and the second ending the result is {"object_id": "hits", "hits":
            // {"object_type": "level_order", "ordered_level_ids": ["a"]}}.
            const std::string resources =
                fmt::format(fmt::runtime(std::string(R"({{"object_id": "{0}")") + entry + "}}"), key);
            SCOPED_TRACE(resources);
            rig.Remote().SetOverride(
                {"pellomar/levels", 200, Inner(R"({"status": {"code": 200}, "resources": )" + resources + "}"), 0, 1});
            rig.Clock().Advance(6);
            rig.Levels().GetLevels();
            rig.RunFor(1);
        }
    }
    // Lists received during the loop are dropped, so the wait below can only end on a list that
    // arrives now.
    rig.levelLists.clear();
    rig.Clock().Advance(6);
    rig.Levels().GetLevels();
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.levelLists.empty() && !rig.levelLists.back().empty(); }));
    EXPECT_TRUE(rig.ErrorLines().empty());
}
