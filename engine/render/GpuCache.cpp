/*
 * Keeps GL copies of meshes, textures and render textures and brings each up to date when it is
 * asked for. Mesh and TextureId compare a stored version with the object's own and upload again
 * when they differ, while Target compares sizes. Uploads change GL's bindings, so callers must
 * bind what they need afterwards. Purge drops textures and targets whose objects have died. All of
 * it, the destructor included, needs the GL context current.
 */
#include "engine/render/GpuCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/GlFunctions.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Generation in the high half, index in the low: index 5 of generation 2 gives 0x200000005. The
// same index in another generation is thus another entry; Purge unpacks the key the same way.
uint64_t Key(const Object& object) {
    const ObjectId id = object.Id();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

// GL ignores the name 0 in these deletes, so a depth of 0 is accepted.
void DeleteTarget(GLuint framebuffer, GLuint color, GLuint depth) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace

GpuCache::GpuCache() {
    // Made before any mesh, because every mesh's vertex array records this buffer for its
    // per-instance attributes.
    glGenBuffers(1, &_instanceBuffer);
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    // One opaque white pixel: multiplying a colour by it changes nothing.
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete, so a filter that needs none is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [id, texture] : _textures)
        glDeleteTextures(1, &texture.id);
    for (auto& [id, target] : _targets)
        DeleteTarget(target.framebuffer, target.color, target.depth);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteTextures(1, &_white);
}

