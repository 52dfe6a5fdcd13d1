#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/ComponentList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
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
                 const MeshRenderer& r, const MeshRef& mesh, bool receiveShadows, const InstanceData& instance,
                 float distance) {
    BatchKey key{mesh.get(), r.m_material.get(), receiveShadows};
    auto [it, added] = index.try_emplace(key, batches.size());
    if (added) batches.push_back({mesh, r.m_material, receiveShadows, {}, distance});
    DrawBatch& b = batches[it->second];
    b.instances.push_back(instance);
    b.distance = std::min(b.distance, distance);
}
// The renderer's mesh, or the simplest of its levels of detail that its box's size on screen allows. The size
// is the box's largest side seen at the depth of its centre, never nearer than the near plane.
const MeshRef& Detail(const MeshRenderer& r, const Bounds& box, float depth, float nearClip, float pixelsPerSlope) {
    const float side = 2 * std::max({box.extents.x, box.extents.y, box.extents.z});
    const float pixels = side / std::max(depth, std::max(nearClip, 1e-3f)) * pixelsPerSlope;
    const MeshRef* chosen = &r.m_mesh;
    for (const MeshLod& lod : r.m_lods) {
        if (pixels >= lod.belowPixels) break;
        if (lod.mesh && !lod.mesh->indices.empty()) chosen = &lod.mesh;
    }
    return *chosen;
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
    // A box's height on screen in pixels is its height over its depth times this.
    const float pixelsPerSlope =
        v.pixelRect.height * 0.5f / std::tan(std::clamp(v.fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
    std::unordered_map<BatchKey, size_t, BatchKeyHash> opaqueIndex, casterIndex;
    // First what is in view or casts into the shadow zone, and the balls of the opaque things in view; then the
    // batches, without what those balls hide.
    m_candidates.clear();
    m_occlusion.Reset(v.view, v.projection, Vec2(v.pixelRect.width, v.pixelRect.height), v.nearClip);
    for (MeshRenderer* r : ComponentList<MeshRenderer>::All()) {
        if (!r->m_mesh || !r->m_material || r->m_mesh->indices.empty()) continue;
        // Bodies shown between physics steps already stand at their interpolated pose.
        InstanceData instance{r->Owner().LocalToWorld(), r->m_color};
        Bounds box = r->m_mesh->LocalBounds().Transformed(instance.localToWorld);
        bool inView = frustum.Intersects(box);
        bool opaque = r->m_material->blend == Blend::Opaque;
        bool casts = false;
        if (shadowMap && opaque && r->m_castShadows) {
            Vec3 gap = glm::abs(box.center - shadowZone.center) - box.extents - shadowZone.extents;
            casts = gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
        }
        if (!inView && !casts) continue;
        float distance = glm::dot(box.center - v.position, v.forward);
        if (inView && opaque && r->m_occluderRadius > 0) {
            const Mat4& m = instance.localToWorld;
            float scale = std::sqrt(std::min({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                                              glm::dot(Vec3(m[2]), Vec3(m[2]))}));
            m_occlusion.AddBall(Vec3(m * Vec4(r->m_occluderCentre, 1)), r->m_occluderRadius * scale);
        }
        m_candidates.push_back({r, instance, box, distance, inView, casts});
    }
    m_hidden = 0;
    for (const Candidate& c : m_candidates) {
        MeshRenderer* r = c.renderer;
        // A blob would darken the underside of the very thing that casts it.
        bool receives = r->m_receiveShadows && !(blobs && r->Owner().GetInParent<BlobShadow>());
        bool opaque = r->m_material->blend == Blend::Opaque;
        const MeshRef& mesh = r->m_lods.empty() ? r->m_mesh : Detail(*r, c.box, c.distance, v.nearClip, pixelsPerSlope);
        if (c.inView) {
            if (opaque && m_occlusion.Hides(c.box))
                ++m_hidden;
            else if (opaque)
                AddInstance(f.opaque, opaqueIndex, *r, mesh, receives, c.instance, c.distance);
            else
                f.transparent.push_back({mesh, r->m_material, receives, {c.instance}, c.distance});
        }
        if (c.casts) AddInstance(f.shadowCasters, casterIndex, *r, mesh, false, c.instance, c.distance);
    }
    m_candidates.clear();  // no renderer is held past this frame's gathering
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
