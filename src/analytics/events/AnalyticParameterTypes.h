/*
 * Defines the vocabulary of analytics events as C++ types, so that a setter names a key by class
 * instead of by string. One macro list yields a class per fixed key, and a template family covers
 * numbered generic keys. Both tell their wire name and accepted kind through BaseParameterType.
 * BaseSchema asks GetParameterType for the shared instance of a class, compares its Type with the
 * kind of the value at hand and, if they match, stores the value under Name. This check happens at
 * run time, so a mismatch shows as a missing key and not as a build error.
 */
#pragma once

#include "platform/data/Value.h"

#include <string>

namespace analytics {

/// Describes one wire key of an analytics event: its name and the one value type it accepts.
class BaseParameterType {
public:
    virtual ~BaseParameterType() = default;
    // Returns a string by value, which lets GenericParameter build its name on demand. Two classes
    // returning one name would write to the same table entry.
    virtual std::string Name() const = 0;
    // StoreTyped compares this for equality with the value's kind and does not convert, so an Int
    // is refused by a Long key although the number would fit.
    virtual eng::Value::Kind Type() const = 0;
};

namespace detail {
// Maps a C++ type to its value kind. The general template is declared without a body, so a type
// with no specialisation, such as uint32_t, breaks the build instead of receiving some default
// kind. To admit a new type, add a specialisation here, above the classes that use it, since a
// specialisation must be declared before its first use.
template <class T>
constexpr eng::Value::Kind KindOf();
template <>
constexpr eng::Value::Kind KindOf<std::string>() {
    return eng::Value::Kind::String;
}
template <>
constexpr eng::Value::Kind KindOf<int32_t>() {
    return eng::Value::Kind::Int;
}
// A 64-bit key needs an int64_t value. For app_ad_load_time a literal 5 would be an Int and be
// dropped, while int64_t(5) is a Long and is stored.
template <>
constexpr eng::Value::Kind KindOf<int64_t>() {
    return eng::Value::Kind::Long;
}
// Float and Double are separate kinds. The literal 0.5 is a double, so a float key such as
// app_campaign_bid needs 0.5f.
template <>
constexpr eng::Value::Kind KindOf<float>() {
    return eng::Value::Kind::Float;
}
template <>
constexpr eng::Value::Kind KindOf<double>() {
    return eng::Value::Kind::Double;
}
// Flags are not numbers here: 1 is an Int and is refused by a bool key, true is accepted.
template <>
constexpr eng::Value::Kind KindOf<bool>() {
    return eng::Value::Kind::Bool;
}
}  // namespace detail

/// A fixed wire key. `ValueType` is the C++ type a setter takes for it.
template <class T>
class FixedParameter : public BaseParameterType {
public:
    using ValueType = T;
    // Derives the kind from the class's own template argument, so the type written in the macro
    // list is the single place that decides what the key accepts. Type and ValueType thereby
    // cannot drift apart.
    eng::Value::Kind Type() const override { return detail::KindOf<T>(); }
};

// Every fixed key: class, wire name, value type.
#define PELLOMAR_ANALYTIC_PARAMETERS(X)                                                \
    X(AppActionContext, "app_action_context", std::string)                             \
    X(AppActionID, "app_action_id", std::string)                                       \
    X(AppActionType, "app_action_type", std::string)                                   \
    X(AppAdContext, "app_ad_context", std::string)                                     \
    X(AppAdCountry, "app_ad_country", std::string)                                     \
    X(AppAdCurrency, "app_ad_currency", std::string)                                   \
    X(AppAdData, "app_ad_data", std::string)                                           \
    X(AppAdGroupID, "app_ad_group_id", std::string)                                    \
    X(AppAdGroupName, "app_ad_group_name", std::string)                                \
    X(AppAdGroupType, "app_ad_group_type", std::string)                                \
    X(AppAdID, "app_ad_id", std::string)                                               \
    X(AppAdImpressionID, "app_ad_impression_id", std::string)                          \
    X(AppAdLocation, "app_ad_location", std::string)                                   \
    X(AppAdMopubJson, "app_ad_mopub_json", std::string)                                \
    X(AppAdNetworkName, "app_ad_network_name", std::string)                            \
    X(AppAdNetworkPlacementID, "app_ad_network_placement_id", std::string)             \
    X(AppAdPrecision, "app_ad_precision", std::string)                                 \
    X(AppAdProvider, "app_ad_provider", std::string)                                   \
    X(AppAdType, "app_ad_type", std::string)                                           \
    X(AppAdUniqueId, "app_ad_unique_id", std::string)                                  \
    X(AppAdUnitFormat, "app_ad_unit_format", std::string)                              \
    X(AppAdUnitID, "app_ad_unit_id", std::string)                                      \
    X(AppAdUnitName, "app_ad_unit_name", std::string)                                  \
    X(AppAdVersion, "app_ad_version", std::string)                                     \
    X(AppAttributionContext, "app_attribution_context", std::string)                   \
    X(AppAttributionType, "app_attribution_type", std::string)                         \
    X(AppCampaignID, "app_campaign_id", std::string)                                   \
    X(AppCampaignTenjinCampaignName, "app_campaign_tenjin_campaign_name", std::string) \
    X(AppCampaignType, "app_campaign_type", std::string)                               \
    X(AppCreativeID, "app_creative_id", std::string)                                   \
    X(AppCreativeStageType, "app_creative_stage_type", std::string)                    \
    X(AppCreativeStageUrl, "app_creative_stage_url", std::string)                      \
    X(AppCreativeTargetGameID, "app_creative_target_game_id", std::string)             \
    X(AppIAPContext, "app_iap_context", std::string)                                   \
    X(AppIAPCurrency, "app_iap_currency", std::string)                                 \
    X(AppIAPID, "app_iap_id", std::string)                                             \
    X(AppInstallID, "app_install_id", std::string)                                     \
    X(AppSessionID, "app_session_id", std::string)                                     \
    X(GameBundleName, "bundle_id", std::string)                                        \
    X(EventInfoType, "event_info_type", std::string)                                   \
    X(EventJointID, "event_join_id", std::string)                                      \
    X(GameAdvertiserID, "game_advertiser_id", std::string)                             \
    X(GameAppsFlyerID, "game_appsflyer_id", std::string)                               \
    X(GameCurrencyContext, "game_currency_context", std::string)                       \
    X(GameCurrencyType, "game_currency_type", std::string)                             \
    X(GameDeviceCountry, "game_device_country", std::string)                           \
    X(GameDeviceModel, "game_device_model", std::string)                               \
    X(GameDeviceOS, "game_device_os", std::string)                                     \
    X(GameDevicePlatform, "game_device_platform", std::string)                         \
    X(GameDeviceProcessorType, "game_device_processor_type", std::string)              \
    X(GameDeviceType, "game_device_type", std::string)                                 \
    X(GameDeviceVersion, "game_device_version", std::string)                           \
    X(GameInfoID, "game_info_id", std::string)                                         \
    X(GameItemContext, "game_item_context", std::string)                               \
    X(GameItemType, "game_item_type", std::string)                                     \
    X(GameLevelContext, "game_level_context", std::string)                             \
    X(GameLevelID, "game_level_id", std::string)                                       \
    X(GameLevelType, "game_level_type", std::string)                                   \
    X(GameMLName, "game_ml_name", std::string)                                         \
    X(GameMLQuestion, "game_ml_question", std::string)                                 \
    X(GameMLTreatmentGroup, "game_ml_treatment_group", std::string)                    \
    X(GameMLValue, "game_ml_value", std::string)                                       \
    X(GamePlayerID, "game_player_id", std::string)                                     \
    X(GameSegmentId, "game_segment_id", std::string)                                   \
    X(GameSessionID, "game_session_id", std::string)                                   \
    X(GameStageContext, "game_stage_context", std::string)                             \
    X(GameStageEnvObjectID, "game_stage_env_object_id", std::string)                   \
    X(GameStageEnvObjectType, "game_stage_env_object_type", std::string)               \
    X(GameStageID, "game_stage_id", std::string)                                       \
    X(GameStageItem, "game_stage_item", std::string)                                   \
    X(GameStageOutcome, "game_stage_outcome", std::string)                             \
    X(GameStagePlayerObjectID, "game_stage_player_object_id", std::string)             \
    X(GameStagePlayerObjectType, "game_stage_player_object_type", std::string)         \
    X(GameStageRewardID, "game_stage_reward_id", std::string)                          \
    X(GameStageRewardType, "game_stage_reward_type", std::string)                      \
    X(GameStageType, "game_stage_type", std::string)                                   \
    X(GameVendorID, "game_vendor_id", std::string)                                     \
    X(GameSecretHash, "hash", std::string)                                             \
    X(AppActionValue, "app_action_value", int32_t)                                     \
    X(AppAdGroupPriority, "app_ad_group_priority", int32_t)                            \
    X(AppAdImpressionsCount, "app_ad_impressions_count", int32_t)                      \
    X(AppAdPartitionIndex, "app_ad_partition_index", int32_t)                          \
    X(AppAdStackCount, "app_ad_stack_count", int32_t)                                  \
    X(AppAdStageIndex, "app_ad_stage_index", int32_t)                                  \
    X(AppAdValue, "app_ad_value", int32_t)                                             \
    X(AppAttributionValue, "app_attribution_value", int32_t)                           \
    X(AppCampaignImpressionIndex, "app_campaign_impression_index", int32_t)            \
    X(EventInfoTimezoneOffset, "event_info_timezone_offset", int32_t)                  \
    X(GameBootCount, "game_boot_count", int32_t)                                       \
    X(GameDeviceScreenHeight, "game_device_screen_height", int32_t)                    \
    X(GameDeviceScreenWidth, "game_device_screen_width", int32_t)                      \
    X(GameDeviceSystemMemory, "game_device_system_memory", int32_t)                    \
    X(GameItemValue, "game_item_value", int32_t)                                       \
    X(GameLevelValue, "game_level_value", int32_t)                                     \
    X(GameStageBalance, "game_stage_balance", int32_t)                                 \
    X(GameStageCount, "game_stage_count", int32_t)                                     \
    X(GameStageEnvObjectCount, "game_stage_env_object_count", int32_t)                 \
    X(GameStageEnvObjectDamage, "game_stage_env_object_damage", int32_t)               \
    X(GameStageEnvObjectHealth, "game_stage_env_object_health", int32_t)               \
    X(GameStagePlayerObjectCount, "game_stage_player_object_count", int32_t)           \
    X(GameStagePlayerObjectDamage, "game_stage_player_object_damage", int32_t)         \
    X(GameStagePlayerObjectHealth, "game_stage_player_object_health", int32_t)         \
    X(GameStagePosition, "game_stage_position", int32_t)                               \
    X(GameStageScore, "game_stage_score", int32_t)                                     \
    X(GameStageValue, "game_stage_value", int32_t)                                     \
    X(AppAdLoadTime, "app_ad_load_time", int64_t)                                      \
    X(AppAdTime, "app_ad_time", int64_t)                                               \
    X(AppPlayTime, "app_play_time", int64_t)                                           \
    X(AppTransactionID, "app_transaction_id", int64_t)                                 \
    X(EventInfoCreated, "event_info_created", int64_t)                                 \
    X(EventInfoSubmitted, "event_info_submitted", int64_t)                             \
    X(GameCurrencyAdjustment, "game_currency_adjustment", int64_t)                     \
    X(GameCurrencyBalance, "game_currency_balance", int64_t)                           \
    X(GameStageDuration, "game_stage_duration", int64_t)                               \
    X(AppAdBid, "app_ad_bid_usd", float)                                               \
    X(AppAttributionCummulative, "app_attribution_cummulative", float)                 \
    X(AppCampaignBid, "app_campaign_bid", float)                                       \
    X(AppCampaignLtv, "app_campaign_ltv", float)                                       \
    X(AppCampaignMinBid, "app_campaign_min_bid", float)                                \
    X(AppCampaignProbability, "app_campaign_probability", float)                       \
    X(AppIAPPrice, "app_iap_price", float)                                             \
    X(AppUserLtv, "app_user_ltv", float)                                               \
    X(GameDeviceScreenDPI, "game_device_screen_dpi", float)                            \
    X(GameDeviceScreenSize, "game_device_screen_size", float)                          \
    X(GameLoadDuration, "game_load_duration", float)                                   \
    X(GameSettingsDuration, "game_settings_duration", float)                           \
    X(GameStageDistance, "game_stage_distance", float)                                 \
    X(GameStageProgression, "game_stage_progression", float)                           \
    X(AppAdPublisherRevenue, "app_ad_publisher_revenue", double)                       \
    X(AppActionAccepted, "app_action_accepted", bool)                                  \
    X(AppAdNoFill, "app_ad_no_fill", bool)                                             \
    X(AppAdSimulation, "app_ad_simulation", bool)                                      \
    X(AppIAPRestore, "app_iap_restore", bool)                                          \
    X(GameSettingsReceived, "game_settings_received", bool)                            \
    X(GameStageRewardUsed, "game_stage_reward_used", bool)

// Turns one row of the list into a class. X(AppAdBid, "app_ad_bid_usd", float) becomes class
// AppAdBid, derived from FixedParameter of float, whose Name returns "app_ad_bid_usd" and whose
// inherited Type returns Float. Class and wire name are independent: GameBundleName writes
// "bundle_id" and EventJointID writes "event_join_id". Renaming a class therefore leaves the
// uploaded data alone, while editing the string changes the key that receivers see.
#define PELLOMAR_DECLARE_PARAMETER(Class, wire, T)         \
    class Class : public FixedParameter<T> {               \
    public:                                                \
        std::string Name() const override { return wire; } \
    };
// Passes the row macro in as X, so it is applied to the rows in turn and the classes come into
// being here. A repeated class name fails to compile, but a repeated wire name does not, and both
// classes would then fill one key. The list macro stays defined after this point, while the row
// macro is removed.
PELLOMAR_ANALYTIC_PARAMETERS(PELLOMAR_DECLARE_PARAMETER)
#undef PELLOMAR_DECLARE_PARAMETER

/// A free-form key of a generic event: "generic_" + type + "_" + index.
template <class T>
class GenericParameter : public BaseParameterType {
public:
    using ValueType = T;
    // Takes the index without a default, so GetParameterType cannot make this class directly,
    // which is what GenericParameterAt is for.
    explicit GenericParameter(int32_t index) : m_index(index) {}
    // An int32_t parameter with index 3 gives "generic_int_3". The text is assembled from the
    // fields at each call, and nothing checks the index, so a negative one would put its minus
    // sign into the key.
    std::string Name() const override { return "generic_" + m_type + "_" + std::to_string(m_index); }
    eng::Value::Kind Type() const override { return detail::KindOf<T>(); }

