#include "backend/cache/ResponseObjectHandler.h"
#include "desktop/net/CurlTransport.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

using backend::QueueStatus;
using test::BackendRig;

namespace {

// Collects what the callbacks of one request report. The callbacks hold it by reference, so it has
// to live until the request is done.
struct Outcome {
    int finished = 0;
    std::vector<backend::ErrorTable> errors;
};

// A started client with its player, and one plain request of its own.
class AnswerStatus : public ::testing::Test {
protected:
    void SetUp() override {
        m_rig.Start();
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.newPlayers == 1; }));
        // Leaves time for remaining start-up traffic, so that the probe requests start from a
        // quiet queue.
        m_rig.RunFor(1);
    }

    // The counter n gives each request different arguments, so none repeats an earlier one. The
    // result is null when the client refuses to queue the request, which the freeze test relies
    // on.
    std::shared_ptr<backend::QueueItem> Send(Outcome& outcome, const char* endpoint = "probe") {
        backend::Request request;
        request.endpoint = endpoint;
        request.requestData.args.Set("n", m_sent++);
        std::string key = m_rig.Client().QueueRequest(
            request, "", [&outcome](const backend::ErrorTable& e) { outcome.errors.push_back(e); },
            [&outcome](const std::shared_ptr<backend::ResponseObjectHandler>&) { ++outcome.finished; }, nullptr, 0);
        return m_rig.Client().GetQueueItem(key);
    }
    int Sent(const std::string& path) {
        int n = 0;
        for (auto& line : m_rig.Remote().RequestLog()) n += line["path"].GetString() == path;
        return n;
    }
    // Replaces the server's answer for "probe" only, and by default for a single request.
    void Answer(int status, std::string body, int times = 1) {
        m_rig.Remote().SetOverride({"probe", status, std::move(body), 0, times});
    }
    // Builds the body with the server's own envelope. The code goes inside the body and is
    // independent of the HTTP status passed to Answer.
    static std::string Success(eng::Table resources, int code = 200) {
        return tools::DevServer::Success(std::move(resources), code).body;
    }
    // The smallest resources used for a good answer: no hits and an empty order.
    static eng::Table Empty() { return eng::Table{{"hits", eng::Table()}, {"order", eng::List()}}; }

    BackendRig m_rig;
    int m_sent = 0;
};

}  // namespace

TEST_F(AnswerStatus, ServiceStatesPauseTheQueueAndHoldOrResend) {
    struct Case {
        int status;
        QueueStatus entry;  // after the answer
        bool releasedAfter30s;
        int popups;
    };
    // REPEAT keeps the entry for another try and CANCELED gives it up. The pause is a separate
    // matter: 202 and 421 lift it after 30 seconds, the others hold it. Only 426 also asks for the
    // upgrade pop-up.
    for (auto [status, entry, released, popups] : {Case{202, QueueStatus::REPEAT, true, 0},
                                                   {421, QueueStatus::CANCELED, true, 0},
                                                   {423, QueueStatus::CANCELED, false, 0},
                                                   {426, QueueStatus::CANCELED, false, 1},
                                                   {428, QueueStatus::REPEAT, false, 0},
                                                   {503, QueueStatus::REPEAT, false, 0}}) {
        int shown = 0;
        m_rig.Plugin().m_forceUpgradePopUp = [&shown] { ++shown; };
        // The previous case may have left the queue paused, and then the new request would never
        // go out.
        m_rig.Client().UnPauseQueue();
        Outcome outcome;
        // The override planted last answers first, so the request meets the tested status and a
        // re-send gets this 200.
        Answer(200, Success(Empty()), 1);  // for a re-send
        Answer(status, "", 1);
        auto item = Send(outcome);
        ASSERT_TRUE(m_rig.RunUntil([&] {
            return item->status != QueueStatus::NEW_REQUEST && item->status != QueueStatus::IN_PROGRESS;
        })) << status;
        EXPECT_EQ(item->status, entry) << status;
        EXPECT_TRUE(m_rig.Client().IsQueuePaused()) << status;
        EXPECT_EQ(shown, popups) << status;
        // The two checks enclose the 30 second limit: still paused after 29 seconds, and at 31
        // released or held as the case says.
        m_rig.RunFor(29);
        EXPECT_TRUE(m_rig.Client().IsQueuePaused()) << status;
        m_rig.RunFor(2);
        EXPECT_EQ(m_rig.Client().IsQueuePaused(), !released) << status;
        // 202 is the one state that both keeps the entry and releases the queue, so only there
        // does the planted 200 reach the callback. 428 and 503 keep the entry behind a queue that
        // stays paused.
        if (status == 202) {
            ASSERT_TRUE(m_rig.RunUntil([&] { return outcome.finished == 1; })) << "re-sent after the pause";
        } else {
            m_rig.RunFor(1);
            EXPECT_EQ(outcome.finished, 0) << status;
        }
        EXPECT_TRUE(outcome.errors.empty()) << status;
        // Removes the 200 that no re-send used up, which would otherwise remain for the next case.
        m_rig.Remote().ClearOverrides();
    }
}

