/*
 * Supplies the key tables of the gameplay records: prize box, cosmetics, progress reward,
 * upgrades, reward buttons and a few small ones. The records nest, and each level lists just its
 * own keys: GameplaySettings leads to three reward records, and Upgrades leads to upgrade records
 * that in turn hold cost, value, level cap and decay. Each table is a static built at the first
 * call and shared by all objects of its type. Waiting times and times away carry a range, so that
 * a served value outside it can give way to the packaged one.
 */
#include "settings/records/GameplaySettingsRecords.h"

#include "backend/objects/FieldKind.h"
#include "settings/records/SettingsRanges.h"

namespace settings {

using backend::Key;

const KeyTable& PrizeBoxSettings::Keys() const {
    using R = PrizeBoxSettings;
    // Only the delay before the "no thanks" choice has a range. The counts, the scalar and the
    // orders are listed without one, so code that divides by a count or indexes with it must do
    // its own checks.
    static const KeyTable keys{
        {Key("giveKeyEveryX", &R::giveKeyEveryX), Key("prizeOrder", &R::prizeOrder),
         Key("repeatLastXPrizeOrder", &R::repeatLastXPrizeOrder), Key("cosmeticUnlockOrder", &R::cosmeticUnlockOrder),
         Key("adLocation", &R::adLocation),
         Key("timeBeforeNoThanksAppears", &R::timeBeforeNoThanksAppears, SettingsRanges::WAIT_MS),
         Key("forceCosmeticAfterX", &R::forceCosmeticAfterX), Key("enabled", &R::enabled),
         Key("repeatLastCosmeticUnlockOrder", &R::repeatLastCosmeticUnlockOrder),
         Key("prizeOrderScalar", &R::prizeOrderScalar)}};
    return keys;
}

const KeyTable& CosmeticSettings::Keys() const {
    using R = CosmeticSettings;
    // cosmeticUnlockOrder is also a key of the prize box record. The two belong to different
    // records and are filled separately, so changing one leaves the other as it was.
    static const KeyTable keys{{Key("cosmeticUnlockOrder", &R::cosmeticUnlockOrder),
                                Key("unlockEveryLevel", &R::unlockEveryLevel),
                                Key("timeBeforeMissOutShown", &R::timeBeforeMissOutShown, SettingsRanges::WAIT_MS)}};
    return keys;
}

const KeyTable& ProgressRewardSettings::Keys() const {
    using R = ProgressRewardSettings;
    // All three times share the waiting range, the fill animation included; the progress values
    // have none.
    static const KeyTable keys{{Key("progressTowardsRewardDefault", &R::progressTowardsRewardDefault),
                                Key("progressTowardsRewardOverride", &R::progressTowardsRewardOverride),
                                Key("fillLerpTime", &R::fillLerpTime, SettingsRanges::WAIT_MS),
                                Key("isEnabled", &R::isEnabled), Key("useRewardAd", &R::useRewardAd),
                                Key("adLocation", &R::adLocation),
                                Key("timeBeforeNoThanksShown", &R::timeBeforeNoThanksShown, SettingsRanges::WAIT_MS),
                                Key("stillLockedContinueTime", &R::stillLockedContinueTime, SettingsRanges::WAIT_MS)}};
    return keys;
}

const KeyTable& GameplaySettings::Keys() const {
    using R = GameplaySettings;
    // The kit's own keys come after the framework's, as the gameplay group adds them last.
    static const KeyTable keys{
        {Key("showNoAds", &R::showNoAds), Key("prizeBoxSettings", &R::prizeBoxSettings),
         Key("cosmeticSettings", &R::cosmeticSettings), Key("progressRewardSettings", &R::progressRewardSettings)},
        {Key("loopXLevels", &R::loopXLevels), Key("restartButtonOn", &R::restartButtonOn)}};
    return keys;
}

const KeyTable& UpgradeSettings::Cost::Keys() const {
    using R = Cost;
    // The keys initialValue, increaseValue, exponential and quadratic occur in the value record
    // too. Cost and value are separate types with separate tables, so a key added to one curve
    // does not reach the other.
    static const KeyTable keys{
        {Key("exponential", &R::exponential), Key("quadratic", &R::quadratic), Key("initialValue", &R::initialValue),
         Key("increaseValue", &R::increaseValue),
         Key("numberOfUpgradesUnaffordableBeforeFreeOffer", &R::numberOfUpgradesUnaffordableBeforeFreeOffer),
         Key("videoRewardAdLocation", &R::videoRewardAdLocation),
         Key("gamesPlayedThisBootBeforeAdsOffered", &R::gamesPlayedThisBootBeforeAdsOffered),
         Key("adPersistsWhenIgnored", &R::adPersistsWhenIgnored),
         Key("attemptsWhilstAvailableBeforeUpgradeHint", &R::attemptsWhilstAvailableBeforeUpgradeHint),
         Key("forceUpgradeOnHint", &R::forceUpgradeOnHint),
         Key("freeUpgradeAfterUpgradingChance", &R::freeUpgradeAfterUpgradingChance)}};
    return keys;
}

const KeyTable& UpgradeSettings::Value::Keys() const {
    using R = Value;
    static const KeyTable keys{{Key("initialValue", &R::initialValue), Key("increaseValue", &R::increaseValue),
                                Key("exponential", &R::exponential), Key("quadratic", &R::quadratic)}};
    return keys;
}

const KeyTable& UpgradeSettings::LevelCapSettings::Keys() const {
    using R = LevelCapSettings;
    // isCapped and cappedInternal are independent switches beside maxLevel; the table does not tie
    // them together, so a record can carry a maximum level with either switch off.
    static const KeyTable keys{
        {Key("isCapped", &R::isCapped), Key("cappedInternal", &R::cappedInternal), Key("maxLevel", &R::maxLevel)}};
    return keys;
}

const KeyTable& UpgradeSettings::DecaySettings::Keys() const {
    using R = DecaySettings;
    // R is the decay record nested in UpgradeSettings, since inside a member function the plain
    // name finds its own class first. This one has an enabled switch; the record of the same name
    // in Upgrades does not.
    static const KeyTable keys{{Key("minValue", &R::minValue), Key("maxValue", &R::maxValue), Key("decay", &R::decay),
                                Key("enabled", &R::enabled)}};
    return keys;
}

const KeyTable& UpgradeSettings::Keys() const {
    using R = UpgradeSettings;
    // One table describes every kind of upgrade, so a key added here becomes available to the
    // offline, speed and foam upgrades at once. minTimeAway and maxTimeAway are each held to the
    // same range on their own, which does not establish that the minimum is the smaller of the
    // two.
    static const KeyTable keys{{Key("costFormat", &R::costFormat), Key("benefitFormat", &R::benefitFormat),
                                Key("upgradeName", &R::upgradeName), Key("cost", &R::cost), Key("value", &R::value),
                                Key("levelCapSettings", &R::levelCapSettings), Key("decaySettings", &R::decaySettings),
                                Key("minTimeAway", &R::minTimeAway, SettingsRanges::TIME_AWAY_MS),
                                Key("maxTimeAway", &R::maxTimeAway, SettingsRanges::TIME_AWAY_MS),
                                Key("freeUpgradeAfterUpgrading", &R::freeUpgradeAfterUpgrading),
                                Key("order", &R::order)}};
    return keys;
}

const KeyTable& Upgrades::DecaySettings::Keys() const {
    using R = DecaySettings;
    // A different type from the decay record of a single upgrade, despite the shared name: these
    // entries must point at the members of this one.
    static const KeyTable keys{{Key("minValue", &R::minValue), Key("maxValue", &R::maxValue), Key("decay", &R::decay)}};
    return keys;
}

const KeyTable& Upgrades::Keys() const {
    using R = Upgrades;
    // The decay records for speed and foam sit beside the upgrades here, apart from the
    // decaySettings that each upgrade holds itself.
    static const KeyTable keys{
        {Key("offlineUpgradeSettings", &R::offlineUpgradeSettings),
         Key("speedUpgradeSettings", &R::speedUpgradeSettings), Key("foamUpgradeSettings", &R::foamUpgradeSettings),
         Key("speedDecaySettings", &R::speedDecaySettings), Key("foamDecaySettings", &R::foamDecaySettings)}};
    return keys;
}

const KeyTable& VideoRewardButtonSettings::Keys() const {
    using R = VideoRewardButtonSettings;
    // The level-complete button and the offline button of the document both use this type, so a
    // change to a key or range affects both. The two delays are checked separately against the
    // waiting range.
    static const KeyTable keys{
        {Key("adLocationDouble", &R::adLocationDouble), Key("adLocationTriple", &R::adLocationTriple),
         Key("earningsType", &R::earningsType), Key("ignoreDoubleTargetShowTriple", &R::ignoreDoubleTargetShowTriple),
         Key("collectButtonDelayTime", &R::collectButtonDelayTime, SettingsRanges::WAIT_MS),
         Key("doubleTripleButtonDelayTime", &R::doubleTripleButtonDelayTime, SettingsRanges::WAIT_MS),
         Key("resetDoubleIgnoreCount", &R::resetDoubleIgnoreCount)}};
    return keys;
}

const KeyTable& ProjectPushNotificationSettings::Keys() const {
    // Single-member records like this still need their own table, as the parent document names
    // only the record and not the fields inside it.
    static const KeyTable keys{{Key("maxOfflineEarnings", &ProjectPushNotificationSettings::maxOfflineEarnings)}};
    return keys;
}

const KeyTable& QualityControlSettings::Keys() const {
    static const KeyTable keys{{Key("minMemForLowEndPipeline", &QualityControlSettings::minMemForLowEndPipeline)}};
    return keys;
}

}  // namespace settings
