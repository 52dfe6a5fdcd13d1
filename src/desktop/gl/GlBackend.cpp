/*
 * Turns an eng::RenderFrame into OpenGL ES 3 calls, with Render as the entry that draws. The order
 * is fixed: the shadow map when settings and sun ask for it, opaque surfaces, sky, transparent
 * surfaces, effects, an optional multisample resolve, and the 2D overlay last. Impl holds the GL
 * objects the passes share, and the colour passes each set their own blend, cull and depth-write
 * state. Shadow and surface passes refill one instance buffer in turn, while meshes and textures
 * come from GlCache. The same context has to be current for construction, drawing and destruction.
 */
#include "desktop/gl/GlBackend.h"

#include "desktop/gl/GlCache.h"
#include "desktop/gl/GlShaders.h"
#include "desktop/gl/Png.h"
#include "desktop/gl/SoftwareRasteriser.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace desktop {
namespace {

using eng::Blend;
using eng::Color;
using eng::Mat4;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

// Sizes the surface program table and the blob arrays; Render clamps a frame's blob count to it,
// so blobs past the limit are ignored.
constexpr int kMaxBlobs = eng::RenderFrame::kMaxBlobs;

// What vertex attributes 4 to 8 read for each instance: five Vec4, 80 bytes in all. DrawBatch
// steps through it by sizeof(Vec4), so a new field has to be another Vec4, with one more attribute
// both there and in GlCache::Mesh.
struct GpuInstance {
    // The top three rows of the matrix; the fourth is dropped because it is 0, 0, 0, 1 for an
    // affine transform.
    Vec4 rows[3];
    Vec4 color;
    Vec4 inverseScale2;
};

GpuInstance ToGpu(const eng::InstanceData& in) {
    GpuInstance g;
    const Mat4& m = in.localToWorld;
    // glm indexes the column first, so m[3] is the translation and ends up in the w of each row: a
    // move by (5, 0, 2) gives w values 5, 0 and 2.
    for (int r = 0; r < 3; ++r) g.rows[r] = Vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    g.color = Vec4(in.color.r, in.color.g, in.color.b, in.color.a);
    // Squared lengths of the basis columns, that is, the squared scale along each mesh axis. For a
    // rotation with scale, multiplying a normal by the inverses and then by the matrix gives the
    // same result as the inverse transpose. A scale of 2 becomes 4 and then 0.25; the 1e-12 floor
    // keeps a flattened axis from dividing by zero.
    Vec3 s2(glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2])));
    g.inverseScale2 = Vec4(1.f / glm::max(s2, Vec3(1e-12f)), 0);
    return g;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// A CPU rasteriser holds every triangle it is handed, set up and sorted into screen tiles, until its threads
// have drawn it, and queues as far ahead as it is let: a frame of piled foam is some 130 000 triangles, over
// 20 MB once binned, and frames handed over whole pile up while the threads fall behind. So the triangles go
// over in slices with a fence behind each, and a slice waits for the one three before it: the threads draw
// while the next slices are set up, and at most four are held at once. A GPU's driver bounds its own queue,
// and waiting on it would only stall it, so there the frame goes over whole.
class SliceQueue {
public:
    static constexpr int kTriangles = 20000;  ///< submitted per slice, before culling
    static constexpr size_t kAhead = 3;       ///< slices handed over and not yet known to be drawn

