/*
 * Finds glyphs by code point, weight and pixel size, rasterizing each into one shared alpha
 * texture the first time it is asked for. Get returns the cached entry, or has Pack reserve a
 * spot, copies the coverage in and records the uv. The map and the shelf position describe what
 * the texture holds, so Clear resets all of them together. Since Get may call Clear, a reference
 * it returned earlier can be gone after the next call.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : _texture(SIZE, SIZE, Color(1.0f, 1.0f, 1.0f, 0.0f), TextureFormat::Alpha8) {}

void GlyphAtlas::Clear() {
    _texture.Fill(Color(1.0f, 1.0f, 1.0f, 0.0f));
    _glyphs.clear();
    _shelfX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
}

// Writes x and y only on success. At _shelfX 1000 a 30-pixel glyph needs 1032, over 1024, so a new
// shelf opens below the tallest glyph so far.
bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    constexpr int PAD = 2;
    if (_shelfX + width + PAD > SIZE) {
        _shelfY += _shelfHeight + PAD;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + PAD > SIZE || width + PAD > SIZE) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + PAD;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(uint32_t codepoint, bool bold, int pixelSize) {
    const auto key = std::make_tuple(codepoint, bold, pixelSize);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    const Font& font = Font::Get(bold);
    const GlyphBitmap bitmap =
        font.Rasterize(font.HasGlyph(codepoint) ? codepoint : 0xFFFD, static_cast<float>(pixelSize));
    AtlasGlyph glyph;
    glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    glyph.offset = {static_cast<float>(bitmap.offsetX), static_cast<float>(bitmap.offsetY)};
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0, y = 0;
        if (!Pack(bitmap.width, bitmap.height, x, y)) {
            Clear();
            // Failing on an empty atlas means the glyph itself is too big; it is cached as empty,
            // so it is not tried again each time.
            if (!Pack(bitmap.width, bitmap.height, x, y)) return _glyphs[key] = glyph;
        }
        std::vector<uint8_t>& pixels = _texture.EditRows(y, y + bitmap.height);
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(&bitmap.coverage[static_cast<size_t>(row) * bitmap.width], bitmap.width,
                        &pixels[static_cast<size_t>(y + row) * SIZE + x]);
        }
        const float inv = 1.0f / SIZE;
        glyph.uv = {x * inv, y * inv, bitmap.width * inv, bitmap.height * inv};
        glyph.empty = false;
    }
    return _glyphs[key] = glyph;
}

}  // namespace engine
