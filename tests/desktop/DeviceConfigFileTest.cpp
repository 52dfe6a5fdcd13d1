/*
 * Writes small JSON files to a temporary folder and checks what ReadDeviceConfig makes of them. A
 * full file must fill the fields, a missing or empty one must give the defaults, and a mistake
 * must raise an error that a user can act on. So absence is accepted, while a wrong key, type or
 * value is refused.
 */
#include "desktop/device/DeviceConfigFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using desktop::ReadDeviceConfig;

TEST(DeviceConfigFile, ReadsEveryKey) {
    test::TempFolder folder;
    // The certificate file has to exist before the read, since a caFile that is missing is an
    // error.
    folder.Write("ca.pem", "pem");
    folder.Write("device.json", R"({
        "hosts": { "backendLive": "live.test", "backendTest": "uat.test", "countersLive": "counters.test",
                   "countersTest": "counters-uat.test", "content": "content.test" },
        "connectTo": "127.0.0.1:8743", "caFile": "ca.pem", "keys": { "attribution": "a", "location": "" },
        "language": "de", "region": "DE", "graphicsMemoryMB": 2048, "adverts": "lateReward", "store": "decline" })");
    eng::DeviceConfig c = ReadDeviceConfig(folder / "device.json");
    // An assertion, because the lines below dereference hosts.
    ASSERT_TRUE(c.hosts);
    EXPECT_EQ(c.hosts->backendLive, "live.test");
    EXPECT_EQ(c.hosts->countersTest, "counters-uat.test");
    EXPECT_EQ(c.connectTo, "127.0.0.1:8743");
    // The name in the file is relative; it is resolved against the folder that holds device.json.
    EXPECT_EQ(c.caFile, folder / "ca.pem");
    EXPECT_EQ(c.keys.attribution, "a");
    EXPECT_EQ(c.language, "de");
    EXPECT_EQ(c.region, "DE");
    EXPECT_EQ(c.graphicsMemoryMB, 2048);
    EXPECT_EQ(c.adverts, eng::DeviceConfig::Adverts::LateReward);
    EXPECT_EQ(c.store, eng::DeviceConfig::Store::Decline);
}

TEST(DeviceConfigFile, MissingFileOrEmptyObjectGivesTheDefaults) {
    test::TempFolder folder;
    // Nothing has been written yet, so this reads a path with no file.
    eng::DeviceConfig none = ReadDeviceConfig(folder / "device.json");
    EXPECT_FALSE(none.hosts);
    folder.Write("device.json", "{}");
    eng::DeviceConfig empty = ReadDeviceConfig(folder / "device.json");
    EXPECT_FALSE(empty.hosts);
    EXPECT_FALSE(empty.connectTo);
    EXPECT_EQ(empty.adverts, eng::DeviceConfig::Adverts::Fill);
    EXPECT_EQ(empty.store, eng::DeviceConfig::Store::Ask);
}

TEST(DeviceConfigFile, AMistakeNamesTheFileAndTheKey) {
    struct Case {
        const char* json;
        // What the message must contain: the key in its quotes, or a phrase when the mistake
        // concerns the whole file. The closing quote matters, as "stor" without it would also
        // match "store".
        const char* key;
    };
    // Nested keys are named by their path, as in "hosts.backendLiv". Unknown keys are refused, so
    // a misspelt one is not silently ignored. An address needs a port, and 99999 is above the
    // highest, 65535. A memory size must be a whole number, not text or 1.5, and the comma before
    // the closing brace is not valid JSON.
    for (auto [json, key] : {Case{R"({"hosts": "live.test"})", "\"hosts\""},
                             {R"({"hosts": {"backendLive": 3}})", "\"hosts.backendLive\""},
                             {R"({"hosts": {"backendLiv": "x"}})", "\"hosts.backendLiv\""},
                             {R"({"connectTo": "127.0.0.1"})", "\"connectTo\""},
                             {R"({"connectTo": "127.0.0.1:99999"})", "\"connectTo\""},
                             {R"({"caFile": "missing.pem"})", "\"caFile\""},
                             {R"({"keys": {"attribution": null}})", "\"keys.attribution\""},
                             {R"({"language": 7})", "\"language\""},
                             {R"({"graphicsMemoryMB": "2048"})", "\"graphicsMemoryMB\""},
                             {R"({"graphicsMemoryMB": 1.5})", "\"graphicsMemoryMB\""},
                             {R"({"adverts": "sometimes"})", "\"adverts\""},
                             {R"({"store": true})", "\"store\""},
                             {R"({"stor": "ask"})", "\"stor\""},
                             {R"({"store": "ask",})", "not valid JSON"},
                             {R"([])", "one JSON object"}}) {
        // A fresh folder for each case, so no earlier file can be read by mistake.
        test::TempFolder folder;
        folder.Write("device.json", json);
        try {
            ReadDeviceConfig(folder / "device.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << json;
        } catch (const desktop::DeviceConfigError& e) {
            // The message must be a single line that names both the file and the key.
            std::string line = e.what();
            EXPECT_NE(line.find((folder / "device.json").string()), std::string::npos) << line;
            EXPECT_NE(line.find(key), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
}

}  // namespace
