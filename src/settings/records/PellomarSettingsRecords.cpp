/*
 * Builds the key tables that tie key names to the fields of the game's own tuning records. Each
 * Keys() keeps its table in a function-local static, so it is built once, on the first call, and
 * every later call returns a reference to the same table. That also avoids depending on the order
 * in which globals are initialised. PellomarSettings::Keys() is the top of the tree, and its
 * entries lead to records that have tables of their own. A field added to a record needs an entry
 * here as well, or the table won't know it.
 */
#include "settings/records/PellomarSettingsRecords.h"

#include "backend/objects/FieldKind.h"
#include "settings/records/SettingsRanges.h"

namespace settings {

using backend::Key;

const KeyTable& PlayerCharacterSettings::Keys() const {
    using R = PlayerCharacterSettings;
    // The entries hold pointers to members, not addresses inside this object, so one table serves
    // every instance of the record.
    static const KeyTable keys{
        {Key("controlSensitivity", &R::controlSensitivity), Key("maxControlSpeed", &R::maxControlSpeed),
         Key("climbSpeedMulti", &R::climbSpeedMulti), Key("turboSpeedMulti", &R::turboSpeedMulti),
         Key("turboFireRateMulti", &R::turboFireRateMulti), Key("slowMotionSpeed", &R::slowMotionSpeed)}};
    return keys;
}

// The table lists the limits as ordinary fields beside the speeds; the clamp to min and max is not
// expressed here.
const KeyTable& DynamicDifficultySettings::Keys() const {
    using R = DynamicDifficultySettings;
    static const KeyTable keys{{Key("aiPlaybackSpeedDefault", &R::aiPlaybackSpeedDefault),
                                Key("aiPlaybackSpeedIncrease", &R::aiPlaybackSpeedIncrease),
                                Key("aiPlaybackSpeedDecrease", &R::aiPlaybackSpeedDecrease),
                                Key("aiPlaybackSpeedMin", &R::aiPlaybackSpeedMin),
                                Key("aiPlaybackSpeedMax", &R::aiPlaybackSpeedMax)}};
    return keys;
}

const KeyTable& RubberBandingSettings::Keys() const {
    using R = RubberBandingSettings;
    // Members of type float, int64_t and int32_t share one table, because Key takes the field's
    // type from the member pointer.
    static const KeyTable keys{{Key("rubberBandingTooFarAheadDistance", &R::rubberBandingTooFarAheadDistance),
                                Key("rubberBandingTooFarBehindDistance", &R::rubberBandingTooFarBehindDistance),
                                Key("playerDiedGhostRewindMS", &R::playerDiedGhostRewindMS),
                                Key("rewindDecayAmount", &R::rewindDecayAmount)}};
    return keys;
}

const KeyTable& FoamSettings::Keys() const {
    using R = FoamSettings;
    // The two recovery delays are entered with the WAIT_MS range; the other entries,
    // foamDissolveDelayMS among them, name no range.
    static const KeyTable keys{
        {Key("foamRegenRate", &R::foamRegenRate), Key("foamConsumeRate", &R::foamConsumeRate),
         Key("foamRecoveryDelayMS", &R::foamRecoveryDelayMS, SettingsRanges::WAIT_MS),
         Key("foamRecoveryDelayFromZeroMS", &R::foamRecoveryDelayFromZeroMS, SettingsRanges::WAIT_MS),
         Key("foamOffScreenBufferLength", &R::foamOffScreenBufferLength), Key("baseMinigameFoam", &R::baseMinigameFoam),
         Key("minigameFoamIncrease", &R::minigameFoamIncrease), Key("minigameMaxFoam", &R::minigameMaxFoam),
         Key("foamDissolveDelayMS", &R::foamDissolveDelayMS)}};
    return keys;
}

const KeyTable& EconomySettings::Keys() const {
    using R = EconomySettings;
    // RACE_COINS is attached to each amount on its own, not to the payout, which also grows with
    // the level index.
    static const KeyTable keys{{Key("baseEarnings", &R::baseEarnings, SettingsRanges::RACE_COINS),
                                Key("earningsIncrease", &R::earningsIncrease, SettingsRanges::RACE_COINS),
                                Key("loseMultiplier", &R::loseMultiplier)}};
    return keys;
}

const KeyTable& CameraSettings::Keys() const {
    using R = CameraSettings;
    static const KeyTable keys{{Key("cameraYaw", &R::cameraYaw), Key("cameraPitch", &R::cameraPitch),
                                Key("cameraDistance", &R::cameraDistance),
                                Key("cameraLookOffsetZ", &R::cameraLookOffsetZ),
                                Key("cameraLookOffsetY", &R::cameraLookOffsetY)}};
    return keys;
}

const KeyTable& World::Keys() const {
    // Uses the same BUILT_OBJECTS range as numPlatforms in YardStickSettings, so a change to that
    // constant affects both.
    static const KeyTable keys{{Key("worldClientID", &World::worldClientID),
                                Key("numLevelsInWorld", &World::numLevelsInWorld, SettingsRanges::BUILT_OBJECTS)}};
    return keys;
}

const KeyTable& WorldOrderSettings::Keys() const {
    // A single entry for a whole list: its elements are World records, each described by
    // World::Keys() above.
    static const KeyTable keys{{Key("worldOrder", &WorldOrderSettings::worldOrder)}};
    return keys;
}

const KeyTable& YardStickSettings::Keys() const {
    using R = YardStickSettings;
    // The min and max of a pair are separate entries, so the table does not ensure that min is at
    // most max.
    static const KeyTable keys{{Key("numPlatforms", &R::numPlatforms, SettingsRanges::BUILT_OBJECTS),
                                Key("startValue", &R::startValue), Key("increaseValue", &R::increaseValue),
                                Key("minHeightRange", &R::minHeightRange), Key("maxHeightRange", &R::maxHeightRange),
                                Key("minZRange", &R::minZRange), Key("maxZRange", &R::maxZRange)}};
    return keys;
}

const KeyTable& PellomarSettings::Keys() const {
    using R = PellomarSettings;
    // Each entry points to a nested record, so the key names form the same tree as the types. A
    // new group needs a pointer member, an entry here and a Keys() of its own.
    static const KeyTable keys{
        {Key("playerCharacterSettings", &R::playerCharacterSettings),
         Key("dynamicDifficultySettings", &R::dynamicDifficultySettings),
         Key("rubberBandingSettings", &R::rubberBandingSettings), Key("foamSettings", &R::foamSettings),
         Key("economySettings", &R::economySettings), Key("cameraSettings", &R::cameraSettings),
         Key("worldOrderSettings", &R::worldOrderSettings), Key("yardStickSettings", &R::yardStickSettings)}};
    return keys;
}

}  // namespace settings
