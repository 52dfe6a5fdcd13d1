#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace eng {

/// A texture known to the drawing backend; 0 is plain white.
using TextureId = uint32_t;

/// RGBA8 pixels, rows from the top; texture coordinate (0, 0) is the top left pixel.
struct ImageData {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel, rows from the top; one byte a pixel, the alpha of white, when `alphaOnly`.
    std::vector<uint8_t> rgba;
    /// A mask such as the font atlas, kept (and uploaded) at a quarter of the size.
    bool alphaOnly = false;

    int BytesPerPixel() const { return alphaOnly ? 1 : 4; }
};

/// The game's textures, kept as pixels so that any drawing backend, made before or after them, can upload
/// them when it first draws them (and again after each Update).
class Textures {
public:
    static TextureId Create(ImageData image, bool smooth = true);
    static void Update(TextureId id, ImageData image);
    /// The stored pixels, to change in place rather than keep a second copy; null when there is no such
    /// texture. Backends see the change once the texture is touched.
    static ImageData* Edit(TextureId id);
    /// Marks the pixels as changed, as an Update does.
    static void Touch(TextureId id);
    static void Destroy(TextureId id);
    /// The size of a texture, or 0 x 0 when unknown.
    static Vec2 Size(TextureId id);

    // The backends' side.
    /// The pixels of a texture, or null when there is no such texture.
    static const ImageData* Image(TextureId id);
    static bool Smooth(TextureId id);
    /// Grows with every Update, so a backend knows when to upload again.
    static uint32_t Version(TextureId id);
};

struct UiVertex {
    Vec2 position;  ///< pixels, origin bottom left
    Vec2 uv;
    Color color;
};

/// Triangles of one texture under one clip rectangle.
struct UiDrawCommand {
    TextureId texture = 0;
    Rect clip;  ///< pixels; width 0 means no clip
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// What the UI hands the backend each frame, drawn over the 3D view in order.
struct DrawList2D {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Adds a quad from its four corners (bottom left, bottom right, top right, top left).
    void AddQuad(TextureId texture, const Rect& clip, const UiVertex corners[4]);
};

}  // namespace eng
