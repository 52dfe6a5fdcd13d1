/*
 * Declares one class for each kind of event, so that senders pass typed arguments and never spell
 * a key or an event name. Classes derived from ClosedSchema get their content mainly from the
 * constructor, with a few setters for optional details. Those derived from OpenSchema also supply
 * a join key through GetUniqueKeyForJoin, and the game-over, pop-up and rewarded-advert events
 * have setters for facts learned later. A key type can serve several events with a different
 * meaning in each: AppActionContext holds a close type in a pop-up but a description in a
 * progression.
 */
#pragma once

#include "analytics/events/BaseSchema.h"

#include <optional>
#include <string>
#include <vector>

namespace analytics {

// The events of the player, the session, the game and its economy. Each constructor fills the keys its
// event always carries; setters fill the rest. Texts marked "if set" are left out when empty.

class PlayerInstallSchema : public ClosedSchema {
public:
    PlayerInstallSchema();
};

// One class serves both ends of a session; the state passed in selects the word and the keys.
class SessionSchema : public ClosedSchema {
public:
    // The numbers index the table of words in the source file, so they must stay contiguous from 0
    // and in the same order.
    enum class State { STARTED = 0, ENDED = 1 };
    explicit SessionSchema(State state);
};

class PlayerCreatedSchema : public ClosedSchema {
public:
    // Both arguments may be absent. Without a country its key is left out, while the segment key
    // is still written with an empty text.
    PlayerCreatedSchema(const std::optional<std::string>& countryCode,
                        const std::optional<std::vector<std::string>>& segmentIDs);
};

class AdvertisingIDSchema : public ClosedSchema {
public:
    explicit AdvertisingIDSchema(const std::string& hashedAdvertisingID);
};

class GameLoadedSchema : public ClosedSchema {
public:
    GameLoadedSchema(int32_t gameBootCount, bool gameSettingsReceived);
};

class GameSettingsReceivedSchema : public ClosedSchema {
public:
    // The boot count is passed in by the caller here, as in GameLoadedSchema, and not taken from
    // the context.
    GameSettingsReceivedSchema(float gameSettingsDuration, int32_t gameBootCount);
};

// Reports a step in a level as it happens. The progress word goes under GameStageContext, the same
// key that GameOverStatsSchema fills with free text.
class GameLevelProgressSchema : public ClosedSchema {
public:
    // The value is a position in the table of progress words; reordering it would change the words
    // that are sent.
    enum class ProgressState { START = 0, COMPLETE = 1, FAIL = 2 };
    GameLevelProgressSchema(int32_t level, int32_t stage, ProgressState progressState);
};

// Gathers the results of a stage piece by piece: the constructors give the name and perhaps the
// ids, and each setter adds one fact under its own key, so setters may be called in any order.
class GameOverStatsSchema : public OpenSchema {
public:
    // Used as an index into the outcome words, so SKIPPED (3) is sent as "skipped".
    enum class CompletedStatus { SUCCESS = 0, FAILED = 1, RETRY = 2, SKIPPED = 3 };

    /// Only the name: the form that get-or-join creates.
    GameOverStatsSchema();
    // An empty id is left out, but the level and stage numbers are always present.
    GameOverStatsSchema(const std::string& levelID, int32_t levelNumber, const std::string& stageID,
                        int32_t stageNumber);
    // A constant, so all instances answer with the same key whatever level or stage they describe.
    std::string GetUniqueKeyForJoin() const override { return "analytics::GameOverStatsSchema"; }

