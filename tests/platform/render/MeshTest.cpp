/*
 * Checks the geometry of the mesh builders and of Mesh::Append: winding against normals, sizes,
 * triangle counts and mirrored parts. Shapes() supplies one small mesh of each kind to the winding
 * test, while the other tests build their own. Everything is computed on the mesh data alone, so
 * no engine is started.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>

namespace {

using namespace eng;

struct Shape {
    std::string name;
    std::function<Mesh()> make;
    // Set only where each normal must point away from the origin. A torus has normals on its inner
    // side that face the centre, and a plane or quad through the origin gives a dot product of 0,
    // which would fail the check for more than 0.
    bool convex;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"box", [] { return Mesh::Box({1, 2, 3}); }, true},
        {"rounded box", [] { return Mesh::RoundedBox({1, 2, 3}, 0.3f, 2); }, true},
        {"sphere", [] { return Mesh::Sphere(0.5f, 8, 7); }, true},
        {"capsule", [] { return Mesh::Capsule(0.3f, 1.8f, 10, 3); }, true},
        {"cylinder", [] { return Mesh::Cylinder(0.4f, 1.2f, 12); }, true},
        {"cone", [] { return Mesh::Cone(0.4f, 1.2f, 12); }, true},
        {"torus", [] { return Mesh::Torus(1, 0.25f, 16, 8); }, false},
        {"plane", [] { return Mesh::Plane({4, 2}, 3); }, false},
        {"quad", [] { return Mesh::Quad({1, 1}); }, false},
    };
    return shapes;
}

// Backface culling and lighting both rely on triangles facing the way their normals say.
TEST(MeshBuilders, TrianglesFaceAlongTheirNormals) {
    for (const Shape& shape : Shapes()) {
        Mesh m = shape.make();
        ASSERT_FALSE(m.indices.empty()) << shape.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << shape.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.vertices.size()) << shape.name;
            const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &c = m.vertices[m.indices[i + 2]];
            // The order of the three corners decides which way the cross product points. Comparing
            // it with the sum of the corner normals allows for smooth shading, where no single
            // normal need match the face.
            Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // the collapsed triangles at a pole
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << shape.name << " triangle " << i / 3;
        }
        for (const Vertex& v : m.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f) << shape.name;
            if (shape.convex) EXPECT_GT(glm::dot(v.normal, v.position), 0) << shape.name;
        }
    }
}

TEST(MeshBuilders, FitTheirSizes) {
    struct Case {
        Mesh mesh;
        Vec3 size;
    };
    // Sizes are full extents: the capsule's 3 m includes its caps, and the box's rounding stays
    // within its size. A cone with only 4 sides still measures 2 m across on x and z, so its
    // corners must lie on the axes.
    for (auto& [mesh, size] :
         {Case{Mesh::Box({1, 2, 3}), {1, 2, 3}}, Case{Mesh::RoundedBox({1, 2, 3}, 0.4f), {1, 2, 3}},
          Case{Mesh::Sphere(0.5f, 16), {1, 1, 1}}, Case{Mesh::Capsule(0.5f, 3), {1, 3, 1}},
          Case{Mesh::Cone(1, 2, 4), {2, 2, 2}}, Case{Mesh::Plane({4, 2}), {4, 0, 2}}}) {
        EXPECT_NEAR(mesh.LocalBounds().Size().x, size.x, 1e-4f);
        EXPECT_NEAR(mesh.LocalBounds().Size().y, size.y, 1e-4f);
        EXPECT_NEAR(mesh.LocalBounds().Size().z, size.z, 1e-4f);
        EXPECT_NEAR(glm::length(mesh.LocalBounds().center), 0, 1e-4f);
    }
}

// The detail that the drawing budget is counted in.
TEST(MeshBuilders, SphereTriangleCountFollowsItsDetail) {
    // Both counts equal 2 * first * (second - 1): 2 * 8 * 6 = 96 and 2 * 16 * 12 = 384. The
    // missing row is what the collapsed triangles at the two poles save.
    EXPECT_EQ(Mesh::Sphere(1, 8, 7).TriangleCount(), 96u);
    EXPECT_EQ(Mesh::Sphere(1, 16, 13).TriangleCount(), 384u);
}

TEST(MeshCombine, MovesNormalsTintsAndKeepsMirroredPartsFacingOut) {
    Mesh part = Mesh::Box({1, 1, 1});
    Mesh body;
    body.Append(part, glm::translate(Mat4(1), Vec3(2, 0, 0)), Color{1, 0, 0, 1});
    // A negative scale on one axis reverses the winding, so Append has to swap it back or the part
    // would show its inside. Doubling y lifts the top from 0.5 to 1.
    body.Append(part, glm::scale(Mat4(1), Vec3(-1, 2, 1)));
    EXPECT_EQ(body.vertices.size(), 2 * part.vertices.size());
    EXPECT_EQ(body.indices.size(), 2 * part.indices.size());
    EXPECT_NEAR(body.LocalBounds().Max().x, 2.5f, 1e-5f);
    EXPECT_NEAR(body.LocalBounds().Max().y, 1.f, 1e-5f);
    EXPECT_EQ(body.vertices.front().color, (Color{1, 0, 0, 1}));
    // Begins at the second part, the mirrored one. It is centred on the origin, so an outward
    // normal has a positive dot product with its position; the first part, moved to x = 2, would
    // fail that on its near side.
    for (size_t i = part.indices.size(); i < body.indices.size(); i += 3) {
        const Vertex &a = body.vertices[body.indices[i]], &b = body.vertices[body.indices[i + 1]],
                     &c = body.vertices[body.indices[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(face, a.normal), 0);
        EXPECT_GT(glm::dot(a.normal, a.position), 0);
    }
    Mesh copy = body;
    EXPECT_NE(copy.Id(), body.Id()) << "a copy must not share the original's uploaded buffers";
}

}  // namespace
