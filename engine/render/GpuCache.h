#pragma once
// GPU copies of meshes, textures and render targets, made on first use and refreshed when
// the CPU side's version changes. Entries of destroyed textures are dropped by Purge.
// Internal to the renderer; needs a current GL context.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    struct GpuMesh {
        unsigned vao = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
        uint64_t version = 0;
    };
    // The mesh's vertex array, with the per-instance attributes bound to InstanceBuffer().
    const GpuMesh& Mesh(const engine::Mesh& mesh);
    unsigned InstanceBuffer() const { return _instanceBuffer; }

    unsigned TextureId(const Texture& texture);  // the GL texture; a render target's colour
    unsigned Framebuffer(const RenderTexture& texture);
    unsigned WhiteTexture() const { return _white; }

    void Purge();  // drops entries whose texture was destroyed

private:
    struct GpuTexture {
        unsigned id = 0;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::Rgba8;
    };
    struct GpuTarget {
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
        int width = 0;
        int height = 0;
    };
    GpuTarget& Target(const RenderTexture& texture);
    void UploadRows(const Texture& texture, int top, int bottom);  // into the bound texture

    std::unordered_map<uint64_t, GpuMesh> _meshes;       // by mesh id
    std::unordered_map<uint64_t, GpuTexture> _textures;  // by object id
    std::unordered_map<uint64_t, GpuTarget> _targets;
    unsigned _instanceBuffer = 0;
    unsigned _white = 0;
    std::vector<uint8_t> _uploadBand;
};

}  // namespace engine
