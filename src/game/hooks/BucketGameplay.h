#pragma once

#include "core/save/BucketBase.h"

/// The game's own saved values: one bucket of the framework's save data, stored as "BUCKET_GAMEPLAY". Every
/// read and write goes through the facade by key name; this class only declares the keys.
class BucketGameplay : public core::BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAMEPLAY";

    static constexpr const char* SAMPLE_KEY = "sample_ley";
    static constexpr const char* DYNAMIC_DIFF_VALUE = "dynamic_diff_value";     ///< float
    static constexpr const char* MINIGAME_MULTRIPLIER = "minigame_multiplier";  ///< float, 1 at each level start
    static constexpr const char* SPEED_DECAY = "speed_decay";                   ///< float
    static constexpr const char* FOAM_DECAY = "foam_decay";                     ///< float
    static constexpr const char* NUM_DEATHS = "number_deaths";                  ///< int
    static constexpr const char* TURBO_ACTIVE = "turbo_active";                 ///< bool
    static constexpr const char* PLAYER_WON_PREVIOUS = "player_won_previous";   ///< bool

    void AddKeys(core::KeyTable& keys) override;
    std::string GetBucketKey() const override { return BUCKET_KEY; }
};
