#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/ComponentList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <unordered_map>

namespace eng {
namespace {
constexpr float kShadowMargin = 10;  // metres

struct BatchKey {
    const Mesh* mesh;
    const Material* material;
    bool receiveShadows;
    bool operator==(const BatchKey&) const = default;
};
struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const {
        size_t h = std::hash<const void*>()(k.mesh);
        h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h ^ size_t(k.receiveShadows);
    }
};

// Adds an instance to the batch of its key, making the batch on first sight.
void AddInstance(std::vector<DrawBatch>& batches, std::unordered_map<BatchKey, size_t, BatchKeyHash>& index,
                 const MeshRenderer& r, bool receiveShadows, const InstanceData& instance, float distance) {
    BatchKey key{r.m_mesh.get(), r.m_material.get(), receiveShadows};
    auto [it, added] = index.try_emplace(key, batches.size());
    if (added) batches.push_back({r.m_mesh, r.m_material, receiveShadows, {}, distance});
    DrawBatch& b = batches[it->second];
    b.instances.push_back(instance);
    b.distance = std::min(b.distance, distance);
}
}  // namespace

Color EffectRenderer::Tinted(Color c) const {
    if (!m_material) return c;
    const Color& t = m_material->color;
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

void EffectRenderer::OnEnable() { ComponentList<EffectRenderer>::Add(this); }
void EffectRenderer::OnDisable() { ComponentList<EffectRenderer>::Remove(this); }

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) { SetBackend(std::move(backend)); }

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() { return Engine::Exists() ? Engine::Get().GetSystem<RenderSystem>() : nullptr; }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void RenderSystem::AddOverlay(OverlaySource* source) { m_overlaySources.push_back(source); }
void RenderSystem::RemoveOverlay(OverlaySource* source) { std::erase(m_overlaySources, source); }

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Draw && m_drawEveryFrame) DrawNow();
}

void RenderSystem::OnTeardown() {
    m_frame = RenderFrame{};
    m_overlaySources.clear();
}

void RenderSystem::DrawNow() { m_backend->Render(Gather()); }

const RenderFrame& RenderSystem::Gather() {
    RenderFrame& f = m_frame;
    f.settings = RenderSettings::Current();
    f.time = Time::GameTime();
    f.opaque.clear();
    f.transparent.clear();
    f.shadowCasters.clear();
    f.blobs.clear();
    f.effectVertices.clear();
    f.effectIndices.clear();
    f.effects.clear();

    Camera* camera = Camera::Main();
    f.hasView = camera != nullptr;
    f.targetSize = camera ? camera->TargetSize() : Input::ScreenSize();

    f.sun = SunData{};
    if (Light* sun = Light::Sun()) {
        f.sun = {true, sun->Direction(), sun->m_color, sun->m_intensity, sun->m_shadows};
    }

    if (camera) {
        ViewData& v = f.view;
        v.view = camera->ViewMatrix();
        v.projection = camera->ProjectionMatrix();
        v.position = camera->Owner().Position();
        v.forward = camera->Owner().Forward();
        v.fieldOfView = camera->m_fieldOfView;
        v.nearClip = camera->m_nearClip;
        v.farClip = camera->m_farClip;
        v.pixelRect = camera->PixelRect();
        v.clearToSky = camera->m_clear == Camera::Clear::Sky;
        v.background = camera->m_backgroundColor;

        if (f.settings.shadows && f.settings.pipeline == RenderPipeline::Low) {
            for (BlobShadow* b : ComponentList<BlobShadow>::All())
                f.blobs.push_back({b->Owner().Position() + b->m_offset, b->m_radius, b->m_reach, b->m_strength});
            Vec3 eye = v.position;
            std::sort(f.blobs.begin(), f.blobs.end(), [eye](const BlobData& a, const BlobData& b) {
                return glm::distance(a.position, eye) < glm::distance(b.position, eye);
            });
            if (f.blobs.size() > size_t(RenderFrame::kMaxBlobs)) f.blobs.resize(RenderFrame::kMaxBlobs);
        }
        GatherRenderers(*camera);
        for (EffectRenderer* e : ComponentList<EffectRenderer>::All()) e->BuildEffect(v, f);
    }

    m_overlay.Clear();
    for (OverlaySource* s : m_overlaySources) s->FillOverlay(m_overlay);
    f.overlay = &m_overlay;
    return f;
}

void RenderSystem::GatherRenderers(const Camera& camera) {
    RenderFrame& f = m_frame;
    Frustum frustum = camera.ViewFrustum();
    const ViewData& v = f.view;
    bool shadowMap =
        f.settings.shadows && f.settings.pipeline == RenderPipeline::High && f.sun.present && f.sun.shadows;
    // The shadow map covers the near part of the view; casters out of view still throw shadows into it, so the
    // zone reaches a margin beyond, for tall things and a low sun.
    float half = f.settings.shadowDistance * 0.5f;
    f.shadowZone = {v.position + v.forward * half, Vec3(half + kShadowMargin)};
    const Bounds& shadowZone = f.shadowZone;

    bool blobs = !f.blobs.empty();
    std::unordered_map<BatchKey, size_t, BatchKeyHash> opaqueIndex, casterIndex;
    for (MeshRenderer* r : ComponentList<MeshRenderer>::All()) {
        if (!r->m_mesh || !r->m_material || r->m_mesh->indices.empty()) continue;
        // A blob would darken the underside of the very thing that casts it.
        bool receives = r->m_receiveShadows && !(blobs && r->Owner().GetInParent<BlobShadow>());
        // Bodies shown between physics steps already stand at their interpolated pose.
        InstanceData instance{r->Owner().LocalToWorld(), r->m_color};
        Bounds box = r->m_mesh->LocalBounds().Transformed(instance.localToWorld);
        float distance = glm::dot(box.center - v.position, v.forward);
        bool opaque = r->m_material->blend == Blend::Opaque;
        if (frustum.Intersects(box)) {
            if (opaque)
                AddInstance(f.opaque, opaqueIndex, *r, receives, instance, distance);
            else
                f.transparent.push_back({r->m_mesh, r->m_material, receives, {instance}, distance});
        }
        if (shadowMap && opaque && r->m_castShadows) {
            Vec3 gap = glm::abs(box.center - shadowZone.center) - box.extents - shadowZone.extents;
            if (gap.x <= 0 && gap.y <= 0 && gap.z <= 0)
                AddInstance(f.shadowCasters, casterIndex, *r, false, instance, distance);
        }
    }
    std::sort(f.transparent.begin(), f.transparent.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.distance > b.distance; });
    // Near to far, so that the depth test spares the shading of what nearer things cover; on the software
    // rasteriser the pixels saved are most of the frame's cost.
    std::sort(f.opaque.begin(), f.opaque.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.distance < b.distance; });
    Vec3 eye = v.position, forward = v.forward;
    for (DrawBatch& b : f.opaque)
        std::sort(b.instances.begin(), b.instances.end(), [eye, forward](const InstanceData& x, const InstanceData& y) {
            return glm::dot(Vec3(x.localToWorld[3]) - eye, forward) < glm::dot(Vec3(y.localToWorld[3]) - eye, forward);
        });
}

}  // namespace eng
