#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace content {

/// The game's colours and the materials shared across its models: bright, soft and toy-like, with danger in
/// one colour everywhere.
struct Look {
    static constexpr uint32_t TRACK =
        0xc9b6ff;  ///< the lane: soft lilac, which no scenery uses and white foam shows on
    static constexpr uint32_t TRACK_EDGE = 0xa48de6;
    static constexpr uint32_t WALL = 0x7fb7e6;    ///< climbable blocks
    static constexpr uint32_t DANGER = 0xff4b5c;  ///< kill boxes, spikes: always this red
    static constexpr uint32_t CHECKPOINT = 0x5ad39a;
    static constexpr uint32_t FINISH = 0xffd23f;
    static constexpr uint32_t PAD = 0xb388ff;
    static constexpr uint32_t WOOD = 0xc98b4f;
    static constexpr uint32_t FOAM = 0xfff7ec;  ///< the default character's foam
    static constexpr uint32_t ARC = 0xffffff;

    static eng::MaterialRef Solid(uint32_t rgb, float gloss = 0.3f);
    static eng::MaterialRef Glossy(uint32_t rgb);
    /// Foam: creamy and wet, lit from within a little so it never turns grey in shade, with a bright rim.
    static eng::MaterialRef Foam(uint32_t rgb);
    /// Shared meshes by kind, built once.
    static eng::MeshRef Sphere();   ///< radius 0.5
    static eng::MeshRef Box();      ///< 1 x 1 x 1
    static eng::MeshRef Rounded();  ///< 1 x 1 x 1 with soft edges
    /// A dollop of foam about 1 across: a smooth ball settled on a soft, wider base with a lazy swirl on
    /// top, so that neighbours run together into one mass.
    static eng::MeshRef FoamPuff();
    /// The same dollop with fewer triangles, for a renderer's levels of detail: what a pile of foam costs is
    /// mostly its triangles, and most of a pile stands small on screen.
    static const std::vector<eng::MeshLod>& FoamPuffLods();
    /// The largest ball, its centre on the dollop's upright axis, that each of its meshes wholly holds: what
    /// stands behind it is hidden by foam in front.
    struct Ball {
        eng::Vec3 centre{0};
        float radius = 0;
    };
    static Ball FoamPuffInnerBall();
};

}  // namespace content
