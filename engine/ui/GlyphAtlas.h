#pragma once
// One texture holding every glyph drawn so far (Alpha8: the glyph's coverage), at
// the pixel sizes they were drawn at, so text stays sharp at any canvas scale. Glyphs are
// packed in shelves; a new glyph's rows are all the renderer uploads again, and when the
// atlas is full it starts over. Shared by the process: fonts never change.

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Texture.h"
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
    static constexpr int SIZE = 1024;

    const AtlasGlyph& Get(uint32_t codepoint, bool bold, int pixelSize);
    const Texture& GetTexture() const { return _texture; }
    uint64_t Version() const { return _texture.Version(); }
    void Clear();

private:
    GlyphAtlas();
    bool Pack(int width, int height, int& x, int& y);

    Texture _texture;
    std::map<std::tuple<uint32_t, bool, int>, AtlasGlyph> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace engine
