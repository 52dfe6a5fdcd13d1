/*
 * Assembles the child objects that templates are made of: Shape and SolidBox both start from
 * Child, which parents and places the object, and then add drawing or collision, while TriggerBox
 * turns an object that already exists into a trigger.
 */
#include "content/game/Parts.h"

#include "content/game/Look.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

namespace content {

eng::Object& Parts::Child(eng::Object& parent, std::string name, eng::Vec3 position) {
    eng::Object& o = eng::Object::Create(std::move(name), &parent);
    o.SetLocalPosition(position);
    return o;
}

eng::Object& Parts::Shape(eng::Object& parent, std::string name, eng::MeshRef mesh, eng::MaterialRef material,
                          eng::Vec3 position, eng::Vec3 size) {
    eng::Object& o = Child(parent, std::move(name), position);
    o.SetLocalScale(size);
    o.Add<eng::MeshRenderer>().Set(std::move(mesh), std::move(material));
    return o;
}

eng::Object& Parts::SolidBox(eng::Object& parent, std::string name, eng::Vec3 center, eng::Vec3 size, int layer,
                             eng::MaterialRef material) {
    eng::Object& o = Child(parent, std::move(name), center);
    o.SetLayer(layer);
    // The size goes to the collider and to the mesh child's scale, not to this object's own scale,
    // so children added to the box later are not stretched with it.
    o.Add<eng::BoxCollider>().m_size = size;
    if (material) Shape(o, "Mesh", Look::Rounded(), std::move(material), eng::Vec3(0), size);
    return o;
}

eng::BoxCollider& Parts::TriggerBox(eng::Object& on, eng::Vec3 center, eng::Vec3 size, int layer) {
    on.SetLayer(layer);
    auto& box = on.Add<eng::BoxCollider>();
    box.m_isTrigger = true;
    box.m_center = center;
    box.m_size = size;
    return box;
}

}  // namespace content
