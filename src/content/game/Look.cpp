#include "content/game/Look.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace content {

eng::MaterialRef Look::Solid(uint32_t rgb, float gloss) { return eng::MakeMaterial(eng::Color::Hex(rgb), gloss); }

eng::MaterialRef Look::Glossy(uint32_t rgb) {
    eng::Material m;
    m.color = eng::Color::Hex(rgb);
    m.gloss = 0.85f;
    m.rim = 0.45f;
    return eng::MakeMaterial(m);
}

eng::MaterialRef Look::Foam(uint32_t rgb) {
    eng::Material m;
    m.color = eng::Color::Hex(rgb);
    const eng::Color c = m.color;
    m.emission = {c.r * 0.1f, c.g * 0.1f, c.b * 0.1f, 1};
    m.gloss = 0.92f;
    m.rim = 0.55f;
    m.rimColor = eng::Color::Hex(0xffffff);
    return eng::MakeMaterial(m);
}

namespace {
// A smooth ball of `segments` around and `rings` from pole to pole, settled on a soft, wider base with a lazy
// swirl of three lobes on top. The shape is a function of the ball's points, so every detail draws the same
// dollop.
eng::MeshRef Puff(int segments, int rings) {
    eng::Mesh puff = eng::Mesh::Sphere(0.5f, segments, rings);
    for (eng::Vertex& v : puff.vertices) {
        eng::Vec3 p = v.position;
        const float angle = std::atan2(p.z, p.x);
        // A slow swirl of three lobes over the upper half, and a base that spreads as foam settles.
        const float up = std::max(0.0f, p.y * 2);
        const float lobes = 1 + 0.07f * up * std::sin(angle * 3 + up * 2.2f);
        const float spread = p.y < 0 ? 1 + 0.22f * std::min(1.0f, -p.y * 2.2f) : 1;
        p.x *= lobes * spread;
        p.z *= lobes * spread;
        p.y = p.y < 0 ? p.y * 0.72f : p.y * 1.04f;
        v.position = p;
    }
    // Normals of the deformed ball from its faces, summed over the copies of a vertex on the seam and the
    // poles so that no crease shows.
    std::map<std::tuple<int, int, int>, eng::Vec3> sums;
    auto key = [](eng::Vec3 p) {
        return std::tuple{int(std::lround(p.x * 1e4f)), int(std::lround(p.y * 1e4f)), int(std::lround(p.z * 1e4f))};
    };
    for (size_t i = 0; i + 2 < puff.indices.size(); i += 3) {
        const eng::Vec3 a = puff.vertices[puff.indices[i]].position, b = puff.vertices[puff.indices[i + 1]].position,
                        c = puff.vertices[puff.indices[i + 2]].position;
        const eng::Vec3 n = glm::cross(b - a, c - a);
        for (eng::Vec3 p : {a, b, c}) sums[key(p)] += n;
    }
    for (eng::Vertex& v : puff.vertices) v.normal = eng::Normalized(sums[key(v.position)]);
    puff.Changed();
    return eng::MakeMesh(std::move(puff));
}
}  // namespace

eng::MeshRef Look::FoamPuff() {
    static eng::MeshRef mesh = Puff(14, 10);
    return mesh;
}

const std::vector<eng::MeshLod>& Look::FoamPuffLods() {
    // 120 and 80 triangles against the full 252: on the screen the difference is in the facets of a small
    // dollop's outline and the shape of its highlight.
    static const std::vector<eng::MeshLod> lods = {{Puff(10, 7), 90}, {Puff(8, 6), 40}};
    return lods;
}

Look::Ball Look::FoamPuffInnerBall() {
    static const Ball ball = [] {
        std::vector<eng::MeshRef> meshes{FoamPuff()};
        for (const eng::MeshLod& lod : FoamPuffLods()) meshes.push_back(lod.mesh);
        // Each mesh closes around its axis, so any ray from a point there meets a face no nearer than that
        // face's plane: the nearest plane bounds a ball inside. The base is flatter than the top, so the best
        // centre stands a little above the middle.
        auto inside = [&meshes](eng::Vec3 centre) {
            float nearest = 1e9f;
            for (const eng::MeshRef& mesh : meshes)
                for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                    const eng::Vec3 a = mesh->vertices[mesh->indices[i]].position - centre,
                                    b = mesh->vertices[mesh->indices[i + 1]].position - centre,
                                    c = mesh->vertices[mesh->indices[i + 2]].position - centre;
                    const eng::Vec3 n = glm::cross(b - a, c - a);
                    const float length = glm::length(n);
                    if (length > 1e-9f) nearest = std::min(nearest, std::abs(glm::dot(n, a)) / length);
                }
            return nearest;
        };
        Ball best;
        for (int step = 0; step <= 20; ++step) {
            const eng::Vec3 centre(0, 0.01f * float(step), 0);
            if (float radius = inside(centre); radius > best.radius) best = {centre, radius};
        }
        return best;
    }();
    return ball;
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
