#include "platform/math/Random.h"

#include "platform/scene/Statics.h"

namespace eng {

// A permuted congruential generator (32-bit output, 64-bit state): small, fast and well distributed.
void Random::Seed(uint64_t seed) {
    m_state = 0;
    m_increment = (seed << 1u) | 1u;
    NextUInt();
    m_state += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    auto shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

float Random::NextFloat() { return float(NextUInt() >> 8) * (1.0f / 16777216.0f); }

double Random::NextDouble() {
    uint64_t bits = (uint64_t(NextUInt()) << 21) ^ (NextUInt() >> 11);
    return double(bits & ((1ULL << 53) - 1)) * (1.0 / 9007199254740992.0);
}

float Random::Value() { return float(NextUInt() >> 8) * (1.0f / 16777215.0f); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Multiply-shift maps 32 bits onto the span without the bias of a plain modulo.
    uint64_t pick = (uint64_t(NextUInt()) * span) >> 32;
    return int(int64_t(min) + int64_t(pick));
}

float Random::Range(float min, float max) {
    float t = Value();
    float v = min + (max - min) * t;
    // Rounding can step just outside the bounds when they are far apart.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return v < lo ? lo : v > hi ? hi : v;
}

namespace {
uint64_t g_defaultSeed = Random::kDefaultSeed;

struct SharedRandom {
    Random random{g_defaultSeed};
    SharedRandom() {
        Statics::AtReset([this] { random.Seed(g_defaultSeed); });
    }
};
SharedRandom& SharedState() {
    static SharedRandom s;
    return s;
}
}  // namespace

Random& Random::Shared() { return SharedState().random; }

void Random::SetDefaultSeed(uint64_t seed) {
    g_defaultSeed = seed;
    SharedState().random.Seed(seed);
}

uint64_t Random::DefaultSeed() { return g_defaultSeed; }

}  // namespace eng
