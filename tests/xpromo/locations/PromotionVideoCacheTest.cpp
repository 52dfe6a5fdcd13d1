/*
 * Checks how the video cache names its files, and that it downloads, remembers and forgets videos
 * correctly. The naming test calls static functions alone; the other two run a real manager's
 * cache against the rig's content host and judge it by request counts, files on disk and a second
 * cache reading the same list.
 */
#include "platform/storage/Folders.h"
#include "xpromo/locations/CrossPromotionCache.h"
#include "xpromo/locations/PromotionRig.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using xpromo::CrossPromotionCache;

TEST(PromotionVideoCache, TheExtensionIsTheAddressAfterItsLastDotAndNamesNoOtherFolder) {
    struct Case {
        std::string url, format;
    };
    // In v.1/sub/clip the last dot is the one in the folder name, which leaves 1/sub/clip, and its
    // slashes become underscores: 1_sub_clip. Backslash, tab and the delete character are replaced
    // too, while ? and = stay.
    for (const auto& [url, format] : {Case{"https://c.test/v/clip.mp4", "mp4"},
                                      {"https://c.test/clip.mp4?v=2", "mp4?v=2"},
                                      {"https://c.test/v.1/../clip", "_clip"},
                                      {"https://c.test/v.1/sub/clip", "1_sub_clip"},
                                      {"https://c.test/a.b\\c\td\x7f", "b_c_d_"},
                                      {"nodot", "nodot"}}) {
        EXPECT_EQ(CrossPromotionCache::FormatOf(url), format) << url;
        std::string name = fs::path(CrossPromotionCache::ComposeVideoPath(url, CrossPromotionCache::FormatOf(url)))
                               .filename()
                               .string();
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_TRUE(name.starts_with("crossPromoCachedVideo")) << name;
        // For mp4 this is 21 + 32 + 1 + 3 = 57 characters. A slash left in the format would make
        // filename() cut the prefix off.
        EXPECT_EQ(name.size(), std::string("crossPromoCachedVideo").size() + 32 + 1 + format.size()) << name;
    }
}

TEST(PromotionVideoCache, DownloadsEachVideoOnceAndForgetsOneDeletedByHand) {
    test::PromotionRig rig;
    rig.WriteContent("promo/a.mp4", "clip bytes");
    rig.Start();
    CrossPromotionCache& cache = rig.manager->Cache();
    const std::string url = "https://content.test/promo/a.mp4";
    cache.CacheVideo(url);
    cache.CacheVideo(url);  // while the first download runs
    ASSERT_TRUE(rig.RunUntil([&] { return cache.IsVideoCached(url, false); }));
    cache.CacheVideo(url);
    // Gives a wrongly repeated request time to reach the server's log before the count.
    rig.RunFor(0.2);
    EXPECT_EQ(rig.Requests("promo/a.mp4"), 1);
    std::optional<std::string> path = cache.GetCachedVideo(url);
    ASSERT_TRUE(path);
    EXPECT_EQ(test::ReadFile(*path), "clip bytes");

    // The list file is the reference: a second cache reads it back.
    CrossPromotionCache again;
    again.Init();
    ASSERT_EQ(again.KnownUrls().size(), 1u);
    EXPECT_EQ(again.KnownUrls()[0].format, "mp4");

    fs::remove(*path);
    EXPECT_FALSE(cache.GetCachedVideo(url));
    // Init on a cache already in use must replace its entries: again held one and now has to be
    // empty.
    again.Init();
    EXPECT_TRUE(again.KnownUrls().empty()) << "the list file lost the entry too";
}

TEST(PromotionVideoCache, AFailedDownloadLeavesNothingAndIsTriedAgain) {
    test::PromotionRig rig;
    rig.Start();
    CrossPromotionCache& cache = rig.manager->Cache();
    const std::string url = "https://content.test/promo/missing.mp4";
    cache.CacheVideo(url);
    // A failed download never becomes cached, so the wait is for the download to end.
    ASSERT_TRUE(rig.RunUntil([&] { return !cache.IsDownloading(url); }));
    EXPECT_FALSE(cache.IsVideoCached(url, false));
    EXPECT_FALSE(fs::exists(CrossPromotionCache::ComposeVideoPath(url, "mp4")));
    // The server and the cache keep running, so the second attempt succeeds only if the failure
    // was not remembered.
    rig.WriteContent("promo/missing.mp4", "late");
    cache.CacheVideo(url);
    EXPECT_TRUE(rig.RunUntil([&] { return cache.IsVideoCached(url, false); }));
}

}  // namespace