    void Enable(bool on) { m_on = on; }
    bool Enabled() const { return m_on; }
    /// How many instances of a mesh of `triangles` fit in what is left of the current slice; at least one.
    int Room(int triangles) const { return std::max(1, (kTriangles - m_pending + triangles - 1) / triangles); }
    // Counts triangles already submitted and closes the slice at the threshold. Room rounds up, so
    // a slice may run over: an empty one offers a mesh of 3000 triangles 7 instances, and the
    // resulting 21 000 triangles cut it here.
    void Add(int triangles) {
        if (!m_on) return;
        m_pending += triangles;
        if (m_pending >= kTriangles) Cut();
    }
    /// Hands over what is pending, as at the end of a frame.
    void Cut() {
        if (!m_on || m_pending == 0) return;
        m_pending = 0;
        m_fences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        // The wait below passes no flush flag, so the fence has to be on its way to the driver
        // first, or the wait might never end.
        glFlush();
        // The fence just added can make four; then the oldest is waited for and dropped, which is
        // what holds the CPU back.
        while (m_fences.size() > kAhead) {
            glClientWaitSync(m_fences.front(), 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(m_fences.front());
            m_fences.pop_front();
        }
    }
    ~SliceQueue() {
        for (GLsync f : m_fences) glDeleteSync(f);
    }

private:
    bool m_on = false;
    int m_pending = 0;
    std::deque<GLsync> m_fences;
};

// A program with its uniform locations looked up once.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    // Looks a name up once and keeps the answer, -1 included. GL ignores writes to location -1, so
    // Surfaces can set the same list on each variant without asking which uniforms it really has.
    GLint At(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name);
    }
    // The setters write to the program in use, not to id, so glUseProgram has to be called first.
    void Set(const char* name, float v) { glUniform1f(At(name), v); }
    void Set(const char* name, int v) { glUniform1i(At(name), v); }
    void Set(const char* name, Vec2 v) { glUniform2fv(At(name), 1, glm::value_ptr(v)); }
    void Set(const char* name, Vec3 v) { glUniform3fv(At(name), 1, glm::value_ptr(v)); }
    void Set(const char* name, Vec4 v) { glUniform4fv(At(name), 1, glm::value_ptr(v)); }
    void Set(const char* name, const Color& c) { glUniform4f(At(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(At(name), 1, GL_FALSE, glm::value_ptr(m)); }
};

}  // namespace

struct GlBackend::Impl {
    GLuint target = 0;
    Vec2 targetSize{540, 960};
    Rect viewport{0, 0, 540, 960};
    int shadowResolution = 1024;  // texels a side
    Stats stats;

    // Surface programs by variant: shading (lit, unlit, water) x textured x shadows (none, map, 1 to kMaxBlobs
    // blobs), made when first needed.
    Program surface[3][2][2 + kMaxBlobs];
    Program depth, sky, effect, overlay;
    GLuint instanceBuffer = 0, effectVao = 0, effectVertices = 0, effectIndices = 0;
    GLuint overlayVao = 0, overlayVertices = 0, overlayIndices = 0, skyVao = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    // Side of the texture as allocated. It starts at 0, so the first ShadowPass sees a mismatch
    // and creates the map.
    int shadowTextureSize = 0;
    int samples = 4;
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    int msaaWidth = 0, msaaHeight = 0;
    std::unique_ptr<GlCache> cache;  // made once a context is known to be there
    SliceQueue slices;
    // A member, not a local, so that its capacity is reused from one upload to the next.
    std::vector<GpuInstance> instances;
    int64_t frames = 0;

    // shadowMode: 0 none, 1 the shadow map, 1 + n for n blobs.
    Program& Surface(eng::Shading shading, bool textured, int shadowMode) {
        int s = shading == eng::Shading::Unlit ? 1 : shading == eng::Shading::Water ? 2 : 0;
        Program& p = surface[s][textured][shadowMode];
        // Built on first use, so a new mix of shading, texturing and blob count costs a shader
        // build in the middle of a frame. The defines follow the indices: three blobs arrive as
        // mode 4 and become BLOBS 3.
        if (!p.id) {
            std::string defines;
            if (s == 1) defines += "#define UNLIT\n";
            if (s == 2) defines += "#define WATER\n";
            if (textured) defines += "#define TEXTURED\n";
            if (shadowMode == 1) defines += "#define SHADOW_MAP\n";
            if (shadowMode > 1) defines += "#define BLOBS " + std::to_string(shadowMode - 1) + "\n";
            p.id = gl_shaders::Build(gl_shaders::kSurfaceVertex, gl_shaders::kSurfaceFragment, defines);
        }
        return p;
    }

