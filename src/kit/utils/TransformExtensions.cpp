/*
 * Walks an object's children to relayer, destroy, switch off or list them; only SetLayer goes
 * below the first level.
 */
#include "kit/utils/TransformExtensions.h"

namespace kit {

void TransformExtensions::SetLayer(eng::Object& go, int layerNumber, bool includeInactive, bool withChildren) {
    go.SetLayer(layerNumber);
    if (!withChildren) return;
    // Skipping an inactive child also skips its whole subtree, which keeps its old layers.
    for (eng::Object* child : go.Children())
        if (includeInactive || child->ActiveInHierarchy()) SetLayer(*child, layerNumber, includeInactive, true);
}

void TransformExtensions::DestroyAllChildren(eng::Object& transform) {
    const auto& children = transform.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) eng::Object::Destroy(**it);
}

void TransformExtensions::DisableAllChildren(eng::Object& transform) {
    for (eng::Object* child : transform.Children()) child->SetActive(false);
}

// Filters by the child's own ActiveSelf, not by ActiveInHierarchy as SetLayer does; the order of
// Children is kept.
std::vector<eng::Object*> TransformExtensions::GetFirstLevelChildren(const eng::Object& parent, bool includeInactive) {
    std::vector<eng::Object*> out;
    for (eng::Object* child : parent.Children())
        if (includeInactive || child->ActiveSelf()) out.push_back(child);
    return out;
}

}  // namespace kit