TEST_F(AnswerStatus, FailuresReachTheErrorCallbacksAsTheErrorTable) {
    struct Case {
        int status;
        std::string body;
        int code;
        const char* text;
        bool resources;
    };
    eng::Table resources{{"hits", eng::Table()}, {"order", eng::List()}};
    // The response field is itself JSON encoded as a string. Its status has a message but no code,
    // and such an answer is reported with code -1.
    std::string noCode =
        eng::Json::Encode(
            eng::Table{{"response", eng::Json::Encode(eng::Table{{"status", eng::Table{{"message", "odd"}}},
                                                                 {"resources", resources}})
                                        .value()}})
            .value();
    // A body that can't be read leaves the HTTP status as the code. A readable one overrides it:
    // HTTP 500 with status 17 is reported as 17, and HTTP 200 around backend code 202 is a failure
    // with code 202. Resources are passed on when the answer had them.
    for (const Case& c : {Case{404, "<html>gone</html>", 404, "HTTP error 404", false},
                          Case{500, R"({"message": "broken", "status": 17})", 17, "broken", false},
                          Case{200, Success(resources, 202), 202, "OK", true},
                          Case{200, "not json at all", 200, "OK", false}, Case{200, noCode, -1, "odd", true}}) {
        Outcome outcome;
        Answer(c.status, c.body);
        Send(outcome);
        ASSERT_TRUE(m_rig.RunUntil([&] { return !outcome.errors.empty(); })) << c.body;
        const backend::ErrorTable& error = outcome.errors[0];
        EXPECT_EQ(error.Find("code")->GetInt(), c.code) << c.body;
        EXPECT_EQ(error.Find("status")->GetString(), c.text) << c.body;
        EXPECT_EQ(error.Contains("resources"), c.resources) << c.body;
        EXPECT_EQ(outcome.finished, 0);
    }
}

TEST_F(AnswerStatus, AnAnswerLongerThanTheClientTakesIsCutOffAndFails) {
    desktop::CurlOptions options;
    // Sends the traffic to the local server and accepts its certificate authority, so only the
    // size limit differs from a normal exchange.
    options.connectTo = "127.0.0.1:" + std::to_string(m_rig.Local().Port());
    options.caFile = m_rig.Local().AuthorityFile();
    options.maxBodyBytes = 4096;
    eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(options));
    eng::List order;
    // 2000 ids of at least three characters make more than 6000 bytes, well over the limit of
    // 4096.
    for (int i = 0; i < 2000; ++i) order.push_back("id" + std::to_string(i));
    Outcome outcome;
    Answer(200, Success(eng::Table{{"hits", eng::Table()}, {"order", order}}));
    Send(outcome);
    ASSERT_TRUE(m_rig.RunUntil([&] { return !outcome.errors.empty(); }));
    // The HTTP status had already arrived as 200, so it stays the code and only the text tells why
    // the request failed.
    EXPECT_EQ(outcome.errors[0].Find("code")->GetInt(), 200);
    EXPECT_EQ(outcome.errors[0].Find("status")->GetString(), "The answer is longer than 4096 bytes");
    EXPECT_EQ(outcome.finished, 0);
}

