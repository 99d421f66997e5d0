/*
 * Turns a string and its style into glyph quads. The layout and both preferred sizes hand the same
 * TextSettings snapshot to the TextLayout functions, so measuring and drawing break lines alike at
 * equal widths. Nothing is cached here: a call lays the text out afresh from the current fields
 * and rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.fontSize = _fontSize;
    settings.bold = _bold;
    settings.richText = _richText;
    settings.wrap = _wrap;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _alignment;
    settings.color = DrawColor();
    return settings;
}

TextLayout Text::Layout() const {
    return LayoutText(_text, Settings(), GetRectTransform().GetRect());
}

float Text::PreferredWidth() const {
    return PreferredTextSize(_text, Settings(), 0.0f).x;
}

float Text::PreferredHeight() const {
    return PreferredTextSize(_text, Settings(), GetRectTransform().RectWidth()).y;
}

void Text::PopulateMesh(UiMesh& mesh) const {
    // Glyphs are rasterised at the pixel size they cover on screen, so a caption on a
    // canvas scaled by 0.5 is drawn from half-size bitmaps, not shrunk ones.
    const Canvas* canvas = GetCanvas();
    const float scale = canvas != nullptr ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    for (const PlacedGlyph& g : Layout().glyphs) {
        const int pixels = std::clamp(static_cast<int>(std::lround(g.size * scale)), 4, 256);
        const AtlasGlyph& glyph = atlas.Get(g.codepoint, g.bold, pixels);
        if (glyph.empty) continue;
        // Converts bitmap pixels back to rectangle units: size 36 drawn from 18 pixels gives 2
        // units a pixel. A size cut by the clamp still covers its full area.
        const float unit = g.size / static_cast<float>(pixels);
        const float left = g.pen.x + glyph.offset.x * unit;
        const float top = g.pen.y - glyph.offset.y * unit;
        const Rect quad{left, top - glyph.size.y * unit, glyph.size.x * unit, glyph.size.y * unit};
        // Atlas rectangles are measured from the top, mesh uvs from the bottom: y 0.1 to 0.3
        // becomes 0.7 to 0.9.
        const Rect uv{glyph.uv.x, 1.0f - glyph.uv.YMax(), glyph.uv.width, glyph.uv.height};
        mesh.AddQuad(quad, uv, g.color);
    }
}

}  // namespace engine
