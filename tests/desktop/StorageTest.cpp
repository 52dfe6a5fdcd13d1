/*
 * Checks what the desktop build keeps in its data folder, namely secrets, the lock against a
 * second copy and the advertising ID, along with the splitting of locale names. Persistence is
 * tested by making a second object, or a second call, on the same folder.
 */
#include "desktop/device/DesktopDeviceInfo.h"
#include "desktop/storage/FileKeyStore.h"
#include "desktop/storage/InstanceLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(FileKeyStore, KeepsSecretsOwnerOnlyAcrossStarts) {
    test::TempFolder folder;
    {
        // The block ends this store's life, so the one made below can know the secrets only from
        // the file.
        desktop::FileKeyStore store(folder / "keys.json");
        EXPECT_FALSE(store.Get("creation_key"));
        ASSERT_TRUE(store.Set("creation_key", "s3cret"));
        ASSERT_TRUE(store.Set("other", "x"));
        store.Delete("other");
    }
    struct stat st{};
    ASSERT_EQ(::stat((folder / "keys.json").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    desktop::FileKeyStore again(folder / "keys.json");
    EXPECT_EQ(again.Get("creation_key"), "s3cret");
    EXPECT_FALSE(again.Get("other"));
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefused) {
    test::TempFolder folder;
    std::string error;
    auto first = desktop::InstanceLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(desktop::InstanceLock::Acquire(folder.Path(), error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    // Letting go of the first lock must free the folder within the same process, or the last
    // attempt fails.
    first.reset();
    EXPECT_TRUE(desktop::InstanceLock::Acquire(folder.Path(), error));
}

TEST(DesktopDeviceInfo, LocaleNamesGiveLanguageAndRegion) {
    struct Case {
        const char *locale, *language, *region;
    };
    // An encoding after '.' or a modifier after '@' is cut off. "C" and "POSIX" name no language
    // and fall back to English without a region.
    for (auto [locale, language, region] : {Case{"de_DE.UTF-8", "de", "DE"},
                                            {"pt_BR", "pt", "BR"},
                                            {"sr_RS@latin", "sr", "RS"},
                                            {"C.UTF-8", "en", ""},
                                            {"POSIX", "en", ""},
                                            {"fr", "fr", ""}}) {
        auto [l, r] = desktop::LocaleParts(locale);
        EXPECT_EQ(l, language) << locale;
        EXPECT_EQ(r, region) << locale;
    }
}

TEST(DesktopDeviceInfo, AdvertisingIdStaysWithTheDataFolder) {
    test::TempFolder folder;
    eng::DeviceConfig config;
    config.language = "de";
    auto first = desktop::GatherDeviceInfo(config, folder.Path());
    // 36 is the length of a UUID in text form: 32 hex digits and four hyphens.
    EXPECT_EQ(first.advertisingId.size(), 36u);
    EXPECT_EQ(first.language, "de");
    EXPECT_EQ(desktop::GatherDeviceInfo(config, folder.Path()).advertisingId, first.advertisingId);
}

}  // namespace
