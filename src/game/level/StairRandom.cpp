#include "game/level/StairRandom.h"

uint32_t StairRandom::SeedOf(std::string_view clientId) {
    // Client ids are ASCII, so each byte is one code unit; a non-ASCII id would still seed deterministically.
    uint32_t sum = 0;
    for (unsigned char c : clientId) sum += c;
    return sum;
}

float StairRandom::Value() {
    // splitmix64: tiny, well mixed even for the small neighbouring seeds that sums of letters give.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return float(z >> 40) / float((1u << 24) - 1);
}
