/*
 * Covers the local bookkeeping of advert showings and clicks: the records waiting to be sent, the
 * stored counters per game, day and session, the view of the counter service, and the record sent
 * for a prediction. A writer adds to the records and stored counters and reads the player's data
 * from the read structure it was given. The fixture pins the clock to a Monday at 13:05:09.007
 * UTC, and the expected times and weekdays follow from that.
 */
#include "core/facade/Vantrel.h"
#include "core/utils/JsonSerializer.h"
#include "xpromo/CountersFixture.h"
#include "xpromo/counters/LowLatencyClientWriteStructure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace xpromo {
namespace {

XPromoAdInfo Showing(const std::string& creative, const std::string& adUnitType) {
    XPromoAdInfo info;
    info.appCreativeID = creative;
    info.campaignID = "camp-" + creative;
    info.adUnitType = adUnitType;
    info.location = "level_end";
    info.adUnitId = "unit-1";
    info.modelBid = 0.25f;
    return info;
}

class CounterRecords : public test::CountersFixture {
protected:
    // The writer sees later changes to m_read, which the predict test needs. A second writer in
    // the same test carries on from the stored counters of the first.
    LowLatencyClientWriteStructure MakeWriter(const std::string& session = "s1") {
        return LowLatencyClientWriteStructure([] { return 1.5; }, m_read, session);
    }
    LowLatencyClientReadStructure m_read;
};

// A showing before the service has answered and before anything was counted uses zeros: it neither fails
// nor divides by zero. Each record carries the counts from before its own showing.
TEST_F(CounterRecords, ShowingRecordsHoldTheCountsFromBeforeThem) {
    auto writer = MakeWriter();
    writer.AddImpressionXPromo(Showing("C", "interstitial"));
    writer.AddImpressionXPromo(Showing("C", "interstitial"));

    ASSERT_EQ(writer.ReturnCurrentImpressionCount(), 2u);
    auto json = writer.ReturnImpressionsListAsJson();
    ASSERT_TRUE(json);
    eng::Value list = core::JsonSerializer::JsonDecode(*json);
    const eng::Value& first = list[size_t(0)];
    const eng::Value& second = list[size_t(1)];
    // The fallback of -1 keeps a missing field from passing as a count of 0.
    EXPECT_EQ(first["previous_tovrik_interstitial_impressions_game"].GetInt(-1), 0);
    EXPECT_EQ(second["previous_tovrik_interstitial_impressions_game"].GetInt(-1), 1);
    EXPECT_EQ(second["previous_tovrik_interstitial_impressions_creative"].GetInt(-1), 1);
    EXPECT_EQ(first["previous_tovrik_interstitial_impressions"].GetInt(-1), 0);
    EXPECT_EQ(writer.GetCreativeImpressionCounter("C", false), 2);
    // Rates are divided by impression counts that are still 0 here, so a missing zero check would
    // show up as NaN or infinity.
    for (const auto& [key, value] : *first.AsTable())
        if (value.IsNumber()) EXPECT_TRUE(std::isfinite(value.GetDouble())) << key;

    // The wire layout: the showing fields, then the counter block, in order.
    const eng::Table& fields = *first.AsTable();
    ASSERT_EQ(fields.Size(), 84u);
    EXPECT_EQ(fields.begin()->first, "ad_unit");
    // The showing fields take positions 0 to 16, which leaves 84 - 17 = 67 fields for the counter
    // block.
    EXPECT_EQ(std::next(fields.begin(), 17)->first, "previous_tovrik_interstitial_impressions");
    EXPECT_EQ(std::prev(fields.end())->first, "previous_tovrik_ctr_creative");
    // The month has no leading zero but the day has one, the hour is on a 12-hour clock (13
    // becomes 01), and milliseconds follow a colon.
    EXPECT_EQ(first["event_timestamp_utc"].GetString(), "2025-2-03 01:05:09:007");
    // The hour expressed in minutes: 13 * 60 = 780, with the 5 minutes past the hour left out.
    EXPECT_EQ(first["minute"].GetInt(), 780);
    EXPECT_EQ(first["day"].GetInt(), 1);
    EXPECT_EQ(first["model_bid"].GetString(), "0.25");
    EXPECT_TRUE(first["pLTV"].IsNull());
    EXPECT_DOUBLE_EQ(first["app_user_ltv"].GetDouble(), 1.5);
}

TEST_F(CounterRecords, AClickMarksTheNewestShowingOfItsType) {
    auto writer = MakeWriter();
    writer.AddImpressionXPromo(Showing("R", "reward"));
    writer.AddImpressionXPromo(Showing("I", "interstitial"));
    writer.AddImpressionXPromo(Showing("R", "reward"));
    // A click without a creative counts for the Mopub family, whereas one with a creative counts
    // for Tovrik and marks a record.
    writer.AddClick("reward", std::nullopt);  // mediated: marks nothing
    writer.AddClick("reward", "R");

    const auto& records = writer.SessionImpressions();
    EXPECT_FALSE(records[0].clicked);
    EXPECT_FALSE(records[1].clicked);
    EXPECT_TRUE(records[2].clicked);
    EXPECT_EQ(writer.GetCreativeClicksCounter("R", true), 1);
    const auto& local = writer.PersistentCounters();
    EXPECT_EQ(local.Counters().Count(Family::Mopub, true, true, Scope::Game), 1);
    EXPECT_EQ(local.Counters().Count(Family::Tovrik, true, true, Scope::Session), 1);
    // One own click over two reward showings gives 0.5. Without a type the interstitial showing
    // counts too, giving 1/3. The mediated click has no impressions to be divided by, and its rate
    // is 0.
    EXPECT_FLOAT_EQ(local.Rate(Family::Tovrik, true, Scope::Game), 0.5f);
    EXPECT_FLOAT_EQ(local.Rate(Family::Tovrik, std::nullopt, Scope::Game), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(local.Rate(Family::Mopub, true, Scope::Game), 0.0f);  // no mediated impressions
}

// Records added while a write was out stay for the next one, whichever of two writes answers first.
TEST_F(CounterRecords, CleaningDropsOnlyTheSentRecords) {
    auto writer = MakeWriter();
    writer.AddImpressionXPromo(Showing("A", "reward"));
    // Remembers the newest record at the time of a write. Cleaning with this serial later drops
    // the records up to and including it.
    auto firstWrite = writer.LastImpressionSerial();
    writer.AddImpressionXPromo(Showing("B", "reward"));
    auto secondWrite = writer.LastImpressionSerial();
    writer.AddImpressionXPromo(Showing("C", "reward"));
    ASSERT_TRUE(firstWrite && secondWrite);

    // Drops A and B together. The later clean with A's serial then finds nothing that old and must
    // leave C alone; dropping by count instead would lose C.
    writer.CleanSessionImpressionData(*secondWrite);
    ASSERT_EQ(writer.ReturnCurrentImpressionCount(), 1u);
    writer.CleanSessionImpressionData(*firstWrite);  // the earlier write answers last
    ASSERT_EQ(writer.ReturnCurrentImpressionCount(), 1u);
    EXPECT_EQ(writer.SessionImpressions()[0].appCreativeId, "C");
    writer.CleanSessionImpressionData(*writer.LastImpressionSerial());
    // With no records left there is neither a JSON text nor a serial, so an empty list can't be
    // mistaken for something to send.
    EXPECT_FALSE(writer.ReturnImpressionsListAsJson());
    EXPECT_FALSE(writer.LastImpressionSerial());
}

TEST_F(CounterRecords, DayAndSessionCountersResetOnlyWhenTheyChange) {
    {
        auto writer = MakeWriter("s1");
        writer.AddImpressionMediator("interstitial");
        // The same session id leaves the session counts alone; the different one below sets them
        // to 0.
        writer.CheckForNewSessionID("s1");
        EXPECT_EQ(writer.PersistentCounters().Counters().Count(Family::Mopub, false, false, Scope::Session), 1);
        writer.CheckForNewSessionID("s2");
        EXPECT_EQ(writer.PersistentCounters().Counters().Count(Family::Mopub, false, false, Scope::Session), 0);
    }
    SetDate(kMonday + 7 * kDay);  // the same weekday: nothing resets
    EXPECT_EQ(MakeWriter("s2").PersistentCounters().Counters().Count(Family::Mopub, false, false, Scope::GameDay), 1);
    // Days are compared by weekday number. Tuesday is 2 and the stored Monday is 1, so the day
    // count goes to 0 while the count for the whole game stays at 1.
    SetDate(kMonday + kDay);
    auto writer = MakeWriter("s2");
    const CounterBlock& counters = writer.PersistentCounters().Counters();
    EXPECT_EQ(counters.Count(Family::Mopub, false, false, Scope::GameDay), 0);
    EXPECT_EQ(counters.Count(Family::Mopub, false, false, Scope::Game), 1);
    EXPECT_EQ(Vantrel::GetInt("last_stored_day", -1), 2);
}

TEST_F(CounterRecords, TheServiceViewCountsLocallyAndMergesReadCreatives) {
    // The first count creates the player data, with true standing for reward. One click over one
    // impression gives the rate of 1.0 checked below.
    m_read.SetXpromoImpressions(true);
    m_read.SetXpromoClicks(true);
    m_read.AddCreativeDataImpressions("C", false);
    ASSERT_TRUE(m_read.GetCurrentPlayerData());
    EXPECT_FLOAT_EQ(m_read.GetCurrentPlayerData()->xpromo.reward.ctr, 1.0f);

    eng::Value answer = core::JsonSerializer::JsonDecode(
        R"({"player": {"ltv": 0.5}, "player_creative": {"C": {"interstitial": {"impressions": 4, "clicks": 1}},
            "D": {"reward": {"impressions": 2}}}})");
    m_read.SetPlayerReadDataStructure(*answer.AsTable());
    EXPECT_EQ(m_read.GetCurrentPlayerData()->xpromo.reward.impressions, 0);  // the answer replaces the player
    EXPECT_FLOAT_EQ(m_read.GetCurrentPlayerData()->ltv, 0.5f);
    // The 4 impressions from the answer are added to the one counted locally before it arrived. D
    // was not counted locally and keeps the answer's 2.
    EXPECT_EQ(m_read.GetPlayerCreatives().at("C").interstitial.impressions, 5);
    EXPECT_EQ(m_read.GetPlayerCreatives().at("D").reward.impressions, 2);

