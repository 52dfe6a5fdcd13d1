#pragma once

#include <cstdint>

namespace eng {

/// A seedable stream of uniform random numbers. The same seed gives the same numbers on every machine and
/// build, so a seeded layout or a test replays exactly.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x5eed;

    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    float NextFloat();    ///< [0, 1)
    double NextDouble();  ///< [0, 1)
    float Value();        ///< [0, 1], both ends included
    /// An integer in [min, max); min when the range is empty (max <= min).
    int Range(int min, int max);
    /// A float in [min, max], both ends included; the order of the bounds does not matter.
    float Range(float min, float max);

    /// The process-wide generator that game code draws from. It starts, and restarts at engine shutdown,
    /// from the default seed, which the host sets (from the clock, or from a seed a test or tool passes).
    static Random& Shared();
    static void SetDefaultSeed(uint64_t seed);
    static uint64_t DefaultSeed();

private:
    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

}  // namespace eng