TEST_F(AnswerStatus, BackendCodeZeroAndMalformedAnswersEndSilently) {
    // The bodies are, in turn, a backend code of 0, a response that is a list, a status that is
    // text where a number belongs, and a response without resources. Each cancels the entry and
    // calls neither callback.
    for (std::string body : {Success(Empty(), 0), std::string(R"({"response": "[1, 2]"})"),
                             std::string(R"({"message": "x", "status": "seventeen"})"),
                             std::string(R"({"response": "{\"status\": {\"code\": 200}}"})")}) {
        Outcome outcome;
        Answer(200, body);
        auto item = Send(outcome);
        ASSERT_TRUE(m_rig.RunUntil([&] { return item->status == QueueStatus::CANCELED; })) << body;
        // Gives a late callback the chance to run before the test claims that there was none.
        m_rig.RunFor(1);
        EXPECT_EQ(outcome.finished, 0) << body;
        EXPECT_TRUE(outcome.errors.empty()) << body;
    }
}

TEST_F(AnswerStatus, AFreezeHidesAnswersUntilAnAnswerLiftsIt) {
    eng::Table frozen = Empty();
    // The freeze takes effect for the very answer that brings it: the entry ends as FINISHED, yet
    // its callback isn't called.
    frozen.Set("extra_data", eng::Table{{"freeze_requests", true}});
    Outcome outcome;
    Answer(200, Success(frozen));
    auto item = Send(outcome);
    ASSERT_TRUE(m_rig.RunUntil([&] { return item->status == QueueStatus::FINISHED; }));
    EXPECT_TRUE(m_rig.Client().GetRequestsFrozen());
    EXPECT_EQ(outcome.finished, 0);

    // Frozen: a request that does not ignore the freeze is not queued at all.
    Outcome ignored;
    EXPECT_FALSE(Send(ignored));

    backend::Request lift;
    lift.endpoint = "probe";
    // Without this flag the request would be refused like the one above, and no answer could
    // arrive to lift the freeze. The answer lifts it by not carrying freeze_requests, and is
    // itself delivered.
    lift.ignoreFrozenRequestsFlag = true;
    Answer(200, Success(Empty()));
    int finished = 0;
    m_rig.Client().QueueRequest(lift, "", nullptr, [&](const auto&) { ++finished; }, nullptr, 0);
    ASSERT_TRUE(m_rig.RunUntil([&] { return finished == 1; }));
    EXPECT_FALSE(m_rig.Client().GetRequestsFrozen());
}

TEST(AnswerStatusBeforeThePlayer, ARedirectMovesToTheTestBackendForGood) {
    BackendRig rig;
    // Planted before Start so that it meets the first request for a player. It answers once, and
    // the repeated request then goes to the other backend.
    rig.Remote().SetOverride({"users", 421, "", 0, 1});
    rig.Start();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.newPlayers == 1; }));
    EXPECT_EQ(eng::Preferences::GetInt("currentServerEnviroment"), 2);
    EXPECT_EQ(rig.Client().BaseURI(), "https://uat.test:743/");
    // The choice is stored in the preferences, so the client returns to the same address without a
    // second redirect.
    rig.Restart();
    EXPECT_EQ(rig.Client().BaseURI(), "https://uat.test:743/");
}

TEST(AnswerStatusBeforeThePlayer, AnUnreachableBackendIsAskedAgainAtEveryCheckWithoutAnError) {
    BackendRig rig;
    rig.Start();
    desktop::CurlOptions options;
    options.connectTo = "127.0.0.1:1";
    // Swapped in after Start but before any time is run, so the player request meets a local port
    // where no server is expected.
    eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(options));
    rig.RunFor(5);
    auto queue = rig.Client().GetRequestQueue();
    // The failed request is tried again in place: one entry whose retry count grows, at least five
    // times in five seconds, and not a new entry for each try.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_GE(queue[0]->numRetries, 5);
    EXPECT_EQ(rig.newPlayers, 0);
    EXPECT_TRUE(rig.Client().GetAuthPlayer().authPlayerId.empty());
}
