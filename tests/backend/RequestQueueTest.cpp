/*
 * Checks when a queued request is answered from the cache, sent, shared with an identical one,
 * saved for a later run or refused. The fixture brings the client to a settled state with a player
 * and cached settings; AskSettings then queues the same settings request under different labels
 * and records which callbacks ran, in order. Tests compare that record with the number of requests
 * the server logged. Cases that need the time before a player exists, or a failed creation, use a
 * rig of their own.
 */
#include "backend/cache/ResponseObjectHandler.h"
#include "backend/requests/ServiceRequests.h"
#include "backend/server/ServerEvents.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

using backend::QueueStatus;
using test::BackendRig;

namespace {

class RequestQueue : public ::testing::Test {
protected:
    // The cached settings are needed by the tests that expect an answer at once. The extra second
    // lets remaining traffic finish, so that the counts taken by Sent hold still.
    void SetUp() override {
        m_rig.Start();
        ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.newPlayers == 1 && m_rig.settingsUpdates == 1; }));
        m_rig.RunFor(1);
    }
    // Compares the full path, so "gdpr/consent" has to be given whole.
    int Sent(const std::string& path) {
        int n = 0;
        for (auto& line : m_rig.Remote().RequestLog()) n += line["path"].GetString() == path;
        return n;
    }
    struct Calls {
        std::vector<std::string> order;
        std::vector<std::shared_ptr<backend::ResponseObjectHandler>> answers;
    };
    // The label is not part of the request, so two calls ask for the same thing and can share an
    // entry. The callbacks hold calls by reference, so it must stay alive for as long as they can
    // run.
    std::string AskSettings(Calls& calls, const std::string& name, int64_t cacheTimeout) {
        backend::Request request;
        request.endpoint = "games-settings";
        request.cacheToDisk = true;
        request.cacheObjectIDs = std::vector<std::string>{"settings"};
        return m_rig.Client().QueueRequest(
            request, "", nullptr,
            [&calls, name](const auto& a) {
                calls.order.push_back(name + ":finished");
                calls.answers.push_back(a);
            },
            [&calls, name](const auto&) { calls.order.push_back(name + ":cache"); }, cacheTimeout);
    }

    BackendRig m_rig;
};

}  // namespace

TEST_F(RequestQueue, AFreshCachedAnswerIsGivenAtOnceAndAStaleOneStillGoesOut) {
    int sentBefore = Sent("games-settings");
    Calls calls;
    std::string key = AskSettings(calls, "fresh", 60000);
    // A fresh answer goes straight to the finished callback, inside the call and without the cache
    // callback, and leaves no active entry behind.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"fresh:finished"}));
    EXPECT_FALSE(m_rig.Client().KeyExistsAndIsActive(key));

    Calls stale;
    AskSettings(stale, "stale", 0);
    // A stale answer is handed out at once as a preview through the cache callback; finished
    // follows when the server has replied.
    EXPECT_EQ(stale.order, (std::vector<std::string>{"stale:cache"}));
    ASSERT_TRUE(m_rig.RunUntil([&] { return stale.order.size() == 2; }));
    EXPECT_EQ(stale.order[1], "stale:finished");
    // One request for the two calls together, so the fresh one sent nothing.
    EXPECT_EQ(Sent("games-settings"), sentBefore + 1);
}

TEST_F(RequestQueue, IdenticalRequestsInFlightShareOneEntry) {
    int sentBefore = Sent("games-settings");
    Calls calls;
    std::string first = AskSettings(calls, "a", 0);
    std::string second = AskSettings(calls, "b", 0);
    EXPECT_EQ(first, second);
    ASSERT_TRUE(m_rig.RunUntil([&] { return calls.answers.size() == 2; }));
    EXPECT_EQ(calls.order, (std::vector<std::string>{"a:cache", "b:cache", "a:finished", "b:finished"}));
    // Compares pointers: both callers receive the same answer object, so a change made by one
    // would be seen by the other.
    EXPECT_EQ(calls.answers[0], calls.answers[1]);
    EXPECT_EQ(Sent("games-settings"), sentBefore + 1);
}

TEST_F(RequestQueue, TimeoutZeroIsNeverFreshEvenWithTheDeviceClockBehind) {
    // The device's clock goes a day back: every cached answer now looks as if it came from the future.
    m_rig.Clock().SetEpochMs(m_rig.Clock().EpochMs() - 86400000);
    Calls calls;
    AskSettings(calls, "zero", 0);
    ASSERT_FALSE(calls.order.empty());
    // The stored answer now has an age of about -86400000 ms. Compared with the timeout alone,
    // that is below 0 and would pass as fresh, so zero has to be treated as its own case.
    EXPECT_EQ(calls.order[0], "zero:cache");
}