const GpuCache::GpuMesh& GpuCache::Mesh(const engine::Mesh& mesh) {
    GpuMesh& gpu = _meshes[mesh.Id()];
    // A vertex array name of 0 marks an entry whose GL objects are still to be made. An equal
    // version means the buffers are current.
    if (gpu.vao != 0 && gpu.version == mesh.Version()) return gpu;
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        // glVertexAttribPointer records the buffer bound at the time of the call, so the mesh's
        // own buffer is bound for attributes 0 to 2 and the instance buffer for those after them.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Locations 3..11: four model columns, three normal-matrix columns, two colours.
        for (GLuint i = 0; i < 9; ++i) {
            const GLuint location = 3 + i;
            glEnableVertexAttribArray(location);
            // Each attribute starts one Vector4 after the last, even the normal columns, which
            // read only three floats: i = 5 reads 12 bytes from byte 80. MeshInstance has to keep
            // this spacing.
            glVertexAttribPointer(location, i >= 4 && i < 7 ? 3 : 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  reinterpret_cast<void*>(sizeof(Vector4) * i));
            // Advances once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
        // The index buffer binding is stored in the vertex array, so later uploads reach the right
        // buffer by binding the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vao);
    // The array buffer binding is not stored in the vertex array, and the setup above leaves the
    // instance buffer bound, so it must be bound again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // glBufferData replaces the whole storage under the same buffer name, so a mesh may grow or
    // shrink while the recorded attributes stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.Indices().size());
    gpu.version = mesh.Version();
    return gpu;
}

// The GL names in the result hold until the texture's size changes; then colour, depth and
// framebuffer are deleted and made anew.
GpuCache::GpuTarget& GpuCache::Target(const RenderTexture& texture) {
    GpuTarget& target = _targets[Key(texture)];
    if (target.framebuffer != 0 && target.width == texture.Width() && target.height == texture.Height()) {
        return target;
    }
    if (target.framebuffer != 0) DeleteTarget(target.framebuffer, target.color, target.depth);
    target.width = texture.Width();
    target.height = texture.Height();
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    // Allocates without data, so the pixels are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    // Without depth bits no renderbuffer is attached, and GL then treats depth tests as passed. A
    // request for 24 bits gets 24, one for 16 or fewer gets 16.
    if (texture.DepthBits() > 0) {
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              texture.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw RenderError("render texture " + std::to_string(target.width) + "x" +
                          std::to_string(target.height) + " cannot be a render target on this GL");
    }
    // A rebuild leaves the default framebuffer bound while an early return touches no binding, so
    // a caller that draws into the target binds it itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

unsigned GpuCache::Framebuffer(const RenderTexture& texture) {
    return Target(texture).framebuffer;
}

unsigned GpuCache::TextureId(const Texture& texture) {
    // A render target's picture exists in GL, so its colour attachment is returned directly and no
    // pixels are uploaded. The cast needs IsRenderTarget to hold for RenderTexture objects alone.
    if (texture.IsRenderTarget()) return Target(static_cast<const RenderTexture&>(texture)).color;
    GpuTexture& gpu = _textures[Key(texture)];
    if (gpu.id != 0 && gpu.version == texture.Version()) return gpu.id;
    int top = 0, bottom = texture.Height();
    // A partial upload writes into existing storage, so size and format must both be unchanged.
    const bool sameStorage = gpu.id != 0 && gpu.width == texture.Width() && gpu.height == texture.Height() &&
                             gpu.format == texture.Format();
    // On success only the rows from top up to, but not including, bottom are sent. Otherwise the
    // storage is specified again and filled whole.
    if (sameStorage && texture.ChangedRowsSince(gpu.version, top, bottom)) {
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        UploadRows(texture, top, bottom);
        gpu.version = texture.Version();
        return gpu.id;
    }
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    const bool alpha = texture.Format() == TextureFormat::Alpha8;
    // Only reserves the storage; UploadRows fills it, since the rows must be flipped on the way.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (alpha) {
        // Sampled as white with the stored byte as alpha, like an RGBA mask.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    UploadRows(texture, 0, texture.Height());
    const bool linear = texture.Filter() == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.version = texture.Version();
    gpu.width = texture.Width();
    gpu.height = texture.Height();
    gpu.format = texture.Format();
    return gpu.id;
}

// Stored top row first; GL wants the bottom row first so that v = 0 is the bottom. The rows
// go over in bands through a small buffer, so an upload never holds a second whole copy.
void GpuCache::UploadRows(const Texture& texture, int top, int bottom) {
    constexpr size_t BAND_BYTES = 64 * 1024;
    const size_t rowBytes =
        static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.BytesPerPixel());
    // Rows of 1024 bytes go 64 to a band. A row longer than the band still goes, alone, because
    // the count never falls below 1. The row size must not be 0, as it divides here.
    const int bandRows = static_cast<int>(std::max<size_t>(1, BAND_BYTES / rowBytes));
    const GLenum format = texture.Format() == TextureFormat::Alpha8 ? GL_RED : GL_RGBA;
    // Rows are packed without padding. GL's default alignment of 4 would misread one-byte pixels
    // whenever the width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int bandTop = top; bandTop < bottom; bandTop += bandRows) {
        const int rows = std::min(bandRows, bottom - bandTop);
        _uploadBand.resize(static_cast<size_t>(rows) * rowBytes);
        // The band's lowest row comes first.
        for (int row = 0; row < rows; ++row) {
            std::memcpy(&_uploadBand[static_cast<size_t>(row) * rowBytes],
                        &texture.Pixels()[static_cast<size_t>(bandTop + rows - 1 - row) * rowBytes],
                        rowBytes);
        }
        // The offset counts from the bottom: at height 100, the band with bandTop 0 and 64 rows
        // lands at y = 36 and fills GL rows 36 to 99, the top of the picture.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - bandTop - rows, texture.Width(), rows, format,
                        GL_UNSIGNED_BYTE, _uploadBand.data());
    }
}

void GpuCache::Purge() {
    const auto alive = [](uint64_t key) {
        // The low half is the index and comes first in ObjectId, the reverse of how Key writes
        // them.
        return Object::IsAlive(
            ObjectId{static_cast<uint32_t>(key & 0xffffffffu), static_cast<uint32_t>(key >> 32)});
    };
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (alive(it->first)) {
            ++it;
            continue;
        }
        // The entry holds the GL name, so the texture is deleted before the entry is erased. Erase
        // returns the next entry, which is why the loop itself does not advance.
        glDeleteTextures(1, &it->second.id);
        it = _textures.erase(it);
    }
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (alive(it->first)) {
            ++it;
            continue;
        }
        DeleteTarget(it->second.framebuffer, it->second.color, it->second.depth);
        it = _targets.erase(it);
    }
}

}  // namespace engine