    // Stores a word and not the number. The outcome has its own key and does not touch the free
    // text of SetGameStageContext.
    void SetGameStageOutcome(CompletedStatus status);
    void SetGameStageItem(const std::string& v) { SetDictValue<GameStageItem>(v); }
    void SetGameLevelContext(const std::string& v) { SetDictValue<GameLevelContext>(v); }
    void SetGameStageContext(const std::string& v) { SetDictValue<GameStageContext>(v); }
    void SetGameStageEnvObjectID(const std::string& v) { SetDictValue<GameStageEnvObjectID>(v); }
    void SetGameStageEnvObjectType(const std::string& v) { SetDictValue<GameStageEnvObjectType>(v); }
    void SetGameStagePlayerObjectID(const std::string& v) { SetDictValue<GameStagePlayerObjectID>(v); }
    void SetGameStagePlayerObjectType(const std::string& v) { SetDictValue<GameStagePlayerObjectType>(v); }
    void SetGameStageRewardID(const std::string& v) { SetDictValue<GameStageRewardID>(v); }
    void SetGameStageRewardType(const std::string& v) { SetDictValue<GameStageRewardType>(v); }
    void SetGameLevelType(const std::string& v) { SetDictValue<GameLevelType>(v); }
    void SetGameStageType(const std::string& v) { SetDictValue<GameStageType>(v); }
    void SetGameStagePlayerObjectHealth(int32_t v) { SetDictValue<GameStagePlayerObjectHealth>(v); }
    void SetGameStageCount(int32_t v) { SetDictValue<GameStageCount>(v); }
    void SetGameStageScore(int32_t v) { SetDictValue<GameStageScore>(v); }
    void SetGameStagePlayerObjectCount(int32_t v) { SetDictValue<GameStagePlayerObjectCount>(v); }
    void SetGameStageEnvObjectCount(int32_t v) { SetDictValue<GameStageEnvObjectCount>(v); }
    void SetGameStagePosition(int32_t v) { SetDictValue<GameStagePosition>(v); }
    // The key type needs its namespace here, because inside the class the plain name means this
    // method. The same holds for the health pair below.
    int32_t GameStageEnvObjectDamage() const { return GetDictValue<analytics::GameStageEnvObjectDamage, int32_t>(); }
    // Stores the value given and does not add to the old one. A running total needs the getter
    // first: with 30 stored and 12 more damage, the caller sets 42.
    void SetGameStageEnvObjectDamage(int32_t v) { SetDictValue<analytics::GameStageEnvObjectDamage>(v); }
    int32_t GameStageEnvObjectHealth() const { return GetDictValue<analytics::GameStageEnvObjectHealth, int32_t>(); }
    void SetGameStageEnvObjectHealth(int32_t v) { SetDictValue<analytics::GameStageEnvObjectHealth>(v); }
    void SetGameStageRewardUsed(bool v) { SetDictValue<GameStageRewardUsed>(v); }
    // The only 64-bit number among these setters; a narrower type would cut long durations.
    void SetGameStageDuration(int64_t v) { SetDictValue<GameStageDuration>(v); }
    void SetGameStageProgression(float v) { SetDictValue<GameStageProgression>(v); }
    void SetGameStageDistance(float v) { SetDictValue<GameStageDistance>(v); }
};

class GameItemSchema : public ClosedSchema {
public:
    GameItemSchema(const std::string& itemID, int32_t quantity, const std::string& context);
};

// Carries both the change and the balance after it. The balance is passed in, not computed, so the
// caller must apply the transaction first.
class CurrencyTransactionSchema : public ClosedSchema {
public:
    // Only SOFT makes use of the currency code; for HARD the code has no effect on the event.
    enum class CurrencyType { SOFT = 0, HARD = 1 };
    CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode, int64_t currencyValue,
                              int64_t newBalance, const std::string& description);
};

class IAPCompleteSchema : public ClosedSchema {
public:
    IAPCompleteSchema(const std::string& productCode, const std::string& currencyCode, float price, bool isRestore);
};

class IAPFailedSchema : public ClosedSchema {
public:
    // The error comes second, before the currency code. All three texts have the same type, so the
    // compiler will not notice if they are swapped.
    IAPFailedSchema(const std::string& productCode, const std::string& error, const std::string& currencyCode,
                    float price);
};

class PlayerInteractionSchema : public ClosedSchema {
public:
    // Each value is a position in the table of action words, so the numbers must stay contiguous
    // from 0 and match its order.
    enum class InteractionAction {
        TOGGLED = 0,
        COLLECT = 1,
        DOUBLE = 2,
        TRIPLE = 3,
        ACCEPT = 4,
        DECLINE = 5,
        CORRECT = 6,
        WRONG = 7,
        CLICK = 8,
        EXIT = 9,
        NONE = 10
    };
    // The meaning of the value depends on the action: the haptics switch sends TOGGLED with 1 for
    // on and 0 for off.
    PlayerInteractionSchema(const std::string& systemInteractWith, InteractionAction interactionAction, int32_t value);
};

