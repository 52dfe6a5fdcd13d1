/*
 * Grows and transforms axis-aligned boxes, and tests them against frustum planes taken from a
 * view-projection matrix.
 */
#include "platform/render/Bounds.h"

namespace eng {

// A default Bounds is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1));
    // Each world axis gathers the absolute contributions of the box's three half axes.
    Vec3 e(0);
    // A quarter turn about z takes extents (2, 1, 1) to (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(Vec3(m[axis]) * extents[axis]);
    return {c, e};
}

Frustum Frustum::FromMatrix(const Mat4& vp) {
    Frustum f;
    Vec4 row[4];
    // glm indexes columns first, so a row is gathered across all four.
    for (int i = 0; i < 4; ++i) row[i] = Vec4(vp[0][i], vp[1][i], vp[2][i], vp[3][i]);
    f.planes[0] = row[3] + row[0];  // left
    f.planes[1] = row[3] - row[0];  // right
    f.planes[2] = row[3] + row[1];  // bottom
    f.planes[3] = row[3] - row[1];  // top
    f.planes[4] = row[2];           // near, depth 0
    f.planes[5] = row[3] - row[2];  // far
    for (Vec4& p : f.planes) p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& p : planes) {
        Vec3 n(p);
        // For normal (0.6, 0.8, 0) and extents (1, 1, 1) the reach is 1.4.
        float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace eng
