/*
 * Checks over real requests which files the content host gives out. The fixture lays out files
 * inside and outside the served folder, and Get sends a request and runs frames until its answer
 * has come.
 */
#include "platform/net/Http.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ContentHostTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // After the engine's own start, since the client has to be installed anew each time the
        // engine starts.
        m_server.InstallClient();
        // The stand-in serves the folder "content" of its own folder.
        m_folder.Write("server/content/promo/clip.mp4", "clip");
        m_folder.Write("server/content/.hidden", "hidden");
        m_folder.Write("secret.txt", "outside");
        std::filesystem::create_symlink(m_folder / "secret.txt", m_folder / "server/content/link.txt");
    }
    eng::HttpResponse Get(const std::string& url) {
        std::optional<eng::HttpResponse> answer;
        // The callback writes to a local variable, so Get must not return before it has run; the
        // loop sees to that.
        eng::Http::Send({"GET", url, {}, {}}, [&](const eng::HttpResponse& r) { answer = r; });
        while (!answer) {
            eng::Http::FinishInFlight();
            Frame();
        }
        return *answer;
    }

    // Declared before the server, which needs its path, and so destroyed after the server has
    // stopped.
    test::TempFolder m_folder;
    test::LocalServer m_server{m_folder.Path() / "server"};
};

TEST_F(ContentHostTest, ServesItsFolderAndNothingOutside) {
    eng::HttpResponse clip = Get("https://content.test/promo/clip.mp4");
    EXPECT_EQ(clip.status, 200);
    EXPECT_EQ(clip.body, "clip");
    struct Case {
        std::string path;
        int status;
    };
    for (const auto& [path, status] : {Case{"promo/missing.mp4", 404},
                                       {"promo/../../secret.txt", 404},
                                       {"promo/%2e%2e/%2e%2e/secret.txt", 404},
                                       {".hidden", 404},
                                       {"link.txt", 404}}) {
        // The link leads to a file that exists, so here a 404 means the host refused it.
        eng::HttpResponse answer = Get("https://content.test/" + path);
        EXPECT_EQ(answer.status, status) << path;
        EXPECT_NE(answer.body, "outside") << path;
    }
    EXPECT_EQ(Get("https://live.test:743/promo/clip.mp4").status, 404) << "only the content host serves files";
}

}  // namespace