// The join key is the pop-up's type, not a constant, so events of different types stay apart.
class PlayerPopupSchema : public OpenSchema {
public:
    // Leaves the type unset; SetPopupType must be called before the join key can tell this pop-up
    // from others.
    PlayerPopupSchema();
    explicit PlayerPopupSchema(const std::string& popupType);
    /// Pop-ups of one type share a join identifier.
    std::string GetUniqueKeyForJoin() const override { return GetDictValue<AppActionType, std::string>(); }

    // Changes the join key as well, since the key is read from this value on each call.
    void SetPopupType(const std::string& v) { SetDictValue<AppActionType>(v); }
    void SetCloseType(const std::string& v) { SetDictValue<AppActionContext>(v); }
    void SetValue(int32_t v) { SetDictValue<AppActionValue>(v); }
    void SetAppActionID(const std::string& v) { SetDictValue<AppActionID>(v); }
    // Reads the stored text instead of keeping a flag, so a close type set to an empty text counts
    // as not set.
    bool HasSetCloseType() const { return !GetDictValue<AppActionContext, std::string>().empty(); }
};

class ProgressionSchema : public ClosedSchema {
public:
    // The item name is stored under the action type key; the description and the value are
    // optional extras.
    explicit ProgressionSchema(const std::string& itemName);
    void SetDescription(const std::string& v) { SetDictValue<AppActionContext>(v); }
    void SetValue(int32_t v) { SetDictValue<AppActionValue>(v); }
};

// A counter of offers: all instances return one constant join key, and the count is read and
// written through the pair below.
class RewardAdOfferedSchema : public OpenSchema {
public:
    RewardAdOfferedSchema();
    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return "analytics::RewardAdOfferedSchema"; }
    int32_t OfferedCount() const { return GetDictValue<AppAdValue, int32_t>(); }
    // Replaces the count, so adding one offer means storing OfferedCount() + 1.
    void SetOfferedCount(int32_t count) { SetDictValue<AppAdValue>(count); }
};

class PlayerNotificationResponseSchema : public ClosedSchema {
public:
    PlayerNotificationResponseSchema();
};

class AppsFlyerStartCalledSchema : public ClosedSchema {
public:
    AppsFlyerStartCalledSchema();
};

// Events of a fixed shape that nothing sends today.

class IDFAAnsweredSchema : public ClosedSchema {
public:
    IDFAAnsweredSchema(bool accepted, const std::string& context);
};

class MLOptimiseSchema : public ClosedSchema {
public:
    MLOptimiseSchema(const std::string& mlName, const std::string& mlValue, const std::string& mlQuestion,
                     const std::string& mlTreatmentGroup);
};

class PlayerNotificationSchema : public ClosedSchema {
public:
    // REJECTED is the fallback: the constructor tests only for ACCEPTED.
    enum class PushNotificationAcceptance { ACCEPTED = 0, REJECTED = 1 };
    explicit PlayerNotificationSchema(PushNotificationAcceptance acceptance);
};

/// A conversion reported by an attribution network; the two differ only in their name.
class ConversionSchema : public ClosedSchema {
public:
    void SetDescription(const std::string& v) { SetDictValue<AppAttributionContext>(v); }
    // Takes an optional, so a caller can pass on a value it may not have without testing it first.
    void SetValue(std::optional<int32_t> v) { SetIfValue<AppAttributionValue>(v); }
    void SetCummulativeValue(std::optional<float> v) { SetIfValue<AppAttributionCummulative>(v); }

protected:
    // Protected, so only a derived class can choose the event name, which must not be null.
    ConversionSchema(const char* eventName, const std::string& itemName);
};

class AppsFlyerConversionSchema : public ConversionSchema {
public:
    explicit AppsFlyerConversionSchema(const std::string& itemName)
        : ConversionSchema("appsflyer_conversion", itemName) {}
};

class TenjinConversionSchema : public ConversionSchema {
public:
    explicit TenjinConversionSchema(const std::string& itemName) : ConversionSchema("tenjin_conversion", itemName) {}
};

}  // namespace analytics
