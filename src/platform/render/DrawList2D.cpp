/*
 * Keeps texture pixels in one resettable store and batches UI quads into draw commands. Each
 * texture carries a version that Update and Touch raise, by which a backend can tell that its
 * upload is stale. Pixels changed through Edit need a Touch afterwards. Lookups of unknown ids
 * return defaults instead of failing.
 */
#include "platform/render/DrawList2D.h"

#include "platform/scene/Statics.h"

#include <unordered_map>
#include <utility>

namespace eng {
namespace {
struct Entry {
    ImageData image;
    bool smooth = true;
    uint32_t version = 1;
};
struct Store {
    std::unordered_map<TextureId, Entry> entries;
    // Ids start at 1 because 0 stands for plain white and has no entry.
    TextureId next = 1;
};
Resettable<Store> g_store;

const Entry* Find(TextureId id) {
    auto it = g_store->entries.find(id);
    return it == g_store->entries.end() ? nullptr : &it->second;
}
}  // namespace

TextureId Textures::Create(ImageData image, bool smooth) {
    TextureId id = g_store->next++;
    g_store->entries[id] = {std::move(image), smooth, 1};
    return id;
}
void Textures::Update(TextureId id, ImageData image) {
    auto it = g_store->entries.find(id);
    if (it == g_store->entries.end()) return;
    it->second.image = std::move(image);
    ++it->second.version;
}
ImageData* Textures::Edit(TextureId id) {
    auto it = g_store->entries.find(id);
    return it == g_store->entries.end() ? nullptr : &it->second.image;
}
void Textures::Touch(TextureId id) {
    auto it = g_store->entries.find(id);
    if (it != g_store->entries.end()) ++it->second.version;
}
void Textures::Destroy(TextureId id) { g_store->entries.erase(id); }
Vec2 Textures::Size(TextureId id) {
    const Entry* e = Find(id);
    return e ? Vec2(float(e->image.width), float(e->image.height)) : Vec2(0);
}
const ImageData* Textures::Image(TextureId id) {
    const Entry* e = Find(id);
    return e ? &e->image : nullptr;
}
bool Textures::Smooth(TextureId id) {
    const Entry* e = Find(id);
    return e ? e->smooth : true;
}
uint32_t Textures::Version(TextureId id) {
    const Entry* e = Find(id);
    // Stored textures start at version 1, so 0 marks an unknown id.
    return e ? e->version : 0;
}

void DrawList2D::AddQuad(TextureId texture, const Rect& clip, const UiVertex corners[4]) {
    // Only the last command can be extended, which keeps the drawing order: quads with textures A,
    // B, A make three commands.
    if (commands.empty() || commands.back().texture != texture || !(commands.back().clip == clip)) {
        commands.push_back({texture, clip, uint32_t(indices.size()), 0});
    }
    auto base = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(corners[i]);
    // Two triangles share the diagonal from corner 0 to 2. With 4 vertices already present, the
    // indices are 4, 5, 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

}  // namespace eng
