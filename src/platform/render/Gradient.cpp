/*
 * Takes the first key at or past t and blends from the key before it; keys at equal times take the
 * later one's colour.
 */
#include "platform/render/Gradient.h"

namespace eng {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
        }
    }
    return keys.back().color;
}

}  // namespace eng
