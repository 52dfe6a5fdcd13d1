/*
 * Checks the ledger that books currency and inventory changes as numbered mutations, keeps them in
 * the preferences and drops them once the backend confirms them. Balances are sums over the
 * mutations still pending, so each test books some, may confirm a few with ClearQueue, and
 * compares the sums with the stored entries. A restart is imitated by a second ledger that loads
 * the same preferences.
 */
#include "MarketFixture.h"
#include "market/MarketEvents.h"
#include "market/ledger/MutationHistoryManager.h"
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Ledger = market::MutationHistoryManager;

class LedgerTest : public test::MarketFixture {
protected:
    Ledger& Book() { return m_market->Ledger(); }
    // Reads the raw entry of one mutation, bypassing the ledger; an empty string means that it is
    // gone.
    static std::string Stored(int index) {
        return eng::Preferences::GetString(std::string(Ledger::TRANSACTION) + std::to_string(index));
    }
    /// A second start on the same preferences.
    std::unique_ptr<Ledger> Reload() {
        auto ledger = std::make_unique<Ledger>();
        ledger->Initialise();
        return ledger;
    }
};

TEST_F(LedgerTest, PositiveBankAmountsMergeUntilAnUploadIsDue) {
    // The first booking of a process finds an upload long due, and starts one.
    Book().DoBankTransaction("gem", 1, "");
    Book().DoBankTransaction("coin", 5, "a");
    Book().DoBankTransaction("coin", 3, "b");
    Book().DoBankTransaction("coin", 2, "c");
    // The gem booking is mutation 1. The coins 5, 3 and 2 merge into mutation 2, so the stored
    // index of 3 is the next free one.
    ASSERT_EQ(Book().PendingMutations().size(), 2u);
    EXPECT_EQ(Book().PendingMutations()[1].amount, 10);
    // A merged entry keeps none of the callers' texts a, b and c.
    EXPECT_EQ(Book().PendingMutations()[1].description, "none;;");
    EXPECT_EQ(eng::Preferences::GetInt(Ledger::MUTATION_INDEX), 3);
    EXPECT_NE(Stored(2).find("\"amount\":10"), std::string::npos);

    // A spend is booked apart and makes an upload due; inventory changes never merge.
    Book().DoBankTransaction("coin", -4, "");
    Book().DoBankTransaction("coin", 1, "");
    Book().DoInventoryTransaction("hat", 1);
    Book().DoInventoryTransaction("hat", 1);
    // The gem, the merged coins, the spend, the coin after it and two separate hats. The coin
    // balance is 10 - 4 + 1 = 7.
    EXPECT_EQ(Book().PendingMutations().size(), 6u);
    EXPECT_EQ(m_market->GetBalanceForCurrency("coin"), 7);
    EXPECT_EQ(Book().GetInventoryItemBalance("hat"), 2);
}

TEST_F(LedgerTest, AnUploadEndsMergingSoItsConfirmationDeletesOnlyWhatItCarried) {
    Book().DoBankTransaction("coin", 5, "");
    Book().RequestSendToServer(true);  // carries mutation 1
    // Must become mutation 2: merged into mutation 1, these coins would be deleted by a
    // confirmation that never covered them.
    Book().DoBankTransaction("coin", 3, "");
    Book().ClearQueue(1);  // the backend confirms what it was sent
    EXPECT_EQ(Book().GetBankMutation("coin"), 3);
    EXPECT_EQ(Stored(1), "");
    EXPECT_NE(Stored(2), "");
}

TEST_F(LedgerTest, UnconfirmedBookingsSurviveARestartUntilConfirmed) {
    for (int amount : {4, -1, -1}) Book().DoBankTransaction("coin", amount, "");
    Book().DoInventoryTransaction("hat", 2);
    auto again = Reload();
    EXPECT_EQ(again->GetBankMutation("coin"), 2);
    EXPECT_EQ(again->GetInventoryItemBalance("hat"), 2);

    // Confirms every mutation up to and including 2, that is +4 and the first -1. The second -1
    // and the hats stay pending.
    again->ClearQueue(2);
    EXPECT_EQ(again->GetBankMutation("coin"), -1);
    EXPECT_EQ(Reload()->PendingMutations().size(), 2u);
    EXPECT_EQ(eng::Preferences::GetInt(Ledger::LAST_MUTATION_INDEX), 2);
}

TEST_F(LedgerTest, AnUnreadableEntryIsSkippedAndTheOthersLoad) {
    Book().DoBankTransaction("coin", -2, "");
    Book().DoBankTransaction("coin", -3, "");
    Book().DoBankTransaction("coin", -4, "");
    // Cuts the JSON of the middle entry short. Its -3 drops out of the sum, leaving -2 - 4 = -6.
    eng::Preferences::SetString(std::string(Ledger::TRANSACTION) + "2", "{\"mutationIndex\": ");
    auto again = Reload();
    EXPECT_EQ(again->GetBankMutation("coin"), -6);
    EXPECT_EQ(again->PendingMutations().size(), 2u);
}

TEST_F(LedgerTest, SumsSaturateAndBalancesNeverGoNegative) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    Book().DoBankTransaction("coin", max, "");
    Book().DoBankTransaction("coin", max, "");  // too big to merge: a mutation of its own
    EXPECT_EQ(Book().PendingMutations().size(), 2u);
    // The two entries together exceed 32 bits, so the sum stops at the maximum instead of wrapping
    // to a negative number.
    EXPECT_EQ(Book().GetBankMutation("coin"), max);

    Book().DoBankTransaction("gem", -4, "");
    EXPECT_EQ(Book().GetBankMutation("gem"), -4);
    // The ledger keeps the debt of -4, while the balance shown to callers stops at 0.
    EXPECT_EQ(m_market->GetBalanceForCurrency("gem"), 0);
}

TEST_F(LedgerTest, SettingsRaiseTheUploadTimeOutButNeverLowerIt) {
    for (auto [setting, expected] : {std::pair{5000, 10000}, std::pair{20000, 20000}}) {
        m_settings->mutationHistorySettings = std::make_shared<settings::MutationHistorySettings>();
        m_settings->mutationHistorySettings->defaultTimeOut = setting;
        // The settings must be in place before Reload, as the new ledger reads them while
        // initialising. 5000 is below the floor of 10000 and is ignored.
        EXPECT_EQ(Reload()->TimeOutMax(), expected);
    }
}

}  // namespace
