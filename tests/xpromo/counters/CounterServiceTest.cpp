/*
 * Runs reads of the counter service over TLS and checks which answers reach the caller. A reader
 * sends a first read when it is constructed and hands the answer to its constructor's callback;
 * further reads carry callbacks of their own. Answers arrive while the rig runs, so each test
 * sends first, then runs the rig until a flag is set or for a fixed time.
 */
#include "xpromo/OverTlsFixture.h"
#include "xpromo/counters/XPromoReadRequest.h"

#include <gtest/gtest.h>

namespace xpromo {
namespace {

class CounterService : public test::OverTlsFixture {
protected:
    // The callback keeps a reference to the caller's variable, which must therefore outlive any
    // answer still on its way.
    XPromoReadRequest MakeReader(std::optional<eng::Table>& firstAnswer) {
        return XPromoReadRequest([&firstAnswer](const std::optional<eng::Table>& t) { firstAnswer = t; },
                                 m_engine->CountersManager());
    }
};

// Two reads out at once each answer their own caller, and a text that looks like JSON stays a text.
TEST_F(CounterService, EachReadAnswersItsOwnCallerWithABodyBuiltAsJson) {
    std::optional<eng::Table> read, creative;
    bool readAnswered = false, creativeAnswered = false;
    XPromoReadRequest reader = MakeReader(read);
    // Quotes and braces in the id would add a second player_id if the body were pasted together as
    // text. Encoded properly, the whole string arrives as the single key of creative_ids and
    // player_id stays null.
    const std::string id = R"(evil"}, "player_id": "someone else)";
    reader.DoServerReadRequest([&](const std::optional<eng::Table>& t) { read = t, readAnswered = true; });
    reader.DoServerCreativeReadRequest(
        [&](const std::optional<eng::Table>& t) { creative = t, creativeAnswered = true; }, id);
    ASSERT_TRUE(m_rig.RunUntil([&] { return readAnswered && creativeAnswered; }));
    ASSERT_TRUE(read && creative);
    EXPECT_TRUE(read->Find("player"));
    EXPECT_FALSE(creative->Find("player"));
    EXPECT_TRUE((*read)["player"]["ltv"].IsString());  // the service answers in texts

    eng::Value body = Received("creative-read").back();
    ASSERT_TRUE(body["creative_ids"].IsTable());
    EXPECT_EQ(body["creative_ids"].AsTable()->Size(), 1u);
    EXPECT_TRUE(body["creative_ids"].AsTable()->Find(id));
    EXPECT_TRUE(body["player_id"].IsNull());
}

TEST_F(CounterService, AReadAnswerWithAnythingButTextsIsDropped) {
    struct Case {
        std::string answer;
        bool handedOn;
    };
    for (const auto& [answer, handedOn] : {Case{R"({"player": {"ltv": "0.5"}})", true},
                                           {R"({"player": {"ltv": 0.5}})", false},
                                           {R"({"player": {"ltv": null}})", true},
                                           {R"({"player": ["0.5"]})", false},
                                           {"", false}}) {
        // Must be set before the reader is built, because the constructor sends the read.
        m_rig.Remote().SetOverride({.path = "read", .status = 200, .body = answer, .times = 1});
        bool called = false;
        XPromoReadRequest reader([&](const std::optional<eng::Table>&) { called = true; }, m_engine->CountersManager());
        // A dropped answer calls nothing, so there is no condition to wait for and a fixed time
        // has to do.
        m_rig.RunFor(0.5);
        EXPECT_EQ(called, handedOn) << answer;
    }
}

TEST_F(CounterService, AFailedReadAnswersNoneAndPredictionsStillGoOut) {
    // The engine from the setup goes first, so that the new one starts with the failing read
    // already in place.
    m_engine.reset();
    m_rig.Remote().SetOverride({.path = "read", .status = 500, .times = -1});
    // Starts out holding an empty table, so finding none afterwards shows that the callback passed
    // it.
    std::optional<eng::Table> answer = eng::Table{};
    bool called = false;
    m_engine = std::make_unique<XPromoManager>(m_rig.Client(), nullptr);
    XPromoReadRequest reader([&](const std::optional<eng::Table>& t) { answer = t, called = true; },
                             m_engine->CountersManager());
    ASSERT_TRUE(m_rig.RunUntil([&] { return called; }));
    EXPECT_FALSE(answer);
    // Without the service's counters no prediction can be asked for; the first own start creates them.
    ASSERT_TRUE(
        m_rig.RunUntil([&] { return !m_engine->AllAds().Get(AdType::INTERSTITIAL, XPromoLaneType::ML)->empty(); }));
    m_rig.RunFor(0.5);
    EXPECT_FALSE(m_engine->CountersManager().ReadStructure().GetCurrentPlayerData());
    EXPECT_FALSE(m_engine->CountersManager().PredictRequestInProgress());
}

}  // namespace
}  // namespace xpromo
