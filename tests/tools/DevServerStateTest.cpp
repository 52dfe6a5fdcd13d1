/*
 * Tests what a tools::DevServer keeps in its state file across restarts, and how it behaves when
 * that file cannot be written or read. Open starts a server on a given file and points the HTTP
 * client at it; closing a scope and calling Open again on the same file is the restart. The
 * servers of one test write their failures to the same stream, so the line counts add up from
 * block to block.
 */
#include "DevServer.h"
#include "desktop/net/CurlTransport.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

// The server as the program runs it, on a state file, with its failures written where the test reads them.
class DevServerState : public test::EngineFixture {
protected:
    std::unique_ptr<tools::DevServer> Open(const std::filesystem::path& state) {
        tools::DevServer::Options options;
        const char* assets = std::getenv("PELLOMAR_ASSETS");
        options.assets = assets ? assets : "assets";
        options.statePath = state.string();
        options.errors = &m_errors;
        auto server = std::make_unique<tools::DevServer>(options);
        tools::AddBackendEndpoints(*server);
        tools::AddXPromoEndpoints(*server);
        // Each server gets a port of its own, so the authority file and the client are made anew
        // here. Only the server opened last can be reached.
        int port = server->Start(0);
        m_folder.Write("ca.pem", server->AuthorityPem());
        desktop::CurlOptions client;
        client.connectTo = "127.0.0.1:" + std::to_string(port);
        client.caFile = m_folder / "ca.pem";
        eng::Http::SetTransport(std::make_unique<desktop::CurlTransport>(client));
        return server;
    }

    // Sends the table to the counters host and runs frames until the answer is there. A status
    // other than 200 marks the test as failed but does not stop it; a body that is not JSON gives
    // a default Value.
    eng::Value Put(const std::string& path, const eng::Table& body) {
        std::optional<eng::HttpResponse> answer;
        eng::Http::Send({"PUT", "https://counters.test:743/" + path, {}, eng::Json::Encode(body).value()},
                        [&](const eng::HttpResponse& r) { answer = r; });
        while (!answer) {
            eng::Http::FinishInFlight();
            Frame();
        }
        EXPECT_EQ(answer->status, 200) << answer->body;
        return eng::Json::Decode(answer->body).value_or(eng::Value());
    }

    int Lines() const {
        std::string text = m_errors.str();
        return int(std::count(text.begin(), text.end(), '\n'));
    }

    test::TempFolder m_folder;
    std::stringstream m_errors;
};

}  // namespace

TEST_F(DevServerState, ARestartedServerKnowsItsPlayersAndTheirCounters) {
    const std::filesystem::path state = m_folder / "state.json";
    // Kept outside the block because the Player belongs to the first server and goes with it.
    std::string id, key;
    {
        auto server = Open(state);
        tools::DevServer::Player& player = server->CreatePlayer();
        id = player.id;
        key = player.creationKey;
        server->RememberPlayers();
        eng::Table counters{{"xpromo", eng::Table{{"interstitial", eng::Table{{"impressions", 2}}}}}};
        Put("write", eng::Table{{"player_id", id},
                                {"low_latency_data",
                                 eng::Table{{"player", counters}, {"player_creative", eng::Table{{"xp-trailer", 2}}}}},
                                {"impressions", eng::List{1, 2}}});
        eng::Http::SetTransport(nullptr);  // its open connection would hold the server's stop
    }
    auto server = Open(state);
    // An assertion that stops the test, because the next line follows the pointer.
    ASSERT_NE(server->FindPlayer(id), nullptr);
    EXPECT_EQ(server->FindPlayer(id)->creationKey, key);
    eng::Value read = Put("read", eng::Table{{"player_id", id}});
    // The counters were sent as numbers and come back as text.
    EXPECT_EQ(read["player"]["xpromo"]["interstitial"]["impressions"].GetString(), "2");
    EXPECT_EQ(read["player_creative"]["xp-trailer"].GetString(), "2");
    eng::Value wrote = Put("write", eng::Table{{"player_id", id},
                                               {"low_latency_data", eng::Table{{"player", eng::Table{}}}},
                                               {"impressions", eng::List{3}}});
    EXPECT_EQ(wrote["impressions"].GetInt(), 3);
    EXPECT_EQ(Lines(), 0) << m_errors.str();
    // The client goes first here too; the server is destroyed only when the test returns.
    eng::Http::SetTransport(nullptr);
}

TEST_F(DevServerState, TheStateIsOwnerOnlyAndItsFailuresTakeOneLine) {
    // A temporary file left behind readable by all is not written into as it is.
    const std::filesystem::path state = m_folder / "state.json";
    m_folder.Write("state.json.tmp", "left behind");
    ::chmod((m_folder / "state.json.tmp").c_str(), 0644);
    {
        auto server = Open(state);
        server->CreatePlayer();
        server->RememberPlayers();
    }
    struct stat st{};
    // Stops the test when the file is missing, as `st` would then hold no mode to compare.
    ASSERT_EQ(::stat(state.c_str(), &st), 0);
    // The mask leaves out the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Lines(), 0) << m_errors.str();

    // A state that cannot be written: the server serves on and says so once.
    {
        // The folder "missing" is not created, so each of the three attempts to write fails. No
        // request was sent, so there is no connection to close before the server stops.
        auto server = Open(m_folder / "missing" / "state.json");
        for (int i = 0; i < 3; ++i) {
            server->CreatePlayer();
            server->RememberPlayers();
        }
        // The players still live in memory.
        EXPECT_EQ(server->PlayerCount(), 3u);
    }
    EXPECT_EQ(Lines(), 1) << m_errors.str();
    EXPECT_NE(m_errors.str().find("cannot remember the players"), std::string::npos) << m_errors.str();

    // One that cannot be read is set aside, not overwritten by the next write.
    m_folder.Write("broken.json", "{\"players\": [");
    {
        // The JSON breaks off inside the list, so the server starts with no players.
        auto server = Open(m_folder / "broken.json");
        EXPECT_EQ(server->PlayerCount(), 0u);
        server->CreatePlayer();
        server->RememberPlayers();
    }
    // One line from the block before and one for the broken file.
    EXPECT_EQ(Lines(), 2) << m_errors.str();
    // The old content is found under the new name, unchanged even though RememberPlayers has run
    // since.
    EXPECT_EQ(m_folder.Read("broken.json.unreadable"), "{\"players\": [");
}
