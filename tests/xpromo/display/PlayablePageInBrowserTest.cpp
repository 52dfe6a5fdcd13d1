/*
 * Runs pages in the desktop's real web engine instead of a fake one. The engine works in real time
 * while the game moves only when a frame is run, so the tests poll: run a frame, sleep a little,
 * look again, up to a deadline. Cases that need a display call OnADisplay first and return when it
 * has already run them in a child process. They cover a whole advert up to its close, an address
 * with a query, what a page may read from disk, and a machine with no display.
 */
#include "desktop/gl/Png.h"
#include "desktop/web/WebViewModule.h"
#include "platform/storage/Resources.h"
#include "platform/web/WebViewHost.h"
#include "xpromo/display/XPromoHTMLState.h"

#include "OnADisplay.h"
#include "StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Read as binary so the bytes stay as they are; a file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PlayablePageInBrowser : public test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        desktop::WebViewModule::Install();
    }
    /// Runs frames while the web engine works in real time, until `done` or the time is up.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The steady clock keeps the deadline true even if the system's time is changed meanwhile.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Asked before the frame, so a condition that already holds costs no frame and no
            // sleep.
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, because the last frame may be the one that met the condition.
        return done();
    }
    /// The page's picture, for a person to look at when ADVERT_SHOTS names a folder.
    void Shot(eng::WebView* view, const char* name) {
        const char* to = std::getenv("ADVERT_SHOTS");
        // No view, no texture image or no folder named means no picture; that is no failure of the
        // test.
        const eng::ImageData* image = view ? eng::Textures::Image(view->Texture()) : nullptr;
        if (to && image) desktop::WritePng((std::filesystem::path(to) / name).string(), *image);
    }
};

TEST_F(PlayablePageInBrowser, ThePlayablePageRunsAndItsCloseEndsTheAdvert) {
    if (!test::OnADisplay()) return;
    std::filesystem::path page =
        std::filesystem::path(eng::Resources::Root()) / ".." / "tools/devserver/content/playable/index.html";
    Cache("playable/index.html", ReadFile(page));
    auto p = Stage("html5", "playable/index.html", -1, 1000, -1);
    auto stage = std::make_shared<xpromo::XPromoHTMLState>(p);
    Show({stage});
    ASSERT_TRUE(RunUntil([&] { return stage->IsPageReady(); }, 30)) << "the page loads";
    // The texture is 0 until the page has something drawn, which can come later than its being
    // ready.
    ASSERT_TRUE(RunUntil([&] { return stage->View() && stage->View()->Texture() != 0; }, 10)) << "and is drawn";
    // A condition that is never true makes this a plain wait of 1.5 seconds with frames running,
    // longer than the close time of 1000 milliseconds.
    RunUntil([] { return false; }, 1.5);
    Shot(stage->View(), "playable.png");
    // The page script's close button sits in the top right corner once its second has passed; the finger
    // reaches it through the stage's surface.
    eng::Vec2 close{WIDTH - 44, HEIGHT - 44};
    bool closed = RunUntil(
        [&] {
            if (!m_outcome.empty()) return true;
            static int tick = 0;
            // A press is tried on every thirtieth look. With 10 milliseconds of sleep between
            // looks that is at least about 0.3 seconds apart, so a press that came too early for
            // the button is simply repeated.
            if (++tick % 30 == 0) {
                // Heights count up from the bottom edge, so HEIGHT - 44 lies 44 below the top.
                eng::Input::HostPointer(true, close);
                Frame();
                // The release is seen by the frame that RunUntil runs after this look; the press
                // needed its own frame above, or both would fall into one.
                eng::Input::HostPointer(false, close);
            }
            return false;
        },
        30);
    ASSERT_TRUE(closed) << "the page's close_ad ends the stage";
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
}

// An address with a query keeps its "?v=2" in the cached file's name, whose address the page view must then
// take as the page's own.
TEST_F(PlayablePageInBrowser, APageWhoseAddressHasAQueryLoads) {
    if (!test::OnADisplay()) return;
    Cache("playable/index.html?v=2", "<html><body>play</body></html>");
    auto stage = std::make_shared<xpromo::XPromoHTMLState>(Stage("html5", "playable/index.html?v=2", -1, 1000, -1));
    Show({stage});
    EXPECT_TRUE(RunUntil([&] { return stage->IsPageReady(); }, 30)) << "the page loads";
    // A page that cannot be shown ends as finished, so an empty outcome tells a loaded page from
    // one that was given up.
    EXPECT_TRUE(m_outcome.empty());
}

TEST_F(PlayablePageInBrowser, APageReadsNoLocalFileButItsOwn) {
    if (!test::OnADisplay()) return;
    test::TempFolder folder;
    // Reports itself if the page manages to run it; the page's own script tries the other two
    // ways, a fetch and a frame.
    folder.Write("secret.js", "window.webkit.messageHandlers.vantrel.postMessage('vantrel://leak_script');");
    folder.Write("secret.txt", "secret");
    folder.Write("page.html", R"(<html><body><script src="secret.js"></script><script>
function post(m) { window.webkit.messageHandlers.vantrel.postMessage('vantrel://' + m); }
fetch('secret.txt').then(function () { post('leak_fetch'); }, function () { post('blocked_fetch'); });
var frame = document.createElement('iframe');
frame.onload = function () { try { post(frame.contentDocument.body.innerText ? 'leak_frame' : 'blocked_frame'); }
                             catch (e) { post('blocked_frame'); } };
frame.src = 'secret.txt';
document.body.appendChild(frame);
post('ran');
</script></body></html>)");
    eng::Object& object = eng::Object::Create("Page");
    // The view is made directly, without a stage, so the messages reach the test's own handler.
    auto& host = object.Add<eng::WebViewHost>();
    eng::WebViewOptions options;
    // The two secret files lie in the same folder as the page, so being a neighbour must not be
    // enough to be read.
    options.allowedFile = (folder / "page.html").string();
    ASSERT_TRUE(host.Create(options));
    std::vector<std::string> messages;
    // Set before Load, so that no early message is missed.
    host.View()->onMessage = [&messages](const eng::WebViewMessage& m) { messages.push_back(m.path); };
    host.View()->Load(eng::WebViews::FileUrl(options.allowedFile));
    auto has = [&messages](const char* path) {
        return std::find(messages.begin(), messages.end(), path) != messages.end();
    };
    // Both messages must arrive first: they show that the page's script ran and can report.
    // Without them, the missing leak messages below would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return has("ran") && has("blocked_fetch"); }, 30)) << messages.size();
    // The frame's answer is not waited for by name, so it gets a further second to turn up as a
    // leak.
    RunUntil([] { return false; }, 1);
    for (const char* leak : {"leak_script", "leak_fetch", "leak_frame"}) EXPECT_FALSE(has(leak)) << leak;
}

TEST_F(PlayablePageInBrowser, WithoutADisplayThePageEndsAsASkip) {
    // Both variables go, since either could lead the engine to a display. They stay unset for the
    // rest of the process, so a case run later would go through OnADisplay's virtual display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Cache("playable/index.html", "<html><body>play</body></html>");
    Show({std::make_shared<xpromo::XPromoHTMLState>(Stage("html5", "playable/index.html", -1, 1000, -1))});
    Frames(2);
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"}) << "whoever asked gets an answer";
}

}  // namespace