    // Uploads every instance of the batches into the one instance buffer; returns each batch's first index.
    std::vector<size_t> UploadInstances(const std::vector<eng::DrawBatch>& batches) {
        // Each upload replaces the whole buffer, so the returned indices hold only until the next
        // one, and a pass must finish drawing before another uploads. Batches of 2, 0 and 5
        // instances give first indices 0, 2 and 2.
        instances.clear();
        std::vector<size_t> first;
        for (const eng::DrawBatch& b : batches) {
            first.push_back(instances.size());
            for (const eng::InstanceData& i : b.instances) instances.push_back(ToGpu(i));
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(GpuInstance)), instances.data(),
                     GL_STREAM_DRAW);
        return first;
    }

    void DrawBatch(const eng::DrawBatch& b, size_t firstInstance) {
        // Fetched before the bindings below, because a mesh that needs uploading leaves vertex
        // array 0 bound.
        GlCache::MeshBuffers g = cache->Mesh(b.mesh);
        glBindVertexArray(g.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        auto stride = GLsizei(sizeof(GpuInstance));
        // At least 1, since Room divides by it.
        const int triangles = std::max(g.indexCount / 3, 1);
        for (size_t done = 0, count = b.instances.size(); done < count;) {
            const size_t n = slices.Enabled() ? std::min(count - done, size_t(slices.Room(triangles))) : count;
            const size_t base = (firstInstance + done) * sizeof(GpuInstance);
            // ES 3.0 draws take no base instance, so the attributes are pointed at the first
            // instance wanted instead. Instance 10 starts at byte 800 and its colour, the fourth
            // Vec4, at 848. The vertex array remembers these pointers, but they suit only this
            // draw, so they are set again each time.
            for (GLuint a = 0; a < 5; ++a)
                glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + a * sizeof(Vec4)));
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(n));
            slices.Add(triangles * int(n));
            done += n;
        }
        // Counted once a batch, even when slicing splits it into several GL draws.
        stats.drawCalls++;
        stats.triangles += g.indexCount / 3 * int(b.instances.size());
    }

    Mat4 LightViewProjection(const eng::RenderFrame& f) {
        Vec3 dir = glm::normalize(f.sun.direction);
        // The length of the extents serves as a radius, so the size of the mapped area does not
        // change with the sun's direction. Extents of (3, 4, 12) give 13, and a map 26 units
        // across.
        float radius = glm::length(f.shadowZone.extents);
        Vec3 centre = f.shadowZone.center;
        // Snap the centre to whole texels in light space so shadow edges do not crawl as the camera moves.
        Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        // lookAt crosses the view direction with up, which breaks down when the two are parallel;
        // a nearly vertical sun therefore takes z as up.
        Mat4 view = glm::lookAtLH(centre - dir * radius * 2.f, centre, up);
        Vec4 c = view * Vec4(centre, 1);
        float texel = 2 * radius / float(shadowResolution);
        Vec3 snapped(std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel, c.z);
        Mat4 shift = glm::translate(Mat4(1), Vec3(c) - snapped);
        // The eye stands two radii back from the centre, so a depth range of four radii puts the
        // centre in the middle, with casters on the sun's side included.
        Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, radius * 4);
        return projection * shift * view;
    }

    void ShadowPass(const eng::RenderFrame& f, const Mat4& lightViewProjection) {
        // Runs on first use and whenever the resolution changes. The names are kept and only the
        // storage is replaced.
        if (shadowTextureSize != shadowResolution) {
            if (!shadowFbo) {
                glGenFramebuffers(1, &shadowFbo);
                glGenTextures(1, &shadowTexture);
            }
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowResolution, shadowResolution, 0,
                         GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // Makes a lookup return the result of a depth comparison instead of the depth. ES 3
            // also needs this mode for linear filtering of a depth texture.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
            shadowTextureSize = shadowResolution;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowResolution, shadowResolution);
        // glClear obeys both the scissor test and the depth mask, so both are put in a known state
        // before it.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the light, more so on steep slopes, so that lit faces
        // do not shadow themselves. Culling is off so that thin or open meshes cast from either
        // side.
        glPolygonOffset(1.5f, 4.f);
        glDisable(GL_CULL_FACE);
        glUseProgram(depth.id);
        depth.Set("uViewProjection", lightViewProjection);
        std::vector<size_t> first = UploadInstances(f.shadowCasters);
        for (size_t i = 0; i < f.shadowCasters.size(); ++i) DrawBatch(f.shadowCasters[i], first[i]);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void PrepareMultisample(int width, int height) {
        // Storage is rebuilt only when the size changes. After a rebuild msaaFbo stays bound;
        // Render binds the framebuffer it wants later.
        if (msaaFbo && msaaWidth == width && msaaHeight == height) return;
        if (!msaaFbo) {
            glGenFramebuffers(1, &msaaFbo);
            glGenRenderbuffers(1, &msaaColor);
            glGenRenderbuffers(1, &msaaDepth);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        msaaWidth = width;
        msaaHeight = height;
    }

    // Alpha has its own factors so that blending does not punch holes in the target's alpha.
    // Additive leaves the stored alpha alone; the ordinary blend adds source alpha to what
    // remains, so 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
    void SetBlend(Blend blend) {
        if (blend == Blend::Opaque) {
            glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        if (blend == Blend::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Surfaces(const eng::RenderFrame& f, const std::vector<eng::DrawBatch>& batches, const Mat4& viewProjection,
                  const Mat4& lightViewProjection, int shadowMode) {
        if (batches.empty()) return;
        std::vector<size_t> first = UploadInstances(batches);
        const eng::RenderSettings& s = f.settings;
        // Without a sun the colour is black, and the direction is just a valid unit vector for the
        // shader to work with.
        Vec3 toSun = f.sun.present ? -glm::normalize(f.sun.direction) : Vec3(0, 1, 0);
        Vec3 sunColor = f.sun.present ? Rgb(f.sun.color) * f.sun.intensity : Vec3(0);
        Program* current = nullptr;
        for (size_t i = 0; i < batches.size(); ++i) {
            const eng::DrawBatch& b = batches[i];
            const eng::Material& m = *b.material;
            Program& p = Surface(m.shading, m.texture != 0, shadowMode);
            // Frame-wide uniforms are written when the program changes, not for each batch.
            // Batches keep the order they came in, so a program that returns after another gets
            // them again.
            if (&p != current) {
                current = &p;
                glUseProgram(p.id);
                p.Set("uViewProjection", viewProjection);
                p.Set("uLightViewProjection", lightViewProjection);
                // Wrapped each hour to keep float precision: near 3600 neighbouring floats lie
                // about 0.00024 s apart, and a time left to grow would move in ever coarser steps.
                p.Set("uTime", float(std::fmod(f.time, 3600.0)));
                p.Set("uCamera", f.view.position);
                p.Set("uToSun", toSun);
                p.Set("uSunColor", sunColor);
                p.Set("uAmbientSky", Rgb(s.ambientSky) * s.ambientIntensity);
                p.Set("uAmbientGround", Rgb(s.ambientGround) * s.ambientIntensity);
                p.Set("uSkyHorizon", Rgb(s.sky.horizon));
                p.Set("uFogColor", s.fog.color);
                p.Set("uFogRange", s.fog.enabled ? Vec2(s.fog.start, s.fog.end) : Vec2(0));
                p.Set("uShadowStrength", s.shadowStrength);
                p.Set("uTexture", 0);
                p.Set("uShadowMap", 1);
                if (shadowMode > 1) {
                    Vec4 blobs[kMaxBlobs], shape[kMaxBlobs];
                    int count = shadowMode - 1;
                    for (int k = 0; k < count; ++k) {
                        const eng::BlobData& b = f.blobs[size_t(k)];
                        // Radius and reach go over as reciprocals: a radius of 0.5 sends 2, and
                        // the 0.01 floor caps the value at 100. Render derives shadowMode from the
                        // size of f.blobs, so k stays within both that list and these arrays.
                        blobs[k] = Vec4(b.position, 1 / std::max(b.radius, 0.01f));
                        shape[k] = Vec4(1 / std::max(b.reach, 0.01f), b.strength, 0, 0);
                    }
                    glUniform4fv(p.At("uBlobs"), count, glm::value_ptr(blobs[0]));
                    glUniform4fv(p.At("uBlobShape"), count, glm::value_ptr(shape[0]));
                }
            }
            p.Set("uColor", m.color);
            p.Set("uEmission", Rgb(m.emission));
            p.Set("uRimColor", Rgb(m.rimColor));
            p.Set("uSecondary", m.secondaryColor);
            p.Set("uGloss", m.gloss);
            p.Set("uRim", m.rim);
            p.Set("uWaveScale", m.waveScale);
            p.Set("uReceiveShadows", b.receiveShadows ? 1.f : 0.f);
            // Unit 0 has to be active before the cache is asked, since creating a texture binds
            // it; with unit 1 active that would push out the shadow map.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache->Texture(m.texture));
            SetBlend(m.blend);
            // Transparent surfaces are tested against depth but do not write it, or they would
            // hide blended things drawn after them.
            glDepthMask(m.blend == Blend::Opaque ? GL_TRUE : GL_FALSE);
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            DrawBatch(b, first[i]);
        }
    }

    void Sky(const eng::RenderFrame& f, const Mat4& viewProjection) {
        glUseProgram(sky.id);
        sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
        sky.Set("uCamera", f.view.position);
        sky.Set("uTop", Rgb(f.settings.sky.top));
        sky.Set("uHorizon", Rgb(f.settings.sky.horizon));
        sky.Set("uBottom", Rgb(f.settings.sky.bottom));
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(skyVao);
        // Three vertices without a vertex buffer: skyVao has no attributes enabled, so the shader
        // has only the vertex index to go by. At the far plane the depth equals the cleared value
        // of 1, which passes only because Render chose GL_LEQUAL.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.drawCalls++;
    }

    void Effects(const eng::RenderFrame& f, const Mat4& viewProjection) {
        if (f.effects.empty()) return;
        glUseProgram(effect.id);
        effect.Set("uViewProjection", viewProjection);
        effect.Set("uCamera", f.view.position);
        effect.Set("uFogColor", f.settings.fog.color);
        effect.Set("uFogRange", f.settings.fog.enabled ? Vec2(f.settings.fog.start, f.settings.fog.end) : Vec2(0));
        effect.Set("uTexture", 0);
        glBindVertexArray(effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, effectVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(f.effectVertices.size() * sizeof(eng::EffectVertex)),
                     f.effectVertices.data(), GL_STREAM_DRAW);
        // The element buffer binding is part of the vertex array, so effectVao has to be bound
        // before this line.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(f.effectIndices.size() * sizeof(uint32_t)),
                     f.effectIndices.data(), GL_STREAM_DRAW);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        for (const eng::EffectDraw& d : f.effects) {
            // This pass writes no depth, so an effect marked opaque is blended by its alpha like a
            // transparent one.
            SetBlend(d.blend == Blend::Opaque ? Blend::Transparent : d.blend);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache->Texture(d.texture));
            // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes
            // 24.
            glDrawElements(GL_TRIANGLES, GLsizei(d.indexCount), GL_UNSIGNED_INT,
                           (void*)(size_t(d.firstIndex) * sizeof(uint32_t)));
            stats.drawCalls++;
            stats.triangles += int(d.indexCount / 3);
        }
    }

    void Overlay(const eng::RenderFrame& f) {
        const eng::DrawList2D* list = f.overlay;
        if (!list || list->commands.empty()) return;
        Vec2 screen = f.targetSize;
        // Both sizes are divided by further down, so an empty screen draws no overlay.
        if (screen.x <= 0 || screen.y <= 0) return;
        glUseProgram(overlay.id);
        overlay.Set("uScreen", screen);
        overlay.Set("uTexture", 0);
        glBindVertexArray(overlayVao);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list->vertices.size() * sizeof(eng::UiVertex)), list->vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list->indices.size() * sizeof(uint32_t)), list->indices.data(),
                     GL_STREAM_DRAW);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        SetBlend(Blend::Transparent);
        // Clips come in the frame's own units; these factors take them to framebuffer pixels
        // inside the viewport.
        float sx = viewport.width / screen.x, sy = viewport.height / screen.y;
        for (const eng::UiDrawCommand& c : list->commands) {
            // A clip without positive width means no clipping at all, not that the command is
            // hidden.
            if (c.clip.width > 0) {
                glEnable(GL_SCISSOR_TEST);
                // The box is rounded outwards so that a partly covered pixel is kept. At a scale
                // of 0.5 with the viewport at 0, a clip from 101 to 151 maps to 50.5 and 75.5,
                // which becomes 50 to 76.
                auto x0 = GLint(std::floor(viewport.x + c.clip.x * sx));
                auto y0 = GLint(std::floor(viewport.y + c.clip.y * sy));
                auto x1 = GLint(std::ceil(viewport.x + (c.clip.x + c.clip.width) * sx));
                auto y1 = GLint(std::ceil(viewport.y + (c.clip.y + c.clip.height) * sy));
                glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache->Texture(c.texture));
            glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                           (void*)(size_t(c.firstIndex) * sizeof(uint32_t)));
            stats.drawCalls++;
        }
        glDisable(GL_SCISSOR_TEST);
    }
};