    eng::Table form = m_read.ReturnClientReadAndWriteStructureAsHashTable();
    // The player is encoded as a JSON text inside the form, and so is each creative under its id,
    // hence the second decode below.
    EXPECT_TRUE(form.Find("player")->IsString());
    eng::Value creative = core::JsonSerializer::JsonDecode(form.Find("player_creative")->operator[]("D").GetString());
    EXPECT_EQ(creative["reward"]["impressions"].GetInt(), 2);
}

TEST_F(CounterRecords, ThePredictRecordCarriesTheSessionsRatesPerMille) {
    auto writer = MakeWriter();
    EXPECT_FALSE(writer.ReturnXPromoPredictStructure("reward", std::nullopt, false, 0, ""));  // no player yet
    for (int i = 0; i < 3; ++i) writer.AddImpressionXPromo(Showing("R", "reward"));
    m_read.SetXpromoImpressions(true);

    auto record = writer.ReturnXPromoPredictStructure("reward", std::nullopt, false, 0, "R");
    ASSERT_TRUE(record);
    // Three showings in the session per thousand: 3 / 1000 = 0.003. The rate across both types is
    // the same, as there were no interstitial showings.
    EXPECT_FLOAT_EQ((*record)["previous_tovrik_reward_ipm_session"].GetFloat(), 0.003f);
    EXPECT_FLOAT_EQ((*record)["previous_tovrik_ipm_session"].GetFloat(), 0.003f);
    // The number kinds are part of the record's form: in this reward request the reward count is a
    // float and the interstitial one an integer.
    EXPECT_EQ((*record)["previous_tovrik_reward_impressions_session"].GetKind(), eng::Value::Kind::Float);
    EXPECT_EQ((*record)["previous_tovrik_interstitial_impressions_session"].GetKind(), eng::Value::Kind::Int);
    EXPECT_EQ((*record)["app_ad_no_fill"].GetInt(), 1);
    EXPECT_TRUE((*record)["app_ad_location"].IsNull());
    EXPECT_EQ((*record)["vantrel_sdk_version"].GetString(), "5.7.1");
    EXPECT_EQ(std::prev(record->end())->first, "vantrel_sdk_version");
    EXPECT_EQ(record->Size(), 80u);
}

}  // namespace
}  // namespace xpromo
