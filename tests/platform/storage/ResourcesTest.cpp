/*
 * Looks up packaged files by name under a root folder built for each test, with and without
 * extension, and checks which names must not resolve. The root is static, so it is saved and put
 * back around each test.
 */
#include "platform/storage/Resources.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using eng::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = Resources::Root();
        m_folder.Write("assets/Configs/Levels.json", "[1]");
        m_folder.Write("assets/Configs/Diffs/1.4.1.1483", "{}");
        m_folder.Write("assets/GhostData/Track_l1_g0.json", "ghost");
        m_folder.Write("assets/Twice/Name.json", "a");
        m_folder.Write("assets/Twice/Name.txt", "b");
        // Lies beside the root folder, so the names with ".." in the second test have a real file
        // to reach if they were let through.
        m_folder.Write("outside.json", "secret");
        Resources::SetRoot(m_folder / "assets");
    }
    void TearDown() override { Resources::SetRoot(m_saved); }

    test::TempFolder m_folder;
    std::filesystem::path m_saved;
};

TEST_F(ResourcesTest, FindsPackagedFilesWithOrWithoutTheirExtension) {
    EXPECT_EQ(Resources::Text("Configs/Levels.json"), "[1]");
    EXPECT_EQ(Resources::Text("Configs/Levels"), "[1]");
    EXPECT_EQ(Resources::Text("GhostData/Track_l1_g0"), "ghost");
    EXPECT_EQ(Resources::Text("Configs/Diffs/1.4.1.1483"), "{}");
    auto bytes = Resources::Bytes("Configs/Levels");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u);
}

TEST_F(ResourcesTest, NamesResolveOnlyAmongPackagedFiles) {
    // "Twice/Name" fits two files and so resolves to neither. "Configs/Diffs/1.4.1" fails although
    // the file 1.4.1.1483 would have that name without its last dotted part.
    for (const char* name : {"", "/etc/passwd", "../outside", "../outside.json", "Configs/../../outside",
                             "Configs\\Levels", "./Configs/Levels", "Configs//Levels", "Configs/", "Configs",
                             "Configs/Diffs/1.4.1", "Configs/Missing", "Twice/Name"}) {
        EXPECT_FALSE(Resources::Text(name)) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
    }
    EXPECT_THROW(Resources::RequireText("Configs/Missing"), eng::MissingResource);
    // EXPECT_THROW gives no access to the exception, so a second call catches it to check that the
    // message quotes the name.
    try {
        Resources::RequireText("Configs/Missing");
    } catch (const eng::MissingResource& e) {
        EXPECT_NE(std::string(e.what()).find("\"Configs/Missing\""), std::string::npos) << e.what();
    }
}

}  // namespace
