#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/render/Mesh.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

namespace desktop {

/// The GPU's copies of the game's meshes and textures: uploaded when first drawn and again after each change,
/// given back once their source is gone. Needs the GL context it was made in to be current.
class GlCache {
public:
    GlCache();
    ~GlCache();
    GlCache(const GlCache&) = delete;
    GlCache& operator=(const GlCache&) = delete;

    /// Attributes 0 to 3 are the vertex's position, normal, uv and colour; 4 to 8 advance once per instance and
    /// are left for the drawer to point at its instance data.
    struct MeshBuffers {
        unsigned vertexArray = 0;
        int indexCount = 0;
    };
    MeshBuffers Mesh(const eng::MeshRef& mesh);
    /// 0 and RenderFrame's soft shapes are built in; an unknown texture draws white.
    unsigned Texture(eng::TextureId id);
    /// Gives back what no mesh or texture of the game needs any more.
    void Sweep();

    /// A vertex array over new vertex and index buffers, with float attributes 0, 1, ... of the given component
    /// counts and byte offsets into a vertex of `stride` bytes.
    struct Attribute {
        int components;
        size_t offset;
    };
    static void MakeVertexArray(unsigned& vao, unsigned& vertices, unsigned& indices, size_t stride,
                                std::initializer_list<Attribute> attributes);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace desktop
