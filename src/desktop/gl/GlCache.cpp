/*
 * Keeps GL copies of the engine's meshes and textures and makes them on demand. Mesh and Texture
 * look an entry up by id and upload again only when the stored version differs from the source's.
 * Sweep, which the backend calls every 120 frames, deletes copies whose source is gone. A few
 * small textures are generated at construction and serve as a plain white fallback and as soft
 * shapes. The context must be current throughout, destruction included.
 */
#include "desktop/gl/GlCache.h"

#include "platform/render/RenderFrame.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace desktop {
namespace {
struct GpuMesh {
    // Weak, so the cache does not keep a mesh alive; Sweep sees from it when the last owner has
    // let go.
    std::weak_ptr<const eng::Mesh> source;
    uint32_t version = 0;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    GLuint name = 0;
    uint32_t version = 0;
};

// Leaves the new texture bound on the active unit. Only level 0 is filled, so the minifying filter
// must be one without mipmaps, or the texture would be incomplete.
GLuint MakeTexture(int width, int height, const uint8_t* rgba, bool smooth, bool repeatAcross = false,
                   bool alphaOnly = false) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    if (alphaOnly) {
        // One channel, read as white at that alpha.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows are tightly packed here, hence the alignment of 1 above: at the default of 4, GL
        // would take a row of 5 bytes to be 8 long. The default is put back for other uploads.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, rgba);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatAcross ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Alpha that is 1 inside and falls smoothly to 0 over `soft` of the way to the edge, for `across` from 0 (the
// middle) to 1 (the edge).
uint8_t SoftAlpha(float across, float soft) {
    // A smoothstep over the fading band. With soft at 0.35, an across of 0.825 lies halfway, a =
    // 0.5, and gives 127. Beyond the edge the clamp gives 0, which is what empties the corners of
    // the disc. A soft of 0 would divide by zero.
    float a = std::clamp((1 - across) / soft, 0.f, 1.f);
    return uint8_t(a * a * (3 - 2 * a) * 255);
}
}  // namespace

struct GlCache::Impl {
    GLuint white = 0, softDisc = 0, softLine = 0, dottedLine = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<eng::TextureId, GpuTexture> textures;
};

GlCache::GlCache() : m(std::make_unique<Impl>()) {
    const uint8_t white[4] = {255, 255, 255, 255};
    m->white = MakeTexture(1, 1, white, false);
    constexpr int kSize = 64;
    // Colour stays white and only alpha varies, so linear filtering brings no dark fringe in at
    // the edge.
    std::vector<uint8_t> disc(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Measured at texel centres, from -1 to 1 across the image: texel 0 of 64 lies at
            // about -0.984.
            float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
            disc[size_t(y * kSize + x) * 4 + 3] = SoftAlpha(std::sqrt(dx * dx + dy * dy), 0.35f);
        }
    m->softDisc = MakeTexture(kSize, kSize, disc.data(), true);
    // One texel wide, as the line fades only across its height.
    std::vector<uint8_t> line(size_t(kSize) * 4, 255);
    for (int y = 0; y < kSize; ++y)
        line[size_t(y) * 4 + 3] = SoftAlpha(std::abs((float(y) + 0.5f) / kSize * 2 - 1), 0.5f);
    m->softLine = MakeTexture(1, kSize, line.data(), true);
    // A dot in the middle of each repeat, with clear space between: the texture is twice as long as high.
    std::vector<uint8_t> dots(size_t(kSize) * 2 * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize * 2; ++x) {
            // The factor 1.6 shortens the dot along the line: it ends at 1 / 1.6 = 0.625 of the
            // half length, so it covers 80 of 128 texels and leaves 24 clear at each end.
            float dx = ((float(x) + 0.5f) / kSize - 1) * 1.6f, dy = (float(y) + 0.5f) / kSize * 2 - 1;
            dots[size_t(y * kSize * 2 + x) * 4 + 3] = SoftAlpha(std::sqrt(dx * dx + dy * dy), 0.2f);
        }
    m->dottedLine = MakeTexture(kSize * 2, kSize, dots.data(), true, true);
}

GlCache::~GlCache() {
    for (auto& [id, g] : m->meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vertices);
        glDeleteBuffers(1, &g.indices);
    }
    for (auto& [id, t] : m->textures) glDeleteTextures(1, &t.name);
    GLuint builtIn[] = {m->white, m->softDisc, m->softLine, m->dottedLine};
    glDeleteTextures(4, builtIn);
}

void GlCache::MakeVertexArray(unsigned& vao, unsigned& vertices, unsigned& indices, size_t stride,
                              std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint index = 0;
    // Attributes take locations 0, 1, 2 and so on in list order, so that order has to match the
    // shader's. The vertex array is still bound on return, and Mesh goes on to add to it.
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, a.components, GL_FLOAT, GL_FALSE, GLsizei(stride), (void*)a.offset);
    }
}

unsigned GlCache::Texture(eng::TextureId id) {
    if (id == 0) return m->white;
    if (id == eng::RenderFrame::kSoftDisc) return m->softDisc;
    if (id == eng::RenderFrame::kSoftLine) return m->softLine;
    if (id == eng::RenderFrame::kDottedLine) return m->dottedLine;
    const eng::ImageData* image = eng::Textures::Image(id);
    // An image that is missing, empty or shorter than its size calls for is drawn as white, so GL
    // never reads past the end of the pixels.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < size_t(image->width) * size_t(image->height) * size_t(image->BytesPerPixel()))
        return m->white;
    GpuTexture& t = m->textures[id];
    uint32_t version = eng::Textures::Version(id);
    if (t.name && t.version == version) return t.name;
    // A new version gets a new texture name and the old one is deleted, so callers should ask
    // again for each draw and not hold on to a name.
    if (t.name) glDeleteTextures(1, &t.name);
    // Uploaded as stored, so v = 0 is the image's top row as the store's convention says.
    t.name = MakeTexture(image->width, image->height, image->rgba.data(), eng::Textures::Smooth(id), false,
                         image->alphaOnly);
    t.version = version;
    return t.name;
}

GlCache::MeshBuffers GlCache::Mesh(const eng::MeshRef& mesh) {
    // An unknown id creates an entry with vao 0, which sends it through the setup below. A changed
    // mesh keeps its vertex array and buffers and only has their contents replaced.
    GpuMesh& g = m->meshes[mesh->Id()];
    if (g.vao && g.version == mesh->Version()) return {g.vao, g.indexCount};
    if (!g.vao) {
        using V = eng::Vertex;
        MakeVertexArray(
            g.vao, g.vertices, g.indices, sizeof(V),
            {{3, offsetof(V, position)}, {3, offsetof(V, normal)}, {2, offsetof(V, uv)}, {4, offsetof(V, color)}});
        // Enabled and set to advance once per instance, but without pointers: GlBackend's
        // DrawBatch has to supply those before drawing.
        for (GLuint a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    g.source = mesh;
    g.version = mesh->Version();
    g.indexCount = GLsizei(mesh->indices.size());
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(eng::Vertex)), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that a later element buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    return {g.vao, g.indexCount};
}

// Erasing returns the next entry, so the iterator is advanced by hand only when the entry stays.
// Textures have no weak pointer; one goes when the store no longer has an image for its id.
void GlCache::Sweep() {
    for (auto it = m->meshes.begin(); it != m->meshes.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = m->meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m->textures.begin(); it != m->textures.end();) {
        if (!eng::Textures::Image(it->first)) {
            glDeleteTextures(1, &it->second.name);
            it = m->textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