TEST_F(RequestQueue, DeliveredSavedRequestsStayOutOfTheSnapshotAndPendingOnesComeBack) {
    m_rig.Remote().SetOverride(
        {"gdpr", 200, tools::DevServer::Success(eng::Table{{"hits", eng::Table()}, {"order", eng::List()}}).body, 0,
         1});
    backend::GDPRServer().UpdateGDPRAgreed("v1", true, 5);
    ASSERT_TRUE(m_rig.RunUntil([&] {
        auto queue = m_rig.Client().GetRequestQueue();
        return !queue.empty() && queue.back()->status == QueueStatus::FINISHED;
    }));
    // A saved request that has been delivered must leave the record, or the next start would send
    // it again.
    EXPECT_EQ(m_rig.Client().GetServerCache().BuildRecord()["localCache"].AsTable()->Size(), 0u);

    // Offline, the next consent upload waits, is saved at pause and goes out after a frozen restart.
    eng::Http::SetReachable(false);
    backend::GDPRServer().UpdateGDPRAgreed("v2", false, 6);
    // The flag is saved before the restart so that the new client starts out frozen.
    m_rig.Client().GetAuthPlayer().freezeRequests = true;
    m_rig.Client().GetAuthPlayer().SaveToPlayerPreferences();
    m_rig.Client().DoOnApplicationPause(true);
    int sentBefore = Sent("gdpr/consent");
    m_rig.Restart();
    ASSERT_TRUE(m_rig.RunUntil([&] { return Sent("gdpr/consent") == sentBefore + 1; }));
    // The restored consent request goes out in spite of the freeze because it carries this flag.
    for (auto& item : m_rig.Client().GetRequestQueue())
        if (item->request.endpoint == "gdpr") EXPECT_TRUE(item->request.ignoreFrozenRequestsFlag);
}

TEST(RequestQueueBeforeThePlayer, UnforcedRequestsAreNotQueuedAndGetNoCallback) {
    BackendRig rig;
    rig.Start(false);
    int calls = 0;
    backend::Request request;
    request.endpoint = "probe";
    std::string key = rig.Client().QueueRequest(
        request, "", [&](const auto&) { ++calls; }, [&](const auto&) { ++calls; }, [&](const auto&) { ++calls; }, 0);
    // QueueRequest still returns a key, but no item stands behind it. A caller that waits for one
    // of the three callbacks would wait without end.
    EXPECT_FALSE(rig.Client().GetQueueItem(key));
    EXPECT_EQ(calls, 0);
}

TEST(PlayerCreation, AnAnswerWithoutAPlayerSavesNothingAndFails) {
    BackendRig rig;
    // Set before Start, because the player is created during the first run. The answer reports
    // success and even carries a creation key, but its hits are empty, so that key must not be
    // stored.
    rig.Remote().SetOverride(
        {"users", 200,
         tools::DevServer::Success(eng::Table{{"hits", eng::Table()}, {"order", eng::List()}, {"creation_key", "k"}},
                                   201)
             .body,
         0, 1});
    rig.Start();
    // No player counter moves on failure, so the wait watches the log for the error instead.
    ASSERT_TRUE(rig.RunUntil([&] {
        for (auto& line : rig.LogLines())
            if (line.find("NewPlayerError") != std::string::npos) return true;
        return false;
    }));
    EXPECT_TRUE(rig.Client().GetAuthPlayer().authPlayerId.empty());
    EXPECT_TRUE(rig.Client().GetAuthPlayer().authCreationKey.empty());
    EXPECT_FALSE(rig.Secrets().contains("authCreationKey"));
    EXPECT_EQ(rig.newPlayers, 0);
}

TEST(DiffVersions, BlankAndMalformedLinesAreSkipped) {
    std::string text = "1.3.9\n\n1.4.1\nnot a version\n1.4.x\n1.4.2\r\n1..5\n";
    // 1.3.9 is older than 1.4.0.1400 and drops out. 1.4.2 is kept without its carriage return,
    // while "1.4.x" and "1..5" are not read as versions.
    EXPECT_EQ(backend::Server::DiffVersionsAfter(text, "1.4.0.1400"), (std::vector<std::string>{"1.4.1", "1.4.2"}));
}
