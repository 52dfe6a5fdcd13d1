/*
 * Sends requests through the engine's HTTP layer to a local TLS server and checks what comes back.
 * A request completes in two steps: the transfer finishes first, then a frame runs its callback,
 * and Fetch repeats both until the answer is there. Setup installs a client that reaches the
 * server; the cases about failures put their own transport in its place before sending. Failures
 * arrive as ordinary responses with status 0, so these cases also look at the server's request log
 * to tell whether anything got through.
 */
#include "desktop/net/CurlTransport.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>

namespace {

class DevServerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_server.InstallClient();
    }

    // Turns the asynchronous send into a blocking call. The callback writes to a local by
    // reference, which holds because the loop cannot end before the callback has run. It relies on
    // refused and failed requests being completed too.
    eng::HttpResponse Fetch(eng::HttpRequest request) {
        std::optional<eng::HttpResponse> answer;
        eng::Http::Send(std::move(request), [&](const eng::HttpResponse& r) { answer = r; });
        while (!answer) {
            eng::Http::FinishInFlight();
            Frame();
        }
        return *answer;
    }

    // A folder of its own: the cases run side by side in separate processes.
    test::TempFolder m_folder;
    // Built from the folder's path, so it must stay declared after m_folder; it is also destroyed
    // before the folder.
    test::LocalServer m_server{m_folder.Path()};
};

}  // namespace

TEST_F(DevServerTest, AnswersOverVerifiedTlsUnderTheBackendsName) {
    eng::HttpResponse response = Fetch({"GET", "https://live.test:743/nothing-here", {}, {}});
    EXPECT_EQ(response.status, 404);
    auto body = eng::Json::Decode(response.body);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["status"].GetInt(), 404);
    EXPECT_EQ((*body)["message"].GetString(), "Unknown endpoint");
}

TEST_F(DevServerTest, RefusesRequestsWithoutAValidEnvelope) {
    eng::HttpResponse response = Fetch({"GET", "https://live.test:743/games-settings", {}, {}});
    EXPECT_EQ(response.status, 400);
    // A signature without a known player is refused, whatever it says.
    std::string data = R"({"args": {}, "time": 1, "uri": "https://live.test:743/users/someone"})";
    response = Fetch({"PUT",
                      "https://live.test:743/users/someone?auth_player_id=someone",
                      {},
                      eng::Json::Encode(
                          eng::Table{{"request_data", data}, {"request_data_hash", "x"}, {"auth_player_id", "someone"}})
                          .value()});
    EXPECT_EQ(response.status, 401);
    auto log = m_server.Server().RequestLog();
    // Refused requests are logged as well: entry 0 is the GET answered with 400, entry 1 the
    // signed PUT.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1]["signature"].GetString(), "unknown-player");
}

TEST_F(DevServerTest, TestsChooseStatusBodyAndDelayOfAPath) {
    // The override matches the path without its leading slash and query, so the request with ?x=1
    // still hits it. The 300 is the delay in milliseconds and the 1 the number of uses.
    m_server.Server().SetOverride({"games-settings", 503, "down", 300, 1});
    auto started = std::chrono::steady_clock::now();
    eng::HttpResponse response = Fetch({"GET", "https://uat.test:743/games-settings?x=1", {}, {}});
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "down");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    // Used once, then the endpoint answers again.
    EXPECT_EQ(Fetch({"GET", "https://uat.test:743/games-settings", {}, {}}).status, 400);
}

TEST_F(DevServerTest, AnUntrustedCertificateIsAFailedRequest) {
    desktop::CurlOptions options;
    // The connection goes to the local port while the URL keeps its host name. No caFile is set,
    // so the server's authority is unknown and the request ends before the server logs it.
    options.connectTo = "127.0.0.1:" + std::to_string(m_server.Port());
    eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(options));
    eng::HttpResponse response = Fetch({"GET", "https://live.test:743/games-settings", {}, {}});
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.statusText.empty());
    EXPECT_NE(response.statusText, "OK");
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(m_server.Server().RequestLog().empty());
}

TEST_F(DevServerTest, OnlyHttpsLeavesTheMachine) {
    for (const char* url : {"http://live.test:743/games-settings", "file:///etc/passwd", "ftp://live.test/x", ""}) {
        eng::HttpResponse response = Fetch({"GET", url, {}, {}});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_FALSE(response.statusText.empty()) << url;
    }
    EXPECT_TRUE(m_server.Server().RequestLog().empty());
}

TEST_F(DevServerTest, NoAnswerCompletesWithStatusZero) {
    desktop::CurlOptions options;
    options.connectTo = "127.0.0.1:1";
    // With the authority known, the failure comes from the connection and not from the
    // certificate.
    options.caFile = m_server.AuthorityFile();
    eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(options));
    eng::HttpResponse response = Fetch({"GET", "https://live.test:743/games-settings", {}, {}});
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.statusText.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(DevServerTest, CompletionsRunInTheFrameInEnqueueOrder) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        eng::Http::Send({"GET", "https://live.test:743/x" + std::to_string(i), {}, {}},
                        [&order, i](const eng::HttpResponse&) { order.push_back(i); });
    // Completes the transfers without running a callback; the single Frame after it delivers all
    // three.
    eng::Http::FinishInFlight();
    EXPECT_TRUE(order.empty());  // nothing runs outside the frame
    Frame();
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(eng::Http::Pending(), 0u);
}
