/*
 * Declares plain data records for gameplay tuning: prize boxes, cosmetics, reward progress,
 * upgrades, reward buttons, notifications and a memory threshold. Each record derives from
 * ServerObjectBase and overrides Keys(), so code that holds just the base can still reach the
 * table of the concrete record. Larger records hold their parts through shared pointers, which
 * start null. Lists are optional, so a missing list can be told apart from an empty one. Scalars
 * have in-class defaults that stand until something writes the field.
 */
#pragma once

#include "backend/objects/ServerObjectBase.h"
#include "settings/records/CoreSettingsRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {

using backend::KeyTable;
using backend::ServerObjectBase;

// The kit's records. The settings document names them as its own members (GameSettings::GameplaySettings).

struct PrizeBoxSettings : ServerObjectBase {
    int32_t giveKeyEveryX = 0;
    // Two checks are needed before indexing: the optional may be unset, and a set list may still
    // have no entries.
    std::optional<std::vector<int32_t>> prizeOrder;  ///< coin prizes in the order given
    int32_t repeatLastXPrizeOrder = 0;
    // Holds integers, whereas the list of the same name in CosmeticSettings holds string ids, so
    // the two can't be exchanged.
    std::optional<std::vector<int32_t>> cosmeticUnlockOrder;
    std::string adLocation;
    int64_t timeBeforeNoThanksAppears = 0;  ///< ms
    int32_t forceCosmeticAfterX = 0;
    bool enabled = false;
    int32_t repeatLastCosmeticUnlockOrder = 0;
    // Starts at 1, the neutral factor; a start of 0 would wipe out whatever it multiplies.
    float prizeOrderScalar = 1.0f;
    const KeyTable& Keys() const override;
};

struct CosmeticSettings : ServerObjectBase {
    std::optional<std::vector<std::string>> cosmeticUnlockOrder;  ///< cosmetic ids; may be missing
    int32_t unlockEveryLevel = 3;
    int32_t timeBeforeMissOutShown = 1000;  ///< ms
    const KeyTable& Keys() const override;
};

struct ProgressRewardSettings : ServerObjectBase {
    int32_t progressTowardsRewardDefault = 0;                           ///< percent per completed level
    // With a default of 20 and the list 50, -1, 30, the first completion counts 50 percent, the
    // second falls back to 20 and the third counts 30. An entry of 0 is not a fallback: it means
    // no progress.
    std::optional<std::vector<int32_t>> progressTowardsRewardOverride;  ///< per completion; below 0 the default
    int64_t fillLerpTime = 0;                                           ///< ms
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    int64_t timeBeforeNoThanksShown = 0;  ///< ms
    int64_t stillLockedContinueTime = 0;  ///< ms
    const KeyTable& Keys() const override;
};

struct GameplaySettings : ServerObjectBase {
    int32_t loopXLevels = 0;
    bool restartButtonOn = true;
    bool showNoAds = false;
    // These three are null in a default-built record, so test each one before reading through it.
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings;
    const KeyTable& Keys() const override;
};

/// One upgrade of the game: its cost and value curves and its offer rules.
struct UpgradeSettings : ServerObjectBase {
    struct Cost : ServerObjectBase {
        // Two independent flags: the record can hold both set or neither set, and nothing in it
        // makes them exclude each other.
        bool exponential = false;
        bool quadratic = false;
        // A whole number here but a float in Value. Adding the float increaseValue converts it to
        // float, which holds every whole number exactly only up to 16777216.
        int64_t initialValue = 0;
        float increaseValue = 0;
        // The marker for never is -1 because 0 is itself a possible count.
        int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;  ///< -1 never
        std::string videoRewardAdLocation;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;  ///< -1 no threshold
        bool forceUpgradeOnHint = true;
        int32_t freeUpgradeAfterUpgradingChance = 100;  ///< percent
        const KeyTable& Keys() const override;
    };
    struct Value : ServerObjectBase {
        float initialValue = 0;
        float increaseValue = 0;
        bool exponential = false;
        bool quadratic = false;
        const KeyTable& Keys() const override;
    };
    struct LevelCapSettings : ServerObjectBase {
        bool isCapped = false;
        bool cappedInternal = false;
        int32_t maxLevel = 0;
        const KeyTable& Keys() const override;
    };
    // A different type from Upgrades::DecaySettings, which has no enabled switch; a pointer to one
    // can't be assigned to a pointer to the other.
    struct DecaySettings : ServerObjectBase {
        float minValue = 0;
        float maxValue = 0;
        float decay = 0;
        bool enabled = false;
        const KeyTable& Keys() const override;
    };

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    std::shared_ptr<DecaySettings> decaySettings;
    int64_t minTimeAway = 0;  ///< offline earnings: ms away before anything is earned
    // With a minimum of 60000 and a maximum of 7200000, 30 seconds away earns nothing and three
    // hours away counts as two.
    int64_t maxTimeAway = 0;  ///< offline earnings: most ms away that count
    bool freeUpgradeAfterUpgrading = false;
    // Starts at -1, so an order that was never set differs from a first position of 0.
    int32_t order = -1;
    const KeyTable& Keys() const override;
};

struct Upgrades : ServerObjectBase {
    struct DecaySettings : ServerObjectBase {
        float minValue = 0;
        float maxValue = 0;
        float decay = 0;
        const KeyTable& Keys() const override;
    };

    // One type serves all three upgrades, so fields that concern offline earnings, such as
    // minTimeAway, exist in the speed and foam records too.
    std::shared_ptr<UpgradeSettings> offlineUpgradeSettings;
    std::shared_ptr<UpgradeSettings> speedUpgradeSettings;
    std::shared_ptr<UpgradeSettings> foamUpgradeSettings;
    // Inside Upgrades the bare name DecaySettings finds the type nested above, not the one in
    // UpgradeSettings.
    std::shared_ptr<DecaySettings> speedDecaySettings;
    std::shared_ptr<DecaySettings> foamDecaySettings;
    const KeyTable& Keys() const override;
};

/// The collect, double and triple buttons after a race and on the offline-earnings pop-up.
struct VideoRewardButtonSettings : ServerObjectBase {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int32_t ignoreDoubleTargetShowTriple = 0;
    int64_t collectButtonDelayTime = 0;       ///< ms
    int64_t doubleTripleButtonDelayTime = 0;  ///< ms
    bool resetDoubleIgnoreCount = false;
    const KeyTable& Keys() const override;
};

struct ProjectPushNotificationSettings : ServerObjectBase {
    std::shared_ptr<PushNotificationInfo> maxOfflineEarnings;
    const KeyTable& Keys() const override;
};

struct QualityControlSettings : ServerObjectBase {
    // At the default of 0, a test for memory below this value matches no device.
    int32_t minMemForLowEndPipeline = 0;  ///< MB of graphics memory
    const KeyTable& Keys() const override;
};

}  // namespace settings
