#include "analytics/events/GameSchemas.h"
#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/save/SaveDataManager.h"
#include "platform/data/Json.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

namespace {

using namespace analytics;

// The game's analytics against the stand-in server, whose settings switch the upload on.
class UploadTest : public ::testing::Test {
protected:
    void SetUp() override { Start(true); }
    void Start(bool online) {
        // Set before m_rig.Start, which runs it so that the core has its save data before the
        // client is made. A new SaveDataManager each time means that nothing carries over in
        // memory from an earlier start.
        m_rig.beforeClient = [this] {
            m_save = std::make_unique<core::SaveDataManager>();
            m_save->Initialise(nullptr);
            core::InitialiseCoreZudorova({.saveData = m_save.get()});
        };
        m_rig.Start(online);
        core::Zudorova::Register(std::make_unique<core::Zudorova::ServerAccess>(m_rig.Client()));
        core::InitialiseGameSettingsZudorova([this] { return m_rig.Settings().GetGameSettings(); });
        // Offline, neither settings nor a player would arrive, so waiting would only time out.
        if (online) {
            ASSERT_TRUE(m_rig.RunUntil(
                [this] { return m_rig.settingsUpdates > 0 && (m_rig.newPlayers > 0 || m_rig.gotPlayers > 0); }));
        }
    }
    // Picks the analytics requests out of the whole log and returns copies, so a result doesn't
    // grow as further requests come in.
    std::vector<eng::Table> Uploads() {
        std::vector<eng::Table> uploads;
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (line.Find("path")->GetString() == "analytics/collect") uploads.push_back(line);
        return uploads;
    }

    test::BackendRig m_rig;
    std::unique_ptr<core::SaveDataManager> m_save;
};

TEST_F(UploadTest, EventsGoOutInBatchesWithThePlayersId) {
    AnalyticsManager manager;
    manager.Initialize(std::nullopt);  // the install event is the first of the batch
    // The install event and these four make the batch of five.
    for (int i = 0; i < 4; ++i) {
        GameLevelProgressSchema progress(i, 0, GameLevelProgressSchema::ProgressState::START);
        manager.LogEvent(progress);
    }
    ASSERT_TRUE(m_rig.RunUntil([this] { return !Uploads().empty(); }));
    std::vector<eng::Table> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Find("status")->GetInt(), 200);
    std::string body = uploads[0].Find("requestData")->GetString();
    // The body holds several JSON tables in a row, and Decode returns the first of them.
    auto first = eng::Json::Decode(body);
    ASSERT_TRUE(first && first->IsTable());
    EXPECT_EQ((*first)["event_info_type"].GetString(), "player_install");
    EXPECT_FALSE((*first)["game_player_id"].GetString().empty());
    size_t seams = 0;
    for (size_t at = body.find("}{"); at != std::string::npos; at = body.find("}{", at + 1)) ++seams;
    // The tables follow each other without a separator, so each "}{" marks a border: five events
    // have four.
    EXPECT_EQ(seams, 4u);
}

TEST_F(UploadTest, ABatchMadeOfflineArrivesAfterARestartOnce) {
    // The settings of the first, online start are cached; the second start is offline.
    m_rig.Client().DoOnApplicationPause(true);
    m_rig.Stop();
    Start(false);
    {
        AnalyticsManager manager;
        manager.Initialize(std::nullopt);
        manager.AppSuspendHasBegun(true);
        manager.DoOnApplicationPause(true);  // the pause flushes the session into the backend's queue
        // The client is paused last, after analytics has put the batch in its queue, so that the
        // batch is part of what survives the restart.
        m_rig.Client().DoOnApplicationPause(true);
    }
    m_rig.RunFor(2);
    EXPECT_TRUE(Uploads().empty());
    m_rig.Stop();

    Start(true);
    ASSERT_TRUE(m_rig.RunUntil([this] { return !Uploads().empty(); }));
    // Gives a second copy time to arrive before the uploads are counted.
    m_rig.RunFor(5);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_NE(Uploads()[0].Find("requestData")->GetString().find("app_session"), std::string::npos);
    m_rig.Client().DoOnApplicationPause(true);
    m_rig.Stop();
    Start(true);
    m_rig.RunFor(5);
    // Another restart must not send the batch again, so a delivered entry can't be left in the
    // saved queue.
    EXPECT_EQ(Uploads().size(), 1u);
}

}  // namespace