GlBackend::GlBackend() : m(std::make_unique<Impl>()) {
    // Checked before other GL work, as glGetString gives null without a context. Comparing 11
    // characters stops after the major version, so later 3.x versions pass too.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0)
        throw std::runtime_error(std::string("OpenGL ES 3 is not available (the driver offers ") +
                                 (version ? version : "no context") + ")");
    m->cache = std::make_unique<GlCache>();
    m->slices.Enable(DrawsOnCpu());
    m->depth.id = gl_shaders::Build(gl_shaders::kDepthVertex, gl_shaders::kDepthFragment);
    m->sky.id = gl_shaders::Build(gl_shaders::kSkyVertex, gl_shaders::kSkyFragment);
    m->effect.id = gl_shaders::Build(gl_shaders::kEffectVertex, gl_shaders::kEffectFragment);
    m->overlay.id = gl_shaders::Build(gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asks for four samples or as many as the driver has; at 1 or fewer Render skips the
    // multisampled path.
    m->samples = std::min(4, int(maxSamples));
    glGenBuffers(1, &m->instanceBuffer);
    glGenVertexArrays(1, &m->skyVao);

    using E = eng::EffectVertex;
    GlCache::MakeVertexArray(m->effectVao, m->effectVertices, m->effectIndices, sizeof(E),
                             {{3, offsetof(E, position)}, {2, offsetof(E, uv)}, {4, offsetof(E, color)}});
    using U = eng::UiVertex;
    GlCache::MakeVertexArray(m->overlayVao, m->overlayVertices, m->overlayIndices, sizeof(U),
                             {{2, offsetof(U, position)}, {2, offsetof(U, uv)}, {4, offsetof(U, color)}});
    glBindVertexArray(0);
}

// Surface variants that were never built are skipped, and GL ignores the zero names of a shadow
// map or multisample buffer that was never needed. The cache and the fences go after this body,
// when Impl is destroyed, so the context must stay current until then.
GlBackend::~GlBackend() {
    for (auto& shading : m->surface)
        for (auto& texturing : shading)
            for (Program& p : texturing)
                if (p.id) glDeleteProgram(p.id);
    for (Program* p : {&m->depth, &m->sky, &m->effect, &m->overlay}) glDeleteProgram(p->id);
    GLuint buffers[] = {m->instanceBuffer, m->effectVertices, m->effectIndices, m->overlayVertices, m->overlayIndices};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {m->skyVao, m->effectVao, m->overlayVao};
    glDeleteVertexArrays(3, arrays);
    glDeleteTextures(1, &m->shadowTexture);
    GLuint framebuffers[] = {m->shadowFbo, m->msaaFbo};
    glDeleteFramebuffers(2, framebuffers);
    GLuint renderbuffers[] = {m->msaaColor, m->msaaDepth};
    glDeleteRenderbuffers(2, renderbuffers);
}

// Only stores the values. Render and ReadPixels both use them, so a change made between the two
// makes ReadPixels look at the new target.
void GlBackend::SetTarget(unsigned framebuffer, eng::Vec2 framebufferSize, eng::Rect viewport) {
    m->target = framebuffer;
    m->targetSize = framebufferSize;
    m->viewport = viewport;
}

// Refers to the live counters, which Render resets at its start; copy them to compare frames.
const GlBackend::Stats& GlBackend::LastStats() const { return m->stats; }

void GlBackend::Render(const eng::RenderFrame& f) {
    m->stats = {};
    if (++m->frames % 120 == 0) m->cache->Sweep();

    // High draws the scene multisampled into a buffer of its own and resolves it into the game's rectangle;
    // the UI goes on top afterwards, sharp as it is.
    bool multisample =
        f.hasView && f.settings.pipeline == eng::RenderPipeline::High && f.settings.multisample && m->samples > 1;
    // A multisampled buffer resolves only into the same rectangle, so it is as large as the whole target.
    const Rect& area = m->viewport;
    if (multisample) m->PrepareMultisample(int(m->targetSize.x), int(m->targetSize.y));

    // The view in GL's clip space, whose depth runs from -1 to 1.
    Rect vr = f.view.pixelRect;
    // Scales the frame's coordinates to the viewport. With a frame of 1080 x 1920 shown in 540 x
    // 960 both factors are 0.5, so a view at (0, 960) sized 1080 x 960 covers 540 x 480 pixels
    // from y = 480, with an aspect of 1.125.
    float sx = f.targetSize.x > 0 ? area.width / f.targetSize.x : 1;
    float sy = f.targetSize.y > 0 ? area.height / f.targetSize.y : 1;
    Rect pixels{area.x + vr.x * sx, area.y + vr.y * sy, vr.width * sx, vr.height * sy};
    float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    Mat4 projection =
        glm::perspectiveLH_NO(f.view.fieldOfView * eng::kDegToRad, aspect, f.view.nearClip, f.view.farClip);
    Mat4 viewProjection = projection * f.view.view;

    bool shadowMap = !f.shadowCasters.empty() && f.settings.pipeline == eng::RenderPipeline::High &&
                     f.settings.shadows && f.sun.present && f.sun.shadows;
    // The shadow map wins over blobs; the two are not combined. Without it, three blobs give mode
    // 4 and none gives 0.
    int shadowMode = shadowMap ? 1 : f.blobs.empty() ? 0 : 1 + int(std::min(f.blobs.size(), size_t(kMaxBlobs)));
    Mat4 lightViewProjection(1);
    if (shadowMap) {
        lightViewProjection = m->LightViewProjection(f);
        m->ShadowPass(f, lightViewProjection);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, m->target);
    // Clears the whole framebuffer, not just the viewport, which is what makes the bars around the
    // picture black.
    glViewport(0, 0, GLsizei(m->targetSize.x), GLsizei(m->targetSize.y));
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (f.hasView) {
        if (multisample) {
            glBindFramebuffer(GL_FRAMEBUFFER, m->msaaFbo);
            // The multisampled buffer still holds the last frame, so it needs its own clear, with
            // the same black and depth.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glViewport(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.width), GLsizei(pixels.height));
        // glClear ignores the viewport, so the scissor box is what confines the background colour
        // to the view's rectangle.
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(pixels.x), GLint(pixels.y), GLsizei(pixels.width), GLsizei(pixels.height));
        if (!f.view.clearToSky) {
            const Color& c = f.view.background;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);  // the space is left-handed: outward faces wind clockwise on screen
        glCullFace(GL_BACK);
        // Unit 1 is where Surfaces points uShadowMap; the later passes bind their textures on unit
        // 0 and leave it alone.
        if (shadowMap) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, m->shadowTexture);
        }
        m->Surfaces(f, f.opaque, viewProjection, lightViewProjection, shadowMode);
        // The sky last among opaque things, at the far plane, so covered pixels never run its shader.
        if (f.view.clearToSky) m->Sky(f, viewProjection);
        // Blended surfaces need the opaque picture and the sky behind them, so they come after
        // both.
        m->Surfaces(f, f.transparent, viewProjection, lightViewProjection, shadowMode);
        m->Effects(f, viewProjection);
        if (multisample) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m->msaaFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m->target);
            auto x0 = GLint(area.x), y0 = GLint(area.y), x1 = GLint(area.x + area.width),
                 y1 = GLint(area.y + area.height);
            // Averages the samples into the target. Only colour is copied, which is enough because
            // the overlay runs without a depth test. The scissor test has to be off here, as it
            // would cut the blit.
            glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, m->target);
        }
    }
    glViewport(GLint(m->viewport.x), GLint(m->viewport.y), GLsizei(m->viewport.width), GLsizei(m->viewport.height));
    m->Overlay(f);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Fences and flushes the last, partly filled slice, so it counts towards the limit in the next
    // frame.
    m->slices.Cut();
}

bool GlBackend::ReadPixels(eng::ImageData& out) {
    // Read from the target, which already holds the resolved picture. An empty viewport returns
    // false and leaves the output untouched.
    auto w = int(m->viewport.width), h = int(m->viewport.height);
    if (w <= 0 || h <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, m->target);
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(GLint(m->viewport.x), GLint(m->viewport.y), w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL hands over the bottom row first, so the rows are turned round to put the top one first.
    FlipRows(out);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace desktop
