#pragma once

/// The advert locations the game asks for.
struct AdLocations {
    struct Reward {
        static constexpr const char* TURBO_BUTTON = "turboButton";
    };
    struct Int {
        static constexpr const char* GAME_OVER_WIN = "completeStage";
        static constexpr const char* GAME_OVER_FAIL = "failStage";
    };
};
