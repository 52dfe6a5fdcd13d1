#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace eng {

/// Colour along a parameter from 0 to 1, linear between keys; for lines along their length and particles
/// over their life.
struct Gradient {
    struct Key {
        float time;  ///< 0 to 1, keys in rising order
        Color color;
    };
    std::vector<Key> keys;

    Gradient() = default;
    Gradient(Color start, Color end) : keys{{0, start}, {1, end}} {}
    Gradient(std::initializer_list<Key> k) : keys(k) {}

    /// White without keys; the end colours beyond the first and last keys.
    Color Evaluate(float t) const;
};

}  // namespace eng
