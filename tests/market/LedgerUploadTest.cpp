#include "core/device/NetworkSettings.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/save/SaveDataManager.h"
#include "market/ledger/MutationHistoryManager.h"
#include "support/BackendRig.h"

#include <gtest/gtest.h>

namespace {

using Ledger = market::MutationHistoryManager;

// The ledger against the stand-in server over TLS, started as the market starts it, across launches.
class LedgerUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Start(true);
        m_player = core::Zudorova::Server()->GetPlayerID().value_or("");
        ASSERT_FALSE(m_player.empty());
    }
    void TearDown() override { Stop(); }

    void Start(bool online) {
        // Has to be set before m_rig.Start. A launch gets a new save manager here, so bookings
        // found after a relaunch were read back from storage and not left in memory.
        m_rig.beforeClient = [this] {
            m_save = std::make_unique<core::SaveDataManager>();
            m_save->Initialise(nullptr);
            core::InitialiseCoreZudorova({.saveData = m_save.get(), .networkSettings = &m_network});
        };
        m_rig.Start(online);
        core::Zudorova::Register(std::make_unique<core::Zudorova::ServerAccess>(m_rig.Client()));
        core::InitialiseGameSettingsZudorova([this] { return m_rig.Settings().GetGameSettings(); });
        // An offline start gets no answers, so the wait is for online starts alone. A first launch
        // makes a new player and a later one finds it again, hence either counter will do.
        if (online)
            ASSERT_TRUE(m_rig.RunUntil(
                [this] { return m_rig.settingsUpdates > 0 && (m_rig.newPlayers > 0 || m_rig.gotPlayers > 0); }));
        m_ledger = std::make_unique<Ledger>();
        m_ledger->Initialise();
    }
    void Stop() {
        // The ledger goes before the rig stops, so it does not outlive the client it was started
        // with.
        m_ledger.reset();
        m_rig.Stop();
    }
    void Relaunch(bool online) {
        Stop();
        Start(online);
    }
    /// Lets the uploads in flight be answered.
    void Settle() { m_rig.RunFor(2); }
    int Uploads(int status) {
        int count = 0;
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (line.Find("path")->GetString() == "partial-online-data" && line.Find("status")->GetInt() == status)
                ++count;
        return count;
    }
    /// What the server has applied for the player, by currency or item code.
    int64_t Applied(const char* ledger, const char* code) {
        // The player must already be known to the server. A ledger that has no record yet reads as
        // 0.
        const eng::Value* balances = m_rig.Remote().FindPlayer(m_player)->record.Find(ledger);
        return balances ? (*balances)[code].GetLong() : 0;
    }

    test::BackendRig m_rig;
    std::unique_ptr<core::SaveDataManager> m_save;
    core::NetworkSettingsManager m_network;
    std::unique_ptr<Ledger> m_ledger;
    std::string m_player;
};

TEST_F(LedgerUploadTest, OfflineBookingsSurviveRelaunchesAndGoOnlyWhenTheServerConfirms) {
    Relaunch(false);
    m_ledger->DoBankTransaction("coin", 5, "");
    m_ledger->DoBankTransaction("coin", -2, "");
    m_ledger->DoInventoryTransaction("hat", 1);
    Relaunch(false);
    EXPECT_EQ(m_ledger->PendingMutations().size(), 3u);
    // The two coin bookings stay separate entries but are read as a sum: 5 - 2 = 3.
    EXPECT_EQ(m_ledger->GetBankMutation("coin"), 3);

    // A refused upload confirms nothing: the bookings wait for the next launch.
    m_rig.Remote().SetOverride({.path = "partial-online-data", .status = 500, .body = "{}", .times = 1});
    Relaunch(true);
    Settle();
    EXPECT_EQ(Uploads(500), 1);
    EXPECT_EQ(m_ledger->PendingMutations().size(), 3u);
    Relaunch(false);
    EXPECT_EQ(m_ledger->PendingMutations().size(), 3u);

    // The override was good for one answer and is used up, so this launch's upload gets a 200.
    // Index 3 then covers all three bookings.
    Relaunch(true);
    Settle();
    EXPECT_EQ(Uploads(200), 1);
    EXPECT_TRUE(m_ledger->PendingMutations().empty());
    EXPECT_EQ(m_ledger->LastMutationIndexSent(), 3);
    EXPECT_EQ(Applied("ledger_bank", "coin"), 3);
    EXPECT_EQ(Applied("ledger_inventory", "hat"), 1);
    Relaunch(false);
    EXPECT_TRUE(m_ledger->PendingMutations().empty()) << "the confirmation was kept";
}

TEST_F(LedgerUploadTest, AnUploadSentAgainBeforeItsAnswerIsAppliedOnce) {
    m_ledger->DoBankTransaction("coin", 4, "");
    m_ledger->RequestSendToServer(true);  // carries the 4
    m_ledger->DoBankTransaction("coin", 3, "");
    m_ledger->RequestSendToServer(true);  // carries the 4 again, and the 3
    Settle();
    EXPECT_EQ(Uploads(200), 2);
    EXPECT_TRUE(m_ledger->PendingMutations().empty());
    // The first booking travels in both uploads. Adding up what arrived would give 4 + 4 + 3 = 11,
    // so 7 shows that the server skips what it has already applied.
    EXPECT_EQ(Applied("ledger_bank", "coin"), 7);
}

}  // namespace
