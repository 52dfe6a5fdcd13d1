/*
 * Builds the basic shapes as indexed triangles and keeps a mesh's bounds and version in step with
 * its data. Round shapes turn a profile about y through Lathe, which lays its vertices with Grid;
 * cylinders and cones add Disc caps, while RoundedBox lays its six faces itself. Builders fill the
 * arrays first and call Changed() last, because the helpers leave bounds and version alone. Code
 * that edits the arrays directly has to finish the same way.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;

// The atomic counter gives meshes built on different threads distinct ids. Counting starts at 1.
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Appends a grid of (columns + 1) x (rows + 1) vertices from `at(u, v)` with u, v in [0, 1], two triangles a
// cell. Normals come from the callback; `flip` reverses the winding for grids whose v runs the other way.
template <class F>
void Grid(Mesh& m, int columns, int rows, F&& at, bool flip = false) {
    // Indices are offset by the vertices already present, so a grid can be added to a mesh that
    // holds other parts.
    auto base = uint32_t(m.vertices.size());
    // Both ends of each row get vertices, even where a closed shape brings them to the same place,
    // so u can reach 1 at the seam instead of jumping back to 0.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) m.vertices.push_back(at(float(c) / float(columns), float(r) / float(rows)));
    auto w = uint32_t(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Corners of one cell: a and b on this row, d and e below them on the next. With 2
            // columns w is 3, so the first cell has a = 0, b = 1, d = 3, e = 4 and gives triangles
            // 0 4 1 and 0 3 4.
            uint32_t a = base + uint32_t(r) * w + uint32_t(c), b = a + 1, d = a + w, e = d + 1;
            if (flip)
                m.indices.insert(m.indices.end(), {a, b, e, a, e, d});
            else
                m.indices.insert(m.indices.end(), {a, e, b, a, d, e});
        }
}

// A surface of revolution about y from a profile of (radius, height, normal radius, normal height) samples, top
// to bottom.
struct ProfilePoint {
    float radius, y, nr, ny;
};
// Needs at least two profile samples, since Grid divides by the row count. Bounds are left for the
// caller to refresh.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    int rows = int(profile.size()) - 1;
    Grid(m, segments, rows, [&](float u, float v) {
        // Grid passes v as row / rows; multiplying back and rounding recovers the row, where
        // truncation could land one sample short.
        const ProfilePoint& p = profile[size_t(std::lround(v * float(rows)))];
        float a = u * 2 * kPi;
        float s = std::sin(a), c = std::cos(a);
        // sin(pi) is not quite 0: snap the poles so their cells collapse exactly.
        float radius = std::abs(p.radius) < 1e-6f ? 0 : p.radius;
        Vertex vx;
        vx.position = {radius * s, p.y, radius * c};
        vx.normal = Normalized(Vec3(p.nr * s, p.ny, p.nr * c));
        vx.uv = {u, 1 - v};
        return vx;
    });
    // Cells at a pole collapse to one triangle; drop the empty half.
    std::vector<uint32_t> kept;
    // An 8 by 7 sphere starts with 112 triangles and loses 8 at each pole, leaving 96. Only
    // indices are dropped; the pole keeps one vertex per column, each with its own u.
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        if (a == b || b == c || a == c) continue;
        kept.insert(kept.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    }
    m.indices = std::move(kept);
    return m;
}

// Adds a flat cap as a fan. It has vertices of its own rather than sharing the side's rim, because
// the normals differ there and the edge must stay hard.
void Disc(Mesh& m, float radius, float y, int segments, bool up) {
    auto centre = uint32_t(m.vertices.size());
    Vertex c;
    c.position = {0, y, 0};
    c.normal = {0, up ? 1.f : -1.f, 0};
    c.uv = {0.5f, 0.5f};
    m.vertices.push_back(c);
    // The first rim point is repeated at the end, so the last triangle can use i + 1 without
    // wrapping round.
    for (int i = 0; i <= segments; ++i) {
        float a = float(i) / float(segments) * 2 * kPi;
        Vertex v = c;
        v.position = {radius * std::sin(a), y, radius * std::cos(a)};
        v.uv = {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)};
        m.vertices.push_back(v);
    }
    for (int i = 0; i < segments; ++i) {
        // Rim vertices follow the centre directly. Angles run from +z towards +x, so centre, a, b
        // faces up and the swapped order faces down.
        uint32_t a = centre + 1 + uint32_t(i), b = a + 1;
        if (up)
            m.indices.insert(m.indices.end(), {centre, a, b});
        else
            m.indices.insert(m.indices.end(), {centre, b, a});
    }
}
}  // namespace

Mesh::Mesh() : m_id(NextMeshId()) {}
// The copy starts at version 1 again, which cannot be confused with the source's versions because
// its id is new.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), m_id(NextMeshId()), m_bounds(other.m_bounds) {}
// The target keeps its own id and raises its version instead, so data cached under that id counts
// as out of date.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        m_bounds = other.m_bounds;
        ++m_version;
    }
    return *this;
}

// Bounds come from all vertices, including those no triangle uses. An empty mesh gets default
// bounds.
void Mesh::Changed() {
    ++m_version;
    if (vertices.empty()) {
        m_bounds = {};
        return;
    }
    Vec3 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    m_bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    auto base = uint32_t(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // scales a normal's x by 0.5 before it is normalised. The transform must therefore be
    // invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; swapping two corners keeps them facing outwards.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        v.normal = Normalized(normalMatrix * v.normal);
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        vertices.push_back(v);
    }
    // Indices shift by the vertex count from before the append: with 4 vertices already here, the
    // other mesh's index 2 becomes 6. An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
    Changed();
}

void Mesh::Paint(Color color) {
    for (Vertex& v : vertices) v.color = color;
    Changed();
}

// A zero radius brings detail down to 0, leaving two samples per axis: four vertices a face, 24 in
// all, with flat normals.
Mesh Mesh::Box(Vec3 size) { return RoundedBox(size, 0, 1); }

Mesh Mesh::RoundedBox(Vec3 size, float radius, int detail) {
    Vec3 half = size * 0.5f;
    // A radius beyond half the shortest side would turn the inner box inside out.
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    detail = radius > 0 ? std::max(detail, 1) : 0;
    Vec3 inner = half - Vec3(radius);
    // Samples along one axis of a face: the rounded zone at each end is spread by angle, so the curvature gets
    // even steps; a plain box is just its two ends.
    auto samples = [&](float h, float in) {
        std::vector<float> s;
        for (int i = 0; i <= detail; ++i) {
            // The angle falls from 45 degrees at the face's border to 0 where the flat part
            // starts; the neighbouring face covers the other 45. With half size 1, radius 0.25 and
            // detail 2 the samples are -1, -0.854, -0.75 and their mirror images.
            float phi = kPi / 4 * float(detail - i) / float(std::max(detail, 1));
            s.push_back(-in - radius * std::tan(phi));
        }
        if (detail == 0) s = {-h};
        std::vector<float> mirrored(s.rbegin(), s.rend());
        for (float& x : mirrored) x = -x;
        s.insert(s.end(), mirrored.begin(), mirrored.end());
        return s;
    };
    Mesh m;
    // Each face: the axis it faces along, the sign, and its two in-plane axes in counter-clockwise order.
    struct Face {
        int n, u, v;
        float sign;
    };
    for (Face f : {Face{0, 2, 1, 1}, Face{0, 1, 2, -1}, Face{1, 0, 2, 1}, Face{1, 2, 0, -1}, Face{2, 1, 0, 1},
                   Face{2, 0, 1, -1}}) {
        std::vector<float> su = samples(half[f.u], inner[f.u]), sv = samples(half[f.v], inner[f.v]);
        auto base = uint32_t(m.vertices.size());
        for (size_t j = 0; j < sv.size(); ++j)
            for (size_t i = 0; i < su.size(); ++i) {
                Vec3 p(0);
                p[f.n] = half[f.n] * f.sign;
                p[f.u] = su[i];
                p[f.v] = sv[j];
                Vertex vx;
                // The nearest point of the inner box is the centre of the rounding. Pushing out
                // from it by the radius bends borders and corners into shape and leaves the flat
                // middle where it was; faces that meet compute the same border points.
                Vec3 core = glm::clamp(p, -inner, inner);
                Vec3 out = p - core;
                Vec3 n(0);
                n[f.n] = f.sign;
                if (radius > 0) {
                    n = Normalized(out);
                    p = core + n * radius;
                }
                vx.position = p;
                vx.normal = n;
                // Texture coordinates count samples, not distance, so the narrow rounded strips
                // take as much of the texture as the wide middle.
                vx.uv = {float(i) / float(su.size() - 1), float(j) / float(sv.size() - 1)};
                m.vertices.push_back(vx);
            }
        auto w = uint32_t(su.size());
        for (uint32_t j = 0; j + 1 < sv.size(); ++j)
            for (uint32_t i = 0; i + 1 < w; ++i) {
                uint32_t a = base + j * w + i, b = a + 1, c = a + w, d = c + 1;
                m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
            }
    }
    // Wind every triangle to face along its vertex normals rather than working out each face's axis order.
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        Vec3 n =
            m.vertices[m.indices[i]].normal + m.vertices[m.indices[i + 1]].normal + m.vertices[m.indices[i + 2]].normal;
        // Triangles without area, as when the radius uses up a whole side, give 0 and stay as they
        // are.
        if (glm::dot(glm::cross(b - a, c - a), n) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
    m.Changed();
    return m;
}

Mesh Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // 12 segments give 6 rings; 3 would give 1, which the next line raises to 2 so that there is a
    // ring between the poles.
    if (rings <= 0) rings = segments / 2;
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        float a = kPi * float(r) / float(rings);
        float s = std::sin(a), c = std::cos(a);
        profile.push_back({radius * s, radius * c, s, c});
    }
    Mesh m = Lathe(profile, segments);
    m.Changed();
    return m;
}

Mesh Mesh::Capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Half the length of the straight wall: radius 0.5 and height 2 give 0.5, putting the tips at
    // +1 and -1. A height under two radii gives 0, a plain sphere.
    float straight = std::max(height - 2 * radius, 0.f) / 2;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= capRings; ++r) {
        float a = kPi / 2 * float(r) / float(capRings);
        profile.push_back({radius * std::sin(a), straight + radius * std::cos(a), std::sin(a), std::cos(a)});
    }
    // The equator is sampled again, now shifted down; the row between its two copies forms the
    // straight wall.
    for (int r = 0; r <= capRings; ++r) {
        float a = kPi / 2 + kPi / 2 * float(r) / float(capRings);
        profile.push_back({radius * std::sin(a), -straight + radius * std::cos(a), std::sin(a), std::cos(a)});
    }
    Mesh m = Lathe(profile, segments);
    m.Changed();
    return m;
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    float h = height / 2;
    Mesh m = Lathe({{radius, h, 1, 0}, {radius, -h, 1, 0}}, segments);
    Disc(m, radius, h, segments, true);
    Disc(m, radius, -h, segments, false);
    m.Changed();
    return m;
}

Mesh Mesh::Cone(float radius, float height, int segments) {
    float h = height / 2;
    // The side's normal leans up by the slope; the tip repeats per segment so each keeps its own normal.
    float slope = radius / std::max(height, 1e-6f);
    Mesh m = Lathe({{0, h, 1, slope}, {radius, -h, 1, slope}}, segments);
    Disc(m, radius, -h, segments, false);
    m.Changed();
    return m;
}

Mesh Mesh::Plane(Vec2 size, int divisions) {
    Mesh m;
    divisions = std::max(divisions, 1);
    // With u along x and v along z, Grid's default winding already faces up, matching the normal.
    Grid(m, divisions, divisions, [&](float u, float v) {
        Vertex vx;
        vx.position = {(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y};
        vx.normal = {0, 1, 0};
        vx.uv = {u, v};
        return vx;
    });
    m.Changed();
    return m;
}

Mesh Mesh::Quad(Vec2 size) {
    Mesh m;
    // With v along y the same default winding faces -z.
    Grid(m, 1, 1, [&](float u, float v) {
        Vertex vx;
        vx.position = {(u - 0.5f) * size.x, (v - 0.5f) * size.y, 0};
        vx.normal = {0, 0, -1};
        vx.uv = {u, v};
        return vx;
    });
    m.Changed();
    return m;
}

Mesh Mesh::Torus(float radius, float tube, int segments, int sides) {
    Mesh m;
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    // u runs round the ring and v round the tube. v starts at the outer side and climbs, opposite
    // to Lathe's top to bottom, so the winding has to be flipped to face outwards.
    Grid(
        m, segments, sides,
        [&](float u, float v) {
            float a = u * 2 * kPi, b = v * 2 * kPi;
            Vec3 ring(std::sin(a), 0, std::cos(a));
            Vec3 n = ring * std::cos(b) + Vec3(0, std::sin(b), 0);
            Vertex vx;
            vx.position = ring * radius + n * tube;
            vx.normal = n;
            vx.uv = {u, v};
            return vx;
        },
        true);
    m.Changed();
    return m;
}

}  // namespace eng
