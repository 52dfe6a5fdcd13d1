/*
 * Drives the image and resource caches end to end against a content host that answers from a
 * table. A test makes requests, Run delivers the completions and steps frames, and the callbacks
 * write their outcomes to a log in order of arrival. The request count tells a download from an
 * answer out of memory or disk, which the log alone could not. Each case works in a temporary
 * folder, so the disk cache starts empty.
 */
#include "core/singletons/CoroutineHelper.h"
#include "core/web/WebImage.h"
#include "core/web/WebResourcesManager.h"
#include "desktop/gl/Png.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using core::WebImage;
using core::WebResourcesManager;

namespace {

// The content host, answering from a table; the answers arrive in the next frame's completions.
class TableTransport : public eng::HttpTransport {
public:
    // Both pointers lead to the fixture's members: entries added to the table later are served
    // too, and the count can be read by the test.
    explicit TableTransport(std::map<std::string, std::string>* files, int* requests)
        : m_files(files), m_requests(requests) {}
    void Start(eng::HttpRequest request, std::function<void(eng::HttpResponse)> done) override {
        // Counted before the lookup, so a 404 is a request as well.
        ++*m_requests;
        auto it = m_files->find(request.url);
        if (it == m_files->end())
            done({404, "Not Found", ""});
        else
            done({200, "OK", it->second});
    }
    // Start has already called done when it returns, so there is nothing to wait for.
    void WaitIdle() override {}

private:
    std::map<std::string, std::string>* m_files;
    int* m_requests;
};

std::string PngBytes(const std::filesystem::path& folder) {
    // Two by two pixels of four bytes each make the 16 bytes. The picture goes through a file
    // because WritePng takes a path.
    eng::ImageData image{2, 2, std::vector<uint8_t>(16, 200)};
    auto path = folder / "image.png";
    desktop::WritePng(path.string(), image);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class WebCacheTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_folder = m_temp.Path();  // a folder of its own: the cases run side by side in separate processes
        eng::Folders::Set({m_folder / "data", m_folder / "cache", m_folder / "config"});
        eng::Http::SetTransport(std::make_unique<TableTransport>(&m_files, &m_requests));
        m_files["https://img.test/a.png"] = PngBytes(m_folder);
        m_files["https://img.test/page.html"] = "<html>not an image</html>";
    }
    // Completions come before the frame, so that routines stepped in that frame can see the
    // answers. Ten rounds leave room for work that takes several frames.
    void Run(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            eng::Http::DeliverCompletions();
            Frame();
        }
    }
    // The entry tells three things apart: who was called, whether a texture came, and whether it
    // was marked as cached, as in "memory ok cached".
    std::function<void(const WebImage::ServerImage&)> Ok(const std::string& who) {
        return [this, who](const WebImage::ServerImage& image) {
            m_log.push_back(who + (image.texture ? " ok" : " empty") + (image.isCached ? " cached" : ""));
        };
    }
    std::function<void(const std::string&)> Fail(const std::string& who) {
        return [this, who](const std::string& error) { m_log.push_back(who + " failed: " + error); };
    }

    test::TempFolder m_temp;
    std::filesystem::path m_folder;
    std::map<std::string, std::string> m_files;
    int m_requests = 0;
    std::vector<std::string> m_log;
};

TEST_F(WebCacheTest, JoinedRequestsShareOneDownloadEachWithItsOwnOutcome) {
    const std::string url = "https://img.test/a.png";
    // The three requests are made before any frame runs, so the later two find the first still
    // under way and join it.
    WebImage::Request(url, Ok("first"), Fail("first"), {}, "owner1");
    WebImage::Request(url, Ok("second"), Fail("second"), {}, "owner2");
    WebImage::Request(url, Ok("third"), Fail("third"), {}, "owner3");
    // The cancelled owner is the one whose request came first; the download must still go on for
    // the two that joined.
    WebImage::CancelRequest("owner1");  // silences its own request only
    Run();
    EXPECT_EQ(m_requests, 1);
    EXPECT_EQ(m_log, (std::vector<std::string>{"second ok", "third ok"}));
    EXPECT_TRUE(std::filesystem::exists(WebImage::CachePath(WebImage::GetHashCodeInt64(url))));
}

TEST_F(WebCacheTest, AFailureReachesEveryWaiterAndAJoinerCanCancel) {
    const std::string url = "https://img.test/missing.png";
    WebImage::Request(url, Ok("first"), Fail("first"), {}, "owner1");
    WebImage::Request(url, Ok("second"), Fail("second"), {}, "owner2");
    WebImage::Request(url, Ok("third"), Fail("third"), {}, "owner3");
    // Here a joiner cancels, and the error must reach the other two only.
    WebImage::CancelRequest("owner3");
    Run();
    EXPECT_EQ(m_log, (std::vector<std::string>{"first failed: HTTP 404", "second failed: HTTP 404"}));
}

