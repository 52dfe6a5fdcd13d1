#pragma once

/// The player's one foam tank. Spraying drains it per second of game time; after a pause it refills at a
/// fixed rate. Its capacity comes from the foam upgrade (doubled on the first level); the staircase swaps in
/// a tank of its own. Set up anew at every countdown end, so its state never outlives a race.
class FoamManager {
public:
    FoamManager() = delete;

    static constexpr float FTUE_MULTI = 2;  ///< capacity factor on the first level

    static void SetupInitialFoamAmount();
    /// One frame of spraying: drains, and restarts the recovery delay (the longer one when it ran dry).
    static void TryUseFoam();
    /// One frame with the finger up: counts the delay down, then refills up to the capacity.
    static void TryReplenishFoam();
    static bool HasEnoughFoam() { return s_foamLevel > 0; }
    /// The tank's fill, 0 to 1.
    static float GetFoamLevel() { return s_maxFoam > 0 ? s_foamLevel / s_maxFoam : 0; }
    static void ResetFoamToMax() { s_foamLevel = s_maxFoam; }
    static void SetupMinigameFoam();

    // For the driver and tests.
    static float FoamAmount() { return s_foamLevel; }
    static float MaxFoam() { return s_maxFoam; }
    static float RecoveryTimer() { return s_foamRecoveryTimer; }
    /// Sets the tank directly (tools and tests).
    static void Set(float level, float max, float recoveryTimer = 0);

private:
    static float s_foamLevel;
    static float s_maxFoam;
    static float s_foamRecoveryTimer;
};
