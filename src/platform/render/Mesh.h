#pragma once

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;  ///< multiplied with the material's colour, so one combined mesh can carry several paints
};

/// Triangles with smooth normals, and the builders of the shapes that the game's models are made from.
/// Every builder centres its shape on the origin with y up; `detail` counts segments around the shape.
/// On the software rasteriser triangles cost more than pixels, so choose the smallest detail that reads.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  ///< three per triangle; (b - a) x (c - a) points outwards

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    /// Identifies the mesh to a backend's buffer cache; a copy gets an id of its own.
    uint64_t Id() const { return m_id; }
    /// Grows whenever the vertices or indices were changed through Changed().
    uint32_t Version() const { return m_version; }
    /// Call after editing vertices or indices: recomputes the bounds and makes backends upload again.
    void Changed();
    const Bounds& LocalBounds() const { return m_bounds; }
    size_t TriangleCount() const { return indices.size() / 3; }

    /// Adds another mesh moved by `transform`, its vertex colours multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {});
    /// Sets every vertex colour.
    void Paint(Color color);

    static Mesh Box(Vec3 size);
    /// A box whose edges and corners are rounded by `radius`, with `detail` segments per rounded quarter.
    static Mesh RoundedBox(Vec3 size, float radius, int detail = 2);
    /// A sphere of `segments` around and `rings` from pole to pole: 2 x segments x (rings - 1) triangles
    /// (8 x 7 gives 96, 16 x 13 gives 384). Rings default to half the segments.
    static Mesh Sphere(float radius, int segments = 12, int rings = 0);
    /// A capsule along y; `height` includes both caps and is at least twice the radius.
    static Mesh Capsule(float radius, float height, int segments = 12, int capRings = 3);
    static Mesh Cylinder(float radius, float height, int segments = 16);
    /// A cone with its base at -height/2 and its tip at +height/2.
    static Mesh Cone(float radius, float height, int segments = 16);
    /// A flat rectangle in the x-z plane facing up, divided into `divisions` cells a side (for water waves).
    static Mesh Plane(Vec2 size, int divisions = 1);
    /// A rectangle in the x-y plane facing -z, towards a camera that looks along +z.
    static Mesh Quad(Vec2 size);
    /// A ring in the x-z plane: `radius` to the tube's centre, `tube` the tube's radius.
    static Mesh Torus(float radius, float tube, int segments = 24, int sides = 10);

private:
    uint64_t m_id;
    uint32_t m_version = 1;
    Bounds m_bounds;
};

using MeshRef = std::shared_ptr<const Mesh>;
inline MeshRef MakeMesh(Mesh mesh) {
    mesh.Changed();
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace eng
