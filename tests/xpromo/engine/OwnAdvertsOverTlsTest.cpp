#include "xpromo/OverTlsFixture.h"

#include <gtest/gtest.h>

namespace xpromo {
namespace {

using OwnAdvertsOverTls = test::OverTlsFixture;

TEST_F(OwnAdvertsOverTls, CampaignsAndPredictionsMakeAdvertsReady) {
    ASSERT_TRUE(
        m_rig.RunUntil([&] { return m_engine->IsInterstitialAdAvailable() && m_engine->IsRewardAdAvailable(); }));
    // The prediction outbids the testing trailer, so its end card is the one chosen.
    ASSERT_TRUE(m_rig.RunUntil([&] {
        auto selected = m_engine->Selected(AdType::INTERSTITIAL);
        return selected && selected->Creative().name == "kitewake-endcard";
    }));
    EXPECT_FALSE(m_engine->CountersManager().PredictRequestInProgress());
    auto predict = m_rig.Remote().RequestLog();
    auto it = std::find_if(predict.begin(), predict.end(), [](const eng::Table& line) {
        return tools::Member(line, "path").GetString() == "xpromo/predict";
    });
    ASSERT_NE(it, predict.end());
    eng::Value data = eng::Json::Decode(tools::Member(*it, "requestData").GetString()).value_or(eng::Value());
    const eng::Value& args = data["args"];
    EXPECT_EQ(args["ad_unit"].GetString(), "interstitial");
    EXPECT_EQ(args["app_ad_no_fill"].GetInt(), 1);
    EXPECT_EQ(args["vantrel_sdk_version"].GetString(), "5.7.1");
}

// Showing records reach the service once: a write during an outage keeps them, the next one delivers them,
// and later writes do not send them again.
TEST_F(OwnAdvertsOverTls, CountersReachTheServiceOnceAfterAnOutageToo) {
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_engine->IsRewardAdAvailable(); }));
    m_engine->ShowRewardAd("unit-7", "turboButton", nullptr, false, nullptr);
    ASSERT_EQ(m_log->shown.size(), 1u);
    m_log->shown[0].clicked();
    m_log->shown[0].clicked();  // one click per showing counts
    m_log->shown[0].finished();
    ASSERT_TRUE(m_rig.RunUntil([&] { return Received("creative-read").size() == 1; }));
    // The creative is known on the install now: its next showing reads nothing, and may count a click again.
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_engine->IsRewardAdAvailable(); }));
    m_engine->ShowRewardAd("unit-8", "turboButton", nullptr, false, nullptr);
    ASSERT_EQ(m_log->shown.size(), 2u);
    m_log->shown[1].clicked();
    m_log->shown[1].finished();
    m_rig.RunFor(0.5);
    EXPECT_EQ(Received("creative-read").size(), 1u);
    EXPECT_EQ(m_engine->CountersManager().ReadStructure().GetCurrentPlayerData()->xpromo.reward.clicks, 2);

    m_rig.Remote().SetOverride({.path = "write", .status = 503, .times = 1});
    m_engine->DoOnApplicationFocus(false);
    ASSERT_TRUE(m_rig.RunUntil([&] { return m_rig.Remote().RequestLog().back()["status"].GetInt() == 503; }));
    m_rig.RunFor(0.2);
    EXPECT_EQ(m_engine->CountersManager().WriteStructure().ReturnCurrentImpressionCount(), 2u);

    m_engine->DoOnApplicationFocus(false);
    ASSERT_TRUE(m_rig.RunUntil(
        [&] { return m_engine->CountersManager().WriteStructure().ReturnCurrentImpressionCount() == 0; }));
    m_engine->DoOnApplicationFocus(false);
    ASSERT_TRUE(m_rig.RunUntil([&] { return Received("write").size() == 3; }));

    auto writes = Received("write");
    const eng::Value& first = writes[1];
    ASSERT_TRUE(first["impressions"].IsList());
    ASSERT_EQ(first["impressions"].AsList()->size(), 2u);
    const eng::Value& record = (*first["impressions"].AsList())[0];
    EXPECT_EQ(record["app_ad_unique_id"].GetString(), "unit-7");
    EXPECT_EQ(record["ad_unit"].GetString(), "reward");
    EXPECT_TRUE(record["clicked"].GetBool());
    EXPECT_TRUE(first["low_latency_data"]["player"].IsTable());
    EXPECT_EQ(first["low_latency_data"]["player"]["xpromo"]["reward"]["clicks"].GetInt(), 2);
    EXPECT_EQ(first["session_id"].GetString(), "session-1");
    EXPECT_TRUE(writes[2]["impressions"].IsNull());

    // A read after the session changed brings the service's counters back, sent as texts.
    *analytics::AnalyticsManager::SESSION_ID = "session-2";
    m_engine->DoOnApplicationFocus(true);
    ASSERT_TRUE(m_rig.RunUntil([&] { return Received("read").size() == 2; }));
    m_rig.RunFor(0.2);
    const auto& player = m_engine->CountersManager().ReadStructure().GetCurrentPlayerData();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->xpromo.reward.impressions, 2);
    EXPECT_EQ(player->xpromo.reward.clicks, 2);
}

