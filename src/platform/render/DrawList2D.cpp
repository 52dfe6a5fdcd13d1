#include "platform/render/DrawList2D.h"

#include "platform/scene/Statics.h"

#include <unordered_map>

namespace eng {
namespace {
// Without a drawing backend textures are only remembered by size, so layout code still works.
class NullTextures : public Textures::Backend {
public:
    TextureId Create(const ImageData& image, bool) override {
        m_sizes[m_next] = Vec2(float(image.width), float(image.height));
        return m_next++;
    }
    void Update(TextureId id, const ImageData& image) override {
        m_sizes[id] = Vec2(float(image.width), float(image.height));
    }
    void Destroy(TextureId id) override { m_sizes.erase(id); }
    Vec2 Size(TextureId id) override {
        auto it = m_sizes.find(id);
        return it == m_sizes.end() ? Vec2(0) : it->second;
    }

private:
    std::unordered_map<TextureId, Vec2> m_sizes;
    TextureId m_next = 1;
};
NullTextures g_null;
Textures::Backend* g_backend = &g_null;
[[maybe_unused]] const int g_reset = Statics::AtReset([] {
    g_backend = &g_null;
    g_null = NullTextures();
});
}  // namespace

TextureId Textures::Create(const ImageData& image, bool smooth) { return g_backend->Create(image, smooth); }
void Textures::Update(TextureId id, const ImageData& image) { g_backend->Update(id, image); }
void Textures::Destroy(TextureId id) {
    if (id) g_backend->Destroy(id);
}
Vec2 Textures::Size(TextureId id) { return g_backend->Size(id); }
void Textures::SetBackend(Backend* backend) { g_backend = backend ? backend : &g_null; }

void DrawList2D::AddQuad(TextureId texture, const Rect& clip, const UiVertex corners[4]) {
    if (commands.empty() || commands.back().texture != texture || !(commands.back().clip == clip)) {
        commands.push_back({texture, clip, uint32_t(indices.size()), 0});
    }
    auto base = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(corners[i]);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

}  // namespace eng
