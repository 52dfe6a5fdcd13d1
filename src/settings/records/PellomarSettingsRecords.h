/*
 * Declares the tuning records for the player, the rival, foam, earnings, camera, worlds and the
 * yard stick, gathered under PellomarSettings. The records hold data and do no calculation; Keys()
 * gives access to the name table of each one. PellomarSettings shares ownership of its eight
 * groups through pointers that are null until set, so a reader has to test a group before using
 * its fields. Most numbers start at 0, and the few other defaults apply when no value is supplied.
 */
#pragma once

#include "backend/objects/ServerObjectBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {

using backend::KeyTable;
using backend::ServerObjectBase;

// The game's own tuning, under "pellomarSettings".

struct PlayerCharacterSettings : ServerObjectBase {
    float controlSensitivity = 0;
    float maxControlSpeed = 0;
    float climbSpeedMulti = 0;
    float turboSpeedMulti = 0;
    float turboFireRateMulti = 0;
    // At 0.15, one real second moves the game on by 0.15 seconds.
    float slowMotionSpeed = 0.15f;  ///< time scale while spraying
    const KeyTable& Keys() const override;
};

/// The rival's playback speed across races, clamped to [min, max].
struct DynamicDifficultySettings : ServerObjectBase {
    float aiPlaybackSpeedDefault = 0;
    float aiPlaybackSpeedIncrease = 0;
    float aiPlaybackSpeedDecrease = 0;
    // With limits of 0.8 and 1.2, a speed that works out at 1.3 is played at 1.2. While both
    // limits are still 0, clamping gives 0.
    float aiPlaybackSpeedMin = 0;
    float aiPlaybackSpeedMax = 0;
    const KeyTable& Keys() const override;
};

struct RubberBandingSettings : ServerObjectBase {
    float rubberBandingTooFarAheadDistance = 0;
    float rubberBandingTooFarBehindDistance = 0;
    int64_t playerDiedGhostRewindMS = 0;
    // A whole percentage, so 80 means 80 percent and not a factor of 80; the default of 0 keeps
    // nothing.
    int32_t rewindDecayAmount = 0;  ///< percent kept per earlier rewind
    const KeyTable& Keys() const override;
};

struct FoamSettings : ServerObjectBase {
    float foamRegenRate = 0;    ///< per second
    float foamConsumeRate = 0;  ///< per second of spraying
    int64_t foamRecoveryDelayMS = 0;
    int64_t foamRecoveryDelayFromZeroMS = 0;
    float foamOffScreenBufferLength = 0;
    float baseMinigameFoam = 0;
    float minigameFoamIncrease = 0;
    float minigameMaxFoam = 0;
    int64_t foamDissolveDelayMS = 0;
    const KeyTable& Keys() const override;
};

/// A race pays baseEarnings + level index * earningsIncrease, times loseMultiplier after a loss.
struct EconomySettings : ServerObjectBase {
    int32_t baseEarnings = 0;
    int32_t earningsIncrease = 0;
    // With a base of 100, an increase of 10 and level index 3, a win pays 130 and a loss at 0.5
    // pays 65. The default of 0 makes a loss pay nothing.
    float loseMultiplier = 0;
    const KeyTable& Keys() const override;
};

struct CameraSettings : ServerObjectBase {
    // All five camera values start non-zero, so a default-built record already describes a
    // complete view.
    float cameraYaw = 145.0f;   ///< degrees
    float cameraPitch = 20.0f;  ///< degrees
    float cameraDistance = 14.0f;
    float cameraLookOffsetZ = 1.5f;
    float cameraLookOffsetY = 1.25f;
    const KeyTable& Keys() const override;
};

struct World : ServerObjectBase {
    std::string worldClientID;
    int32_t numLevelsInWorld = 0;
    const KeyTable& Keys() const override;
};

struct WorldOrderSettings : ServerObjectBase {
    // Three things can be absent: the list itself, its entries, and the record behind an entry,
    // since a shared pointer may be null.
    std::optional<std::vector<std::shared_ptr<World>>> worldOrder;  ///< worlds in play order
    const KeyTable& Keys() const override;
};

/// The end-of-level multiplier staircase.
struct YardStickSettings : ServerObjectBase {
    int32_t numPlatforms = 0;
    int32_t startValue = 0;
    // A float, although startValue is whole, so the value can rise in fractions.
    float increaseValue = 0;
    float minHeightRange = 0;
    float maxHeightRange = 0;
    float minZRange = 0;
    float maxZRange = 0;
    const KeyTable& Keys() const override;
};

struct PellomarSettings : ServerObjectBase {
    std::shared_ptr<PlayerCharacterSettings> playerCharacterSettings;
    std::shared_ptr<DynamicDifficultySettings> dynamicDifficultySettings;
    std::shared_ptr<RubberBandingSettings> rubberBandingSettings;
    std::shared_ptr<FoamSettings> foamSettings;
    std::shared_ptr<EconomySettings> economySettings;
    std::shared_ptr<CameraSettings> cameraSettings;
    std::shared_ptr<WorldOrderSettings> worldOrderSettings;
    std::shared_ptr<YardStickSettings> yardStickSettings;
    const KeyTable& Keys() const override;
};

}  // namespace settings
