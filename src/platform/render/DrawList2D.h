#pragma once

#include "platform/input/Input.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace eng {

/// A texture known to the drawing backend; 0 is plain white.
using TextureId = uint32_t;

/// RGBA8 pixels, rows from the top.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Creates and updates textures on whichever backend draws (the null backend only counts them).
class Textures {
public:
    static TextureId Create(const ImageData& image, bool smooth = true);
    static void Update(TextureId id, const ImageData& image);
    static void Destroy(TextureId id);
    /// The size of a texture, or 0 x 0 when unknown.
    static Vec2 Size(TextureId id);

    /// What a backend implements; the render system installs one.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual TextureId Create(const ImageData& image, bool smooth) = 0;
        virtual void Update(TextureId id, const ImageData& image) = 0;
        virtual void Destroy(TextureId id) = 0;
        virtual Vec2 Size(TextureId id) = 0;
    };
    static void SetBackend(Backend* backend);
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
