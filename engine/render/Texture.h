#pragma once
// A texture: RGBA8 pixels kept on the CPU, top row first, with a version that every write
// bumps. The renderer uploads it lazily when the version changed, so UI glyph atlases and
// sprites can be edited in place. Texture coordinates put (0, 0) at the bottom-left of the
// image, as for render textures.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
public:
    Texture(int width, int height, const Color& fill = Color(1.0f));  // sizes below 1 become 1
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height, const Color& fill = Color(0.0f));

    // Pixels, 4 bytes each, row by row from the top.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& EditPixels() {  // callers write, the version is bumped now
        ++_version;
        return _pixels;
    }
    void SetPixel(int x, int y, const Color& color);  // y from the top; outside is ignored
    Color GetPixel(int x, int y) const;               // transparent black outside
    void Fill(const Color& color);

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    uint64_t Version() const { return _version; }  // bumped by every change
    virtual bool IsRenderTarget() const { return false; }

protected:
    int _width = 1;
    int _height = 1;
    std::vector<uint8_t> _pixels;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    uint64_t _version = 1;
};

}  // namespace engine
