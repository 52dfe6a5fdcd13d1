#include "content/game/Look.h"

#include <map>

namespace content {

eng::MaterialRef Look::Solid(uint32_t rgb, float gloss) { return eng::MakeMaterial(eng::Color::Hex(rgb), gloss); }

eng::MaterialRef Look::Glossy(uint32_t rgb) {
    eng::Material m;
    m.color = eng::Color::Hex(rgb);
    m.gloss = 0.85f;
    m.rim = 0.45f;
    return eng::MakeMaterial(m);
}

eng::MeshRef Look::Sphere() {
    static eng::MeshRef mesh = eng::MakeMesh(eng::Mesh::Sphere(0.5f, 10, 7));
    return mesh;
}
eng::MeshRef Look::Box() {
    static eng::MeshRef mesh = eng::MakeMesh(eng::Mesh::Box(eng::Vec3(1)));
    return mesh;
}
eng::MeshRef Look::Rounded() {
    static eng::MeshRef mesh = eng::MakeMesh(eng::Mesh::RoundedBox(eng::Vec3(1), 0.12f, 2));
    return mesh;
}

}  // namespace content
