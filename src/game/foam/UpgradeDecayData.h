#pragma once

#include <string_view>

/// The runner's top speed and the tank's capacity from the speed and foam upgrades, less a decay that grows
/// by one step after every won level, bounded by the settings. Buying a level lifts the value again.
class UpgradeDecayData {
public:
    UpgradeDecayData() = delete;

    struct Bounds {
        float minValue = 0, maxValue = 0, decay = 0;
    };

    static float GetValue(std::string_view bucketKey, std::string_view upgradeName, Bounds bounds);
    static float GetSpeedValue();
    static float GetFoamValue();
    static void DecayValue(std::string_view bucketKey, std::string_view upgradeName, Bounds bounds);
    static void DecayUpgrades();
};