    int32_t m_index;
    std::string m_type = TypeName();

private:
    // Gives the word that stands in the middle of a generic key. These words are part of the wire
    // format, so changing one would send later values under a different key.
    static std::string TypeName() {
        // The test is made at compile time and wants the exact type, without conversions: float
        // gives "float", while double and int64_t match no named branch and take the last one.
        // Both then read "generic_unkown_0" at index 0 although their kinds differ, so the two
        // need different indices within one event.
        if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else if constexpr (std::is_same_v<T, int32_t>)
            return "int";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else
            return "unkown";  // sic: the wire spells it so
    }
};

// Moves the index into the type. GetParameterType keeps one instance per class, so the int32_t
// parameters at 0 and 1 have to be separate classes to have separate names, "generic_int_0" and
// "generic_int_1".
template <class T, int32_t Index>
class GenericParameterAt : public GenericParameter<T> {
public:
    // The default constructor that GetParameterType relies on, since it creates its instance
    // without arguments.
    GenericParameterAt() : GenericParameter<T>(Index) {}
};
// Short names for the indices 0 to 4, with the value type left open: GenericParameter2 with bool
// writes "generic_bool_2". An alias is the same type as the GenericParameterAt it names, so both
// share one instance. A higher index works through GenericParameterAt directly.
template <class T>
using GenericParameter0 = GenericParameterAt<T, 0>;
template <class T>
using GenericParameter1 = GenericParameterAt<T, 1>;
template <class T>
using GenericParameter2 = GenericParameterAt<T, 2>;
template <class T>
using GenericParameter3 = GenericParameterAt<T, 3>;
template <class T>
using GenericParameter4 = GenericParameterAt<T, 4>;

/// One shared instance per parameter class, made on first use.
class AnalyticParameterTypes {
public:
    // P must be default-constructible and offer Name and Type. SetDictValue calls this for P and
    // hands the instance to StoreTyped; a bid of 0.5f under AppAdBid then passes the Float test
    // and lands under "app_ad_bid_usd". GetDictValue uses the same instance to look the value up
    // again.
    template <class P>
    static const P& GetParameterType() {
        // A function-local static is built once per P, on the first call, and C++ guarantees that
        // this holds when several threads arrive together. The returned reference therefore stays
        // valid until statics are destroyed at exit, and const keeps one event from altering a key
        // that others share.
        static const P instance;
        return instance;
    }
};

}  // namespace analytics
