#pragma once

#include "platform/math/Math.h"

namespace eng {

/// An axis-aligned box, by centre and half size, for culling and for placing things around meshes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< half the size on each axis

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box that holds this one after the transform (rotation makes it grow).
    Bounds Transformed(const Mat4& m) const;
};

/// The six planes of a camera's view volume, normals pointing inwards.
struct Frustum {
    Vec4 planes[6];

    /// From a view-projection matrix whose clip depth runs from 0 to 1.
    static Frustum FromMatrix(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane, so a box near a corner may pass.
    bool Intersects(const Bounds& box) const;
};

}  // namespace eng
