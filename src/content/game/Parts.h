#pragma once

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <string>

namespace eng {
class Object;
class BoxCollider;
}  // namespace eng

namespace content {

/// Small builders that the game's templates and scenes are assembled from.
struct Parts {
    /// A child with a mesh and a material, scaled to `size`.
    static eng::Object& Shape(eng::Object& parent, std::string name, eng::MeshRef mesh, eng::MaterialRef material,
                              eng::Vec3 position, eng::Vec3 size = eng::Vec3(1));
    /// A static solid box on a layer, drawn with the material (or not drawn when it is null).
    static eng::Object& SolidBox(eng::Object& parent, std::string name, eng::Vec3 center, eng::Vec3 size, int layer,
                                 eng::MaterialRef material);
    /// A trigger box on a layer, not drawn.
    static eng::BoxCollider& TriggerBox(eng::Object& on, eng::Vec3 center, eng::Vec3 size, int layer);
    static eng::Object& Child(eng::Object& parent, std::string name, eng::Vec3 position = eng::Vec3(0));
};

}  // namespace content