TEST_F(WebCacheTest, BytesThatAreNoImageFailAndAreNotCached) {
    const std::string url = "https://img.test/page.html";
    WebImage::Request(url, Ok("first"), Fail("first"), {}, "owner");
    // The host answers 200, so the failure comes from decoding the bytes and not from HTTP.
    Run();
    EXPECT_EQ(m_log, (std::vector<std::string>{"first failed: not an image"}));
    // A file left here would be found by the next request and fail again without asking the host.
    EXPECT_FALSE(std::filesystem::exists(WebImage::CachePath(WebImage::GetHashCodeInt64(url))));
    WebImage::Request(url, Ok("again"), Fail("again"), {}, "owner");
    Run();
    EXPECT_EQ(m_requests, 2);  // nothing was kept: it is fetched again
}

TEST_F(WebCacheTest, AnImageInMemoryAnswersAtOnceThenFromDiskAfterTheMemoryIsCleared) {
    const std::string url = "https://img.test/a.png";
    // Keeps the first image referenced while the second request is made.
    WebImage::ServerImage held;
    WebImage::Request(url, [&held](const WebImage::ServerImage& i) { held = i; }, {}, {}, "owner");
    Run();
    ASSERT_TRUE(held.texture);
    std::vector<std::string> progress;
    WebImage::Request(
        url, Ok("memory"), Fail("memory"),
        [&progress](const WebImage::ProgressResponse& p) { progress.push_back(p.isDone ? "done" : "…"); }, "owner");
    // There is no Run before this check: the callbacks must have been called inside Request
    // itself. Progress reports only the finished state, since nothing was downloaded.
    EXPECT_EQ(m_log, (std::vector<std::string>{"memory ok cached"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"done"}));
    // Clears memory and leaves the file. The count staying at 1 shows that the next answer came
    // from disk, and its log entry lacks "cached", which the answer from memory had.
    WebImage::ClearCache();
    WebImage::Request(url, Ok("disk"), Fail("disk"), {}, "owner");
    Run();
    EXPECT_EQ(m_requests, 1);
    EXPECT_EQ(m_log.back(), "disk ok");
}

TEST(WebResourceFormat, ExtensionsNeverLeaveTheFolder) {
    struct Case {
        const char* url;
        const char* format;
    };
    // The format is the text after the last dot, or the whole text without one, with slashes,
    // backslashes and line breaks turned into '_'. In "x.y/../../etc/passwd" the last dot belongs
    // to the second "..", which leaves "/etc/passwd" and so "_etc_passwd". A separator left in
    // place could lead a file name built from it out of the folder.
    for (auto [url, format] : {Case{"creatives/a.mp4", "mp4"},
                               {"noextension", "noextension"},
                               {"x.y/../../etc/passwd", "_etc_passwd"},
                               {"a.b\\c", "b_c"},
                               {"a.m\np4", "m_p4"}})
        EXPECT_EQ(WebResourcesManager::FormatOf(url), format) << url;
}

namespace {
// Keeps the calls in order of arrival, so a test can check the sequence as well as the results.
struct Delegate : WebResourcesManager::IDelegate {
    std::vector<std::pair<std::string, bool>> calls;
    void GetWebResourceCacheFinished(const std::string& id, bool ok) override { calls.emplace_back(id, ok); }
};
}  // namespace

TEST_F(WebCacheTest, ResourcesAreDownloadedListedAndServedFromDisk) {
    eng::DeviceConfig config;
    // The last host is the one in the table's URLs, so the bare name "a.png" is found there.
    config.hosts = eng::DeviceConfig::Hosts{"", "", "", "", "img.test"};
    eng::DeviceConfig::Set(config);
    WebResourcesManager manager;
    manager.Initialise();
    Delegate delegate;
    manager.CacheResource("a.png", "r1", &delegate);
    manager.CacheResource("", "r0", &delegate);
    Run();
    // r0 is asked for second but reported first: its failure does not wait for r1's download.
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<std::string, bool>>{{"r0", false}, {"r1", true}}));
    auto path = manager.GetCachedResource("a.png");
    ASSERT_TRUE(path);
    EXPECT_TRUE(std::filesystem::path(*path).parent_path() == eng::Folders::Data() / WebResourcesManager::DATA_FOLDER);
    // A second manager knows the resource only from what the first left on disk.
    WebResourcesManager again;
    again.Initialise();
    EXPECT_TRUE(again.IsResourceCached("a.png"));
    // With the file gone the answer must change, so a remembered entry alone is not enough.
    std::filesystem::remove(*path);
    EXPECT_FALSE(again.IsResourceCached("a.png"));
}
