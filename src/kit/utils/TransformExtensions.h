#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace kit {

/// Operations on an object's subtree.
class TransformExtensions {
public:
    /// Sets the layer (0 to 31); with `withChildren` also every descendant's, inactive ones only with
    /// `includeInactive`.
    static void SetLayer(eng::Object& go, int layerNumber, bool includeInactive, bool withChildren);
    /// Destroys every direct child, the last first.
    static void DestroyAllChildren(eng::Object& transform);
    static void DisableAllChildren(eng::Object& transform);
    static std::vector<eng::Object*> GetFirstLevelChildren(const eng::Object& parent, bool includeInactive);
};

}  // namespace kit
