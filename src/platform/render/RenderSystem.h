#pragma once

#include "platform/render/OcclusionGrid.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <vector>

namespace eng {

class Camera;
class MeshRenderer;

/// Fills part of the 2D overlay each frame (the UI); sources draw in the order they were added.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void FillOverlay(DrawList2D& list) = 0;
};

/// Something in the scene that adds camera-facing geometry to the frame: lines, particles, 3D text.
class EffectRenderer : public Component {
public:
    // Authored.
    /// Optional: its colour tints the effect and its texture, when it has one, replaces the effect's own.
    MaterialRef m_material;

    virtual void BuildEffect(const ViewData& view, RenderFrame& frame) = 0;

protected:
    /// The colour `c` under the material's tint.
    Color Tinted(Color c) const;
    TextureId TextureOr(TextureId own) const { return m_material && m_material->texture ? m_material->texture : own; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Gathers the main camera, the sun, the renderers and the effects into a RenderFrame in the drawing phase,
/// culled to the view and batched by mesh and material, and hands it to the backend.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>());
    ~RenderSystem() override;

    /// The engine's render system, or null when none was added.
    static RenderSystem* Get();

    RenderBackend& Backend() { return *m_backend; }
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    /// When off, frames are drawn only through DrawNow (a test rig that draws when a picture is asked for).
    void SetDrawEveryFrame(bool on) { m_drawEveryFrame = on; }
    /// Gathers and draws a frame at once.
    void DrawNow();
    /// Gathers the frame without drawing it.
    const RenderFrame& Gather();
    const RenderFrame& LastFrame() const { return m_frame; }
    /// Renderers of the last frame left out of the view because opaque objects in front hid them wholly.
    int LastHidden() const { return m_hidden; }

    void AddOverlay(OverlaySource* source);
    void RemoveOverlay(OverlaySource* source);

    void OnPhase(FramePhase phase) override;
    void OnTeardown() override;

private:
    void GatherRenderers(const Camera& camera);

    std::unique_ptr<RenderBackend> m_backend;
    RenderFrame m_frame;
    OcclusionGrid m_occlusion;
    struct Candidate {
        MeshRenderer* renderer;
        InstanceData instance;
        Bounds box;
        float distance;
        bool inView, casts;
    };
    std::vector<Candidate> m_candidates;
    int m_hidden = 0;
    DrawList2D m_overlay;
    std::vector<OverlaySource*> m_overlaySources;
    bool m_drawEveryFrame = true;
};

}  // namespace eng
