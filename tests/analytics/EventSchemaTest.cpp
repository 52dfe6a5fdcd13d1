/*
 * Checks how event schemas fill their data: which values a typed key accepts, which keys are left
 * out and what is added at hand-over. A test builds a schema, then reads it through Key, which
 * looks at the dictionary as it stands, or through GetDataHastable, which produces the table to
 * send. Common values come from the shared SchemaContext, whose callbacks must be set before the
 * events that use them are built.
 */
#include "analytics/events/AdSchemas.h"
#include "analytics/events/GameSchemas.h"
#include "analytics/events/GenericEvent.h"
#include "analytics/events/SchemaContext.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <limits>

namespace {

using namespace analytics;

class EventSchemaTest : public test::EngineFixture {};

// Gives null when the event doesn't hold the key, so a left-out key can be told from one with a
// default value.
const eng::Value* Key(const BaseSchema& event, const char* key) { return event.GetDataDictionary().Find(key); }

TEST_F(EventSchemaTest, ValuesMustHaveTheKeysExactType) {
    PlayerPopupSchema event("shop");
    // A 32-bit integer isn't widened for this 64-bit key: the value is dropped and the key stays
    // absent. Callers must pass the exact type, as the int64_t call below does.
    event.SetDictValue<AppPlayTime>(int32_t(5));
    EXPECT_EQ(Key(event, "app_play_time"), nullptr);
    event.SetDictValue<AppPlayTime>(int64_t(5));
    ASSERT_NE(Key(event, "app_play_time"), nullptr);
    EXPECT_EQ(Key(event, "app_play_time")->GetKind(), eng::Value::Kind::Long);

    event.SetDictValue<AppIAPPrice>(1.5);  // a double offered to a 32-bit float key
    EXPECT_EQ(Key(event, "app_iap_price"), nullptr);
    // Setting null neither removes nor replaces the value, so "shop" from the constructor is still
    // there.
    event.SetDictValue<AppActionType>(nullptr);
    EXPECT_EQ((event.GetDictValue<AppActionType, std::string>()), "shop");
    // Reading with the wrong type gives that type's default, here 0, and doesn't convert the
    // string.
    EXPECT_EQ((event.GetDictValue<AppActionType, int32_t>()), 0);
}

TEST_F(EventSchemaTest, CommonAndHandOverParameters) {
    SchemaContext& context = SchemaContext::Current();
    std::optional<std::string> player;
    // Captures player by reference, so the assignment further down changes what the context
    // reports without a new callback. While the optional is empty, the key is left out.
    context.playerId = [&] { return player; };
    context.sessionId = [] { return std::string("s-1"); };

    GameLoadedSchema event(3, true);
    EXPECT_EQ(Key(event, "game_player_id"), nullptr);
    EXPECT_EQ(Key(event, "game_session_id")->GetString(), "s-1");
    EXPECT_EQ(Key(event, "game_device_version")->GetString(), "1.4.1.1483");
    EXPECT_EQ(Key(event, "event_info_created")->GetKind(), eng::Value::Kind::Long);

    // An event built before the player existed carries the id once it is handed over.
    player = "p-42";
    eng::Table handed = event.GetDataHastable();
    EXPECT_EQ(handed.Find("game_player_id")->GetString(), "p-42");
    EXPECT_EQ(handed.Find("event_info_type")->GetString(), "game_loaded");
    EXPECT_TRUE(handed.Find("event_info_submitted"));
}

TEST_F(EventSchemaTest, CurrencyTypeNames) {
    using Type = CurrencyTransactionSchema::CurrencyType;
    struct Case {
        Type type;
        const char* code;
        const char* expected;
    };
    // The code becomes a suffix for soft currency only: "coins" gives "soft_currency_coins", while
    // "gems" leaves "hard_currency" as it is.
    for (auto [type, code, expected] : {Case{Type::SOFT, "coins", "soft_currency_coins"},
                                        {Type::SOFT, "", "soft_currency"},
                                        {Type::HARD, "gems", "hard_currency"}}) {
        CurrencyTransactionSchema event(type, code, 10, 100, "shop");
        EXPECT_EQ(Key(event, "game_currency_type")->GetString(), expected) << code;
        EXPECT_EQ(Key(event, "game_currency_balance")->GetKind(), eng::Value::Kind::Long);
    }
}

TEST_F(EventSchemaTest, ScreenSizeDecidesTheDeviceType) {
    struct Case {
        float dpi;
        float size;
        const char* type;
    };
    // The size is the screen diagonal in inches. 1080 by 1920 pixels has a diagonal of about 2203
    // pixels, so 480 dpi gives 4.59 and 160 dpi gives 13.77. An unknown dpi of 0 gives size 0
    // instead of a division by zero, and counts as a phone.
    for (auto [dpi, size, type] : {Case{480, 4.59f, "MOBILE"}, {160, 13.77f, "TABLET"}, {0, 0, "MOBILE"}}) {
        SchemaContext::Current().device = [dpi] {
            return SchemaContext::Device{"m", "os", "cpu", dpi, 1080, 1920, 4096};
        };
        PlayerCreatedSchema event(std::nullopt, std::vector<std::string>{"a", "b"});
        EXPECT_NEAR(Key(event, "game_device_screen_size")->GetFloat(), size, 0.01f);
        EXPECT_EQ(Key(event, "game_device_type")->GetString(), type);
        // The segments travel as one string joined by commas, not as a list.
        EXPECT_EQ(Key(event, "game_segment_id")->GetString(), "a,b");
        EXPECT_EQ(Key(event, "game_device_country"), nullptr);
    }
}

TEST_F(EventSchemaTest, OptionalKeysAreLeftOut) {
    AdTouchesSchema touches("", "u1", "", 2, 0);
    EXPECT_EQ(Key(touches, "app_ad_id"), nullptr);
    EXPECT_EQ(Key(touches, "app_ad_stage_index")->GetInt(), 2);

    struct Case {
        std::optional<int64_t> loadTime;
        std::optional<int64_t> written;
    };
    // A load time of 1500 is written unchanged. 2147483648, one more than a 32-bit integer can
    // hold, is written as -1 and not cut down to a wrong number. Without a load time there is no
    // key at all.
    for (auto [loadTime, written] :
         {Case{1500, 1500}, {int64_t(std::numeric_limits<int32_t>::max()) + 1, -1}, {std::nullopt, std::nullopt}}) {
        AdImpressionData data;
        data.loadTime = loadTime;
        AdImpressionStandardSchema event(data);
        const eng::Value* value = Key(event, "app_ad_load_time");
        // Stops the test on a mismatch, so that written is only dereferenced below when it holds a
        // value.
        ASSERT_EQ(value != nullptr, written.has_value());
        if (value) EXPECT_EQ(value->GetLong(), *written);
        EXPECT_EQ(Key(event, "app_ad_context"), nullptr);
    }
}

TEST_F(EventSchemaTest, GenericParametersByIndex) {
    GenericEvent event;
    event.SetEventName("custom");
    event.SetIntParam(0, 3);
    // Index 5 lies outside the integer slots and writes no key, whereas index 4 further down is
    // still valid for a bool.
    event.SetIntParam(5, 4);
    // NaN is no usable number for a report, so its key is left out; the neighbouring slot 2 isn't
    // affected.
    event.SetFloatParam(1, std::nanf(""));
    event.SetFloatParam(2, 0.5f);
    event.SetBoolParam(4, true);
    EXPECT_EQ(Key(event, "generic_int_0")->GetInt(), 3);
    EXPECT_EQ(Key(event, "generic_int_5"), nullptr);
    EXPECT_EQ(Key(event, "generic_float_1"), nullptr);
    EXPECT_EQ(Key(event, "generic_float_2")->GetFloat(), 0.5f);
    EXPECT_EQ(Key(event, "generic_bool_4")->GetBool(), true);
    EXPECT_EQ(event.GetUniqueKeyForJoin(), "custom");
}

TEST_F(EventSchemaTest, JoinIdentifiersFollowFreshOpenings) {
    // An event marked as a new instance gets a fresh join id, and a later event of the same schema
    // without the mark takes over that id. The id therefore outlives the single event, and the
    // order matters: first is handed over before joined.
    GameOverStatsSchema first("l1", 1, "", 0);
    first.SetAsNewInstance();
    GameOverStatsSchema joined;
    std::string a = first.GetDataHastable().Find("event_join_id")->GetString();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_EQ(joined.GetDataHastable().Find("event_join_id")->GetString(), a);

    GameOverStatsSchema fresh;
    fresh.SetAsNewInstance();
    EXPECT_NE(fresh.GetDataHastable().Find("event_join_id")->GetString(), a);

    // This schema writes no join id even when marked as a new instance, though it still keeps its
    // offered count.
    RewardAdOfferedSchema offered;
    offered.SetAsNewInstance();
    offered.SetOfferedCount(2);
    EXPECT_FALSE(offered.GetDataHastable().Contains("event_join_id"));
    EXPECT_EQ(offered.OfferedCount(), 2);
}

}  // namespace
