#pragma once

#include <cstdint>
#include <string_view>

/// The staircase's own random numbers: the same seed gives the same staircase on every machine and in every
/// play, whatever else has drawn from the engine's generator.
class StairRandom {
public:
    explicit StairRandom(uint32_t seed) : m_state(seed) {}
    /// The sum of the text's 16-bit code units, the seed of a level's staircase.
    static uint32_t SeedOf(std::string_view clientId);
    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t m_state;
};
