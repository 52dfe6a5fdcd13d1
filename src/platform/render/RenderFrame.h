#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"

#include <vector>

namespace eng {

/// Where the frame is seen from, as the render system took it from the main camera.
struct ViewData {
    Mat4 view{1};
    Mat4 projection{1};  ///< clip depth 0 to 1
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    float fieldOfView = 60;  ///< vertical degrees
    float nearClip = 0.3f, farClip = 500;
    Rect pixelRect;  ///< in the target, origin bottom left
    bool clearToSky = true;
    Color background;
};

struct InstanceData {
    Mat4 localToWorld{1};
    Color color;  ///< the renderer's tint
};

/// Renderers that share mesh, material and shadow flags, drawn in one instanced call.
struct DrawBatch {
    MeshRef mesh;
    MaterialRef material;
    bool receiveShadows = true;
    std::vector<InstanceData> instances;
    float distance = 0;  ///< from the camera to the nearest instance; transparent batches sort by it
};

struct SunData {
    bool present = false;
    Vec3 direction{0, -1, 0};  ///< the way the light travels
    Color color;
    float intensity = 1;
    bool shadows = true;
};

struct BlobData {
    Vec3 position{0};
    float radius = 0.5f, reach = 3, strength = 0.6f;
};

/// Camera-facing ribbons, particles and 3D text, built on the CPU each frame: unlit, depth tested, not
/// written to depth.
struct EffectVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};
struct EffectDraw {
    TextureId texture = 0;  ///< 0 white, or a texture of the store, or one of RenderFrame's soft shapes
    Blend blend = Blend::Transparent;
    uint32_t firstIndex = 0, indexCount = 0;
};

/// Everything a backend needs to draw one frame. The render system rebuilds it every frame.
struct RenderFrame {
    static constexpr int kMaxBlobs = 8;
    /// A texture id that every backend resolves to a round, soft-edged white spot (particles, droplets).
    static constexpr TextureId kSoftDisc = 0xfffffff0u;
    /// A white band that fades out towards both long edges (v = 0 and 1): a jet or an arc that looks round.
    static constexpr TextureId kSoftLine = 0xfffffff1u;
    /// Round soft dots, one per unit of u, repeating along u: a dotted line when u counts metres.
    static constexpr TextureId kDottedLine = 0xfffffff2u;

    Vec2 targetSize{0};  ///< pixels
    bool hasView = false;
    ViewData view;
    SunData sun;
    RenderSettings settings;
    double time = 0;  ///< game seconds, for moving water

    std::vector<DrawBatch> opaque;         ///< in order of first appearance
    std::vector<DrawBatch> transparent;    ///< far to near
    std::vector<DrawBatch> shadowCasters;  ///< High pipeline with shadows only; may lie outside the view
    Bounds shadowZone;                     ///< the world box that the shadow map must cover
    std::vector<BlobData> blobs;           ///< Low pipeline only, nearest first, at most kMaxBlobs

    std::vector<EffectVertex> effectVertices;
    std::vector<uint32_t> effectIndices;
    std::vector<EffectDraw> effects;

    const DrawList2D* overlay = nullptr;  ///< the UI, drawn last over everything

    /// Adds a quad of four corners in order around it (drawn from both sides) to the effects, merging with the
    /// previous draw when texture and blend agree.
    void AddEffectQuad(TextureId texture, Blend blend, const EffectVertex corners[4]);
};

}  // namespace eng
