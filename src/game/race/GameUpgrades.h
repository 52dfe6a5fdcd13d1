#pragma once

/// The names under which the game registers its three upgrades with the kit's upgrade economy.
struct GameUpgrades {
    static constexpr const char* SPEED = "upgrade_speed";
    static constexpr const char* FOAM = "upgrade_foam";
    static constexpr const char* OFFLINE_EARNINGS = "upgrade_offline_earnings";
};
