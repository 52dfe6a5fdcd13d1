/*
 * Keeps one table of layer names, made on first use and put back to the built-in names by a
 * Statics reset; lookups scan it by index.
 */
#include "platform/physics/Layers.h"

#include "platform/scene/Statics.h"

#include <array>

namespace eng {
namespace {
using Names = std::array<std::string, Layers::kCount>;

Names BuiltIn() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& Table() {
    static Names names = BuiltIn();
    static int token = Statics::AtReset([] { names = BuiltIn(); });
    (void)token;
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const Names& names = Table();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

// The view points into the table, so renaming the layer or a reset can invalidate it.
std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[layer];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Table()[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, which adds no bits.
    for (std::string_view n : names) mask = mask | LayerMask::Of(NameToLayer(n));
    return mask;
}

}  // namespace eng
