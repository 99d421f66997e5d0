#pragma once
// A texture: pixels kept on the CPU, top row first, with a version that every write
// bumps. The renderer uploads it lazily when the version changed, so UI glyph atlases and
// sprites can be edited in place; rows edited through EditRows are all it sends again.
// Texture coordinates put (0, 0) at the bottom-left of the image, as for render textures.
// Pixels are RGBA8, or for masks such as glyph coverage Alpha8: one byte of alpha a pixel,
// white in colour, a quarter of the memory on both sides.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat { Rgba8, Alpha8 };

class Texture : public Object {
public:
    // Sizes below 1 become 1.
    Texture(int width, int height, const Color& fill = Color(1.0f),
            TextureFormat format = TextureFormat::Rgba8);
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Alpha8 ? 1 : 4; }
    void Resize(int width, int height, const Color& fill = Color(0.0f));

    // Pixels, BytesPerPixel() each, row by row from the top.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& EditPixels() {  // callers write anywhere, the version is bumped now
        ++_version;
        _wholeVersion = _version;
        return _pixels;
    }
    // Callers write only rows [top, bottom); the version is bumped now.
    std::vector<uint8_t>& EditRows(int top, int bottom);
    // True when every change after `version` was to rows only, their union in [top, bottom);
    // false when something else changed since (then all of it is to be read again).
    bool ChangedRowsSince(uint64_t version, int& top, int& bottom) const;
    // Alpha8 keeps only the alpha of what is written and reads back white.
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
    struct GpuOnly {};
    // A texture whose pixels live only on the GPU (render targets): no CPU copy at all.
    Texture(int width, int height, GpuOnly);

    int _width = 1;
    int _height = 1;
    std::vector<uint8_t> _pixels;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFormat _format = TextureFormat::Rgba8;
    uint64_t _version = 1;

private:
    void ChangeRows(int top, int bottom);

    // The last row edits, each of one version; older ones, or any other change, make the
    // whole texture count as changed.
    struct RowChange {
        uint64_t version = 0;
        int top = 0;
        int bottom = 0;
    };
    static constexpr size_t ROW_CHANGES = 16;
    std::array<RowChange, ROW_CHANGES> _rowChanges{};
    uint64_t _wholeVersion = 1;  // the last version that changed more than rows
    bool _keepsPixels = true;
};

}  // namespace engine
