#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// A set of layers as bits, for queries and for which layers a probe or a contact cares about.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {0xffffffffu}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    /// Every layer but "Ignore Raycast": what a query searches unless told otherwise.
    static constexpr LayerMask DefaultQuery() { return {~(1u << 2)}; }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr LayerMask operator&(LayerMask o) const { return {bits & o.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The 32 named layers of the game. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and
/// 5 "UI" are built in; the game names the rest at start-up. Names return to the built-in set at shutdown.
class Layers {
public:
    static constexpr int kCount = 32;

    /// The index of the layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// The mask of the named layers; names that no layer has are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
