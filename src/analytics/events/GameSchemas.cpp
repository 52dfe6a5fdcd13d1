/*
 * Builds the named events of the game. A constructor sets m_eventName, then stores its arguments
 * under typed keys with SetDictValue, or with SetIfSet for texts that may be absent. Facts that
 * the caller does not pass, such as play time, boot count or device data, are pulled from
 * SchemaContext::Current() while the constructor runs, so they belong to the moment the event is
 * built, not to the moment it is sent. Enumerations become words by their position in the arrays
 * below, which ties those arrays to the enumerator values in the header.
 */
#include "analytics/events/GameSchemas.h"

#include "analytics/events/SchemaContext.h"

#include <array>
#include <cmath>

namespace analytics {

namespace {

// Names of the enumerations as they go on the wire.
constexpr std::array kSessionStates{"STARTED", "ENDED"};
// Indexed by ProgressState, so FAIL (2) gives "fail". A new enumerator needs its word at the same
// position.
constexpr std::array kProgressStates{"start", "complete", "fail"};
constexpr std::array kCompletedStatuses{"success", "failed", "retry", "skipped"};
// Indexed by InteractionAction, values 0 to 10. A word inserted in the middle would rename the
// actions after it, so new ones belong at the end of both lists.
constexpr std::array kInteractionActions{"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
                                         "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE"};

// Looks a word up by the enumerator's number. With kSessionStates, ENDED (1) gives "ENDED", while
// a value cast from 2 lies past the end and gives an empty string instead of an out-of-range read.
template <class Names, class E>
std::string NameOf(const Names& names, E value) {
    // A negative value turns into a huge size_t here, so the single comparison below rejects it
    // too.
    size_t index = size_t(value);
    return index < names.size() ? names[index] : "";
}

// Calls a context getter only if one has been assigned, because calling an empty std::function
// throws. Otherwise the value-initialised T is returned: 0 for numbers, no value for optionals, a
// zeroed Device for the device.
template <class T>
T Read(const std::function<T()>& getter, T fallback = T{}) {
    return getter ? getter() : fallback;
}

}  // namespace

PlayerInstallSchema::PlayerInstallSchema() {
    m_eventName = "player_install";
    SetDictValue<GameDevicePlatform>("android");
}

// The state decides which further keys the event has: a start carries the push count, an end
// carries the two durations.
SessionSchema::SessionSchema(State state) {
    m_eventName = "app_session";
    const SchemaContext& c = SchemaContext::Current();
    SetDictValue<AppActionContext>(NameOf(kSessionStates, state));
    if (state == State::STARTED) {
        SetDictValue<AppActionValue>(Read(c.pushNotificationCount));
    } else {
        // Both times are in milliseconds and become 0 while their getters are unassigned.
        SetDictValue<AppPlayTime>(Read(c.sessionPlayTimeMs));
        SetDictValue<AppAdTime>(Read(c.sessionAdTimeMs));
    }
}

PlayerCreatedSchema::PlayerCreatedSchema(const std::optional<std::string>& countryCode,
                                         const std::optional<std::vector<std::string>>& segmentIDs) {
    m_eventName = "player_created";
    const SchemaContext& c = SchemaContext::Current();
    // The getter is called once, so the keys below and the screen size all describe the same
    // snapshot.
    SchemaContext::Device device = Read(c.device);
    SetDictValue<GameDevicePlatform>("android");
    SetDictValue<GameDeviceModel>(device.model);
    SetDictValue<GameDeviceOS>(device.os);
    SetDictValue<GameDeviceProcessorType>(device.processor);
    SetDictValue<GameDeviceScreenDPI>(device.dpi);
    SetDictValue<GameDeviceScreenHeight>(device.height);
    SetDictValue<GameDeviceScreenWidth>(device.width);
    SetDictValue<GameDeviceSystemMemory>(device.memoryMB);
    SetIfSet<GameDeviceCountry>(countryCode);
    // Joins the ids with commas: "a" and "b" become "a,b". A missing list and an empty list both
    // give an empty text, and the key is written in either case, unlike the country above.
    std::string segments;
    if (segmentIDs) {
        for (const std::string& id : *segmentIDs) segments += (segments.empty() ? "" : ",") + id;
    }
    SetDictValue<GameSegmentId>(segments);
    // The diagonal is the pixel diagonal divided by dots per inch, hence inches: 1080 x 2400 at
    // 400 dpi gives about 2632 / 400 = 6.58, a "MOBILE"; 1600 x 2560 at 320 dpi gives about 9.43,
    // a "TABLET".
    float diagonal = 0;
    // An unknown density is 0 and must not be divided by; the size then stays 0 and the type
    // becomes "MOBILE".
    if (device.dpi != 0) {
        // The sides are converted to float before they are multiplied, so the squares cannot
        // overflow int32_t.
        diagonal = std::sqrt(float(device.width) * float(device.width) + float(device.height) * float(device.height)) /
                   device.dpi;
    }
    SetDictValue<GameDeviceScreenSize>(diagonal);
    // The comparison is strict, so a diagonal of exactly 6.75 still counts as "MOBILE".
    SetDictValue<GameDeviceType>(diagonal > 6.75f ? "TABLET" : "MOBILE");
    SetIfSet<GameAppsFlyerID>(Read(c.attributionDeviceId));
}

AdvertisingIDSchema::AdvertisingIDSchema(const std::string& hashedAdvertisingID) {
    m_eventName = "hashed_ad_id";
    SetDictValue<GameAdvertiserID>(hashedAdvertisingID);
}

GameLoadedSchema::GameLoadedSchema(int32_t gameBootCount, bool gameSettingsReceived) {
    m_eventName = "game_loaded";
    SetDictValue<GameBootCount>(gameBootCount);
    SetDictValue<GameSettingsReceived>(gameSettingsReceived);
}

GameSettingsReceivedSchema::GameSettingsReceivedSchema(float gameSettingsDuration, int32_t gameBootCount) {
    m_eventName = "game_settings_received";
    SetDictValue<GameSettingsDuration>(gameSettingsDuration);
    SetDictValue<GameBootCount>(gameBootCount);
}

GameLevelProgressSchema::GameLevelProgressSchema(int32_t level, int32_t stage, ProgressState progressState) {
    m_eventName = "game_level_progress";
    SetDictValue<GameLevelValue>(level);
    SetDictValue<GameStageValue>(stage);
    SetDictValue<GameStageContext>(NameOf(kProgressStates, progressState));
}

GameOverStatsSchema::GameOverStatsSchema() { m_eventName = "game_over_stats"; }

// Delegating first gives the event its name. The two ids go through SetIfSet, but the two numbers
// are stored even when they are 0.
GameOverStatsSchema::GameOverStatsSchema(const std::string& levelID, int32_t levelNumber, const std::string& stageID,
                                         int32_t stageNumber)
    : GameOverStatsSchema() {
    SetIfSet<GameLevelID>(levelID);
    SetIfSet<GameStageID>(stageID);
    SetDictValue<GameLevelValue>(levelNumber);
    SetDictValue<GameStageValue>(stageNumber);
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    SetDictValue<GameStageOutcome>(NameOf(kCompletedStatuses, status));
}

GameItemSchema::GameItemSchema(const std::string& itemID, int32_t quantity, const std::string& context) {
    m_eventName = "game_item";
    SetDictValue<GameItemType>(itemID);
    SetDictValue<GameItemValue>(quantity);
    SetDictValue<GameItemContext>(context);
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode,
                                                     int64_t currencyValue, int64_t newBalance,
                                                     const std::string& description) {
    m_eventName = "currency_transaction";
    // Hard currency ignores the code. Soft currency appends it when there is one: "gems" gives
    // "soft_currency_gems", an empty code gives plain "soft_currency".
    std::string type = currencyType == CurrencyType::HARD ? "hard_currency"
                       : currencyCode.empty()             ? "soft_currency"
                                                          : "soft_currency_" + currencyCode;
    SetDictValue<GameCurrencyType>(type);
    SetDictValue<GameCurrencyAdjustment>(currencyValue);
    SetDictValue<GameCurrencyBalance>(newBalance);
    SetDictValue<GameCurrencyContext>(description);
}

IAPCompleteSchema::IAPCompleteSchema(const std::string& productCode, const std::string& currencyCode, float price,
                                     bool isRestore) {
    m_eventName = "iap_complete";
    SetDictValue<AppIAPID>(productCode);
    SetDictValue<AppIAPCurrency>(currencyCode);
    SetDictValue<AppIAPPrice>(price);
    SetDictValue<AppIAPRestore>(isRestore);
}

IAPFailedSchema::IAPFailedSchema(const std::string& productCode, const std::string& error,
                                 const std::string& currencyCode, float price) {
    m_eventName = "iap_failed";
    SetDictValue<AppIAPID>(productCode);
    // The error text travels under the context key, next to the same product, currency and price
    // keys that a completed purchase uses.
    SetDictValue<AppIAPContext>(error);
    SetDictValue<AppIAPCurrency>(currencyCode);
    SetDictValue<AppIAPPrice>(price);
}

PlayerInteractionSchema::PlayerInteractionSchema(const std::string& systemInteractWith,
                                                 InteractionAction interactionAction, int32_t value) {
    m_eventName = "player_interaction";
    SetDictValue<AppActionContext>(systemInteractWith);
    SetDictValue<AppActionType>(NameOf(kInteractionActions, interactionAction));
    SetDictValue<AppActionValue>(value);
}

PlayerPopupSchema::PlayerPopupSchema() { m_eventName = "player_popup"; }

// The type stored here is also what GetUniqueKeyForJoin returns, so it decides which pop-up events
// share a key.
PlayerPopupSchema::PlayerPopupSchema(const std::string& popupType) : PlayerPopupSchema() {
    SetDictValue<AppActionType>(popupType);
}

ProgressionSchema::ProgressionSchema(const std::string& itemName) {
    m_eventName = "progression";
    SetDictValue<AppActionType>(itemName);
}

RewardAdOfferedSchema::RewardAdOfferedSchema() { m_eventName = "ad_reward_offered"; }

PlayerNotificationResponseSchema::PlayerNotificationResponseSchema() { m_eventName = "game_push_session"; }

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema() {
    m_eventName = "game_appsflyer_start_called";
    // The boot count comes from the context rather than from an argument, and is 0 until its
    // getter is assigned.
    SetDictValue<GameBootCount>(Read(SchemaContext::Current().bootCount));
}

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted, const std::string& context) {
    m_eventName = "idfa_answered";
    SetDictValue<AppActionAccepted>(accepted);
    SetDictValue<AppActionContext>(context);
}

MLOptimiseSchema::MLOptimiseSchema(const std::string& mlName, const std::string& mlValue, const std::string& mlQuestion,
                                   const std::string& mlTreatmentGroup) {
    m_eventName = "ml_optimise";
    SetDictValue<GameMLName>(mlName);
    SetDictValue<GameMLValue>(mlValue);
    SetDictValue<GameMLQuestion>(mlQuestion);
    SetDictValue<GameMLTreatmentGroup>(mlTreatmentGroup);
}

PlayerNotificationSchema::PlayerNotificationSchema(PushNotificationAcceptance acceptance) {
    m_eventName = "game_push_notifications";
    // Anything other than ACCEPTED is reported as "rejected".
    SetDictValue<AppActionContext>(acceptance == PushNotificationAcceptance::ACCEPTED ? "accepted" : "rejected");
}

// The name is assigned to a string, so it must not be null; the derived classes pass literals.
ConversionSchema::ConversionSchema(const char* eventName, const std::string& itemName) {
    m_eventName = eventName;
    SetDictValue<AppAttributionType>(itemName);
}

}  // namespace analytics