// Predictions wait for both the service's counters and the campaigns; the later of the two sends the first.
TEST_F(OwnAdvertsOverTls, TheFirstPredictionWaitsForCountersAndCampaigns) {
    m_engine.reset();
    m_rig.Remote().SetOverride({.path = "read", .status = 200, .body = ""});  // answers of nothing
    m_engine = std::make_unique<XPromoManager>(m_rig.Client(), nullptr);
    auto predictions = [&] {
        std::vector<std::string> units;
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (tools::Member(line, "path").GetString() == "xpromo/predict")
                units.push_back(eng::Json::Decode(tools::Member(line, "requestData").GetString())
                                    .value_or(eng::Value())["args"]["ad_unit"]
                                    .GetString());
        return units;
    };
    ASSERT_TRUE(
        m_rig.RunUntil([&] { return !m_engine->AllAds().Get(AdType::REWARD, XPromoLaneType::TESTING)->empty(); }));
    m_rig.RunFor(0.5);
    EXPECT_TRUE(predictions().empty());

    m_rig.Remote().ClearOverrides();
    *analytics::AnalyticsManager::SESSION_ID = "session-2";
    m_engine->DoOnApplicationFocus(true);
    ASSERT_TRUE(m_rig.RunUntil([&] { return !predictions().empty(); }));
    EXPECT_EQ(predictions(), std::vector<std::string>{"reward"});
}

// An answer without its campaign set, or with campaigns whose creative is missing, offers nothing and
// breaks nothing.
TEST_F(OwnAdvertsOverTls, AnswersWithoutCampaignsOfferNothing) {
    eng::Table creative{{"object_id", "xp-lonely"},
                        {"object_type", "xpromo_creative"},
                        {"name", "lonely"},
                        {"ad_type", "int"},
                        {"stages", eng::List{}}};
    m_rig.Remote().SetOverride(
        {.path = "xpromo/query",
         .body = tools::DevServer::Success(
                     eng::Table{{"hits", eng::Table{{"xp-lonely", creative}}}, {"order", eng::List{"xp-lonely"}}})
                     .body});
    ASSERT_TRUE(m_rig.RunUntil([&] {
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (tools::Member(line, "path").GetString() == "xpromo/query") return true;
        return false;
    }));
    m_rig.RunFor(1);
    EXPECT_FALSE(m_engine->IsInterstitialAdAvailable());
    EXPECT_FALSE(m_engine->IsRewardAdAvailable());
    EXPECT_TRUE(m_engine->AllAds().Get(AdType::INTERSTITIAL, XPromoLaneType::TESTING)->empty());
    m_engine->ShowInterstitialAd("u", "completeStage", nullptr, true, nullptr);  // answered with a failure
    EXPECT_TRUE(m_log->shown.empty());
}

}  // namespace
}  // namespace xpromo
