// The real game against a server that answers every request badly, in each way it can, and in all ways at
// once: it must never crash, log no exception, and always let the player into a race.
#include "e2e/WaysOn.h"
#include "platform/data/Json.h"
#include "support/GameRig.h"
#include "support/HostileBackend.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Kind = test::HostileBackend::Kind;

uint64_t Seed() {
    const char* text = std::getenv("PELLOMAR_HOSTILE_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

bool Shows(test::GameRig& rig, const std::string& text) {
    const eng::Value state(rig.State());
    const eng::List* texts = state["texts"].AsList();
    return texts && std::find(texts->begin(), texts->end(), eng::Value(text)) != texts->end();
}

// The game's session against the hostile server: a fresh install, relaunched on its own folders.
class Session {
public:
    Session(std::vector<Kind> kinds, double chance, uint64_t seed, std::vector<std::string> paths = {})
        : m_server(m_home / "server"),
          m_hostile(m_server.Server(), seed, std::move(kinds), chance, std::move(paths)),
          m_seed(seed) {
        m_home.Write("config/pellomar/device.json", "{" + m_server.DeviceMembers() + "}");
        Launch();
    }
    void Launch() {
        m_rig.reset();
        test::GameRigOptions options;
        options.home = m_home.Path();
        options.seed = m_seed;
        m_rig = std::make_unique<test::GameRig>(options);
    }
    test::GameRig& Rig() { return *m_rig; }
    test::HostileBackend& Hostile() { return m_hostile; }
    tools::DevServer& Server() { return m_server.Server(); }
    std::string Story() { return test::OnScreen(*m_rig) + "\nanswers changed:\n" + m_hostile.History(); }

    /// The pilot races until the level-complete screen comes, at most `seconds`.
    bool FinishRace(double seconds) {
        m_rig->SetAutoplay(true);
        bool done = false;
        for (double t = 0; t < seconds && !done; t += 0.25) {
            m_rig->Wait(0.25);
            done = m_rig->State().Find("screen")->GetString() == "LevelCompleteScreen";
        }
        m_rig->SetAutoplay(false);
        return done;
    }

private:
    test::TempFolder m_home;
    test::LocalServer m_server;
    test::HostileBackend m_hostile;
    uint64_t m_seed;
    std::unique_ptr<test::GameRig> m_rig;
};

// From a fresh install against the server: into the tutorial, through it, into the next race, and into a race
// again after a relaunch on what the server sent, and after one more with the server well again.
void PlayAgainst(Session& session) {
    test::GameRig& rig = session.Rig();
    ASSERT_TRUE(test::ReachRace(rig, 60)) << session.Story();
    ASSERT_TRUE(session.FinishRace(120)) << session.Story();
    ASSERT_TRUE(test::ReachRace(session.Rig(), 60)) << session.Story();
    EXPECT_TRUE(session.Rig().Errors().empty()) << session.Story();
    session.Launch();
    ASSERT_TRUE(test::ReachRace(session.Rig(), 60)) << session.Story();
    EXPECT_TRUE(session.Rig().Errors().empty()) << session.Story();
    session.Hostile().Pause();
    session.Server().ClearOverrides();
    session.Launch();
    ASSERT_TRUE(test::ReachRace(session.Rig(), 60)) << session.Story();
    EXPECT_TRUE(session.Rig().Errors().empty()) << session.Story();
}

std::vector<Kind> AllButTheUpdateDemand() {
    std::vector<Kind> kinds;
    for (Kind kind : test::HostileBackend::AllKinds())
        if (kind != Kind::Status426) kinds.push_back(kind);  // the forced update has a case of its own
    return kinds;
}

TEST(HostileBackend, AnswersBadInEachWayStillLetThePlayerRace) {
    const uint64_t seed = Seed();
    for (Kind kind : AllButTheUpdateDemand()) {
        SCOPED_TRACE(fmt::format("every other answer: {} (seed {})", test::HostileBackend::Name(kind), seed));
        // Half the answers are bad, so that the requests that wait on a player or a document are made too.
        Session session({kind}, 0.5, seed);
        PlayAgainst(session);
        EXPECT_GT(session.Hostile().Changed(), 0);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(HostileBackend, EveryRequestAnsweredBadlyInEveryWayStillLetsThePlayerRace) {
    // One of the game's requests at a time gets nothing but bad answers, while the others are answered well.
    const uint64_t seed = Seed();
    for (const char* path : {"users", "games-settings", "pellomar/levels", "gdpr", "products", "inventory",
                             "cross-promotion", "read", "analytics", ""}) {
        SCOPED_TRACE(fmt::format("every answer to \"{}\" bad (seed {})", path, seed));
        Session session(AllButTheUpdateDemand(), 1, seed, {path});
        PlayAgainst(session);
        // The game did make that request, and got bad answers to it.
        EXPECT_GT(session.Hostile().Changed(), 0) << path;
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(HostileBackend, AnswersThatOnceStoppedTheGameStillLetThePlayerRace) {
    // Found by the cases above: each answer, given to every request of its path.
    struct Case {
        const char* path;
        eng::Table resources;
    };
    const Case cases[] = {
        // The resources in their one-object layout, named by a standard key: the helpers' own table.
        {"games-settings", eng::Table{{"object_id", "helper_objects"}}},
        // A level list of which the build can load nothing.
        {"pellomar/levels", eng::Table{{"object_id", "hits"}, {"hits", eng::Table{{"object_id", "level_order"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} answers {}", c.path, eng::Json::Encode(c.resources).value_or("?")));
        Session session({}, 0, Seed());
        tools::DevServer::Override bad;
        bad.path = c.path;
        bad.body = tools::DevServer::Success(c.resources).body;
        session.Server().SetOverride(bad);
        PlayAgainst(session);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(HostileBackend, AnUpdateDemandShowsTheUpdatePopUpAndAStartAfterTheUpdateRacesAgain) {
    Session session({Kind::Status426}, 1, Seed());
    test::GameRig& rig = session.Rig();
    bool shown = false;
    for (double t = 0; t < 30 && !shown; t += 0.25) {
        test::ReachRace(rig, 0.25);
        shown = Shows(rig, "UPDATE NEEDED") && Shows(rig, "UPDATE");
    }
    EXPECT_TRUE(shown) << session.Story();
    EXPECT_TRUE(rig.Errors().empty()) << session.Story();
    session.Hostile().Pause();
    session.Launch();
    EXPECT_TRUE(test::ReachRace(session.Rig(), 60)) << session.Story();
}

}  // namespace
