#pragma once
// One alpha-coverage texture holding every glyph drawn so far, at the pixel sizes they
// were drawn at, so text stays sharp at any canvas scale. Glyphs are packed in shelves;
// when the atlas is full it starts over (its version changes and the renderer uploads it
// again). Shared by the process: fonts never change.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

struct AtlasGlyph {
    Rect uv;            // in the atlas, v downwards from the top row
    Vector2 size;       // bitmap size, pixels
    Vector2 offset;     // from the pen: x right, y down to the bitmap's top, pixels
    bool empty = true;  // nothing to draw (a space)
};

class GlyphAtlas {
public:
    static GlyphAtlas& Instance();
    static constexpr int SIZE = 2048;

    const AtlasGlyph& Get(uint32_t codepoint, bool bold, int pixelSize);
    const std::vector<uint8_t>& Pixels() const { return _pixels; }  // SIZE × SIZE, rows from the top
    uint64_t Version() const { return _version; }                   // changes whenever pixels do
    void Clear();

private:
    GlyphAtlas();
    bool Pack(int width, int height, int& x, int& y);

    std::vector<uint8_t> _pixels;
    std::map<std::tuple<uint32_t, bool, int>, AtlasGlyph> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    uint64_t _version = 1;
};

}  // namespace engine
