#pragma once
// Placing the characters of a text inside a rectangle: lines broken at explicit line
// breaks and, when wrapping, at spaces (a word wider than the line breaks between
// letters); lines aligned horizontally, the block aligned vertically. Lines that do not
// fit the height overflow it, as captions should rather show than vanish.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAlignment> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
        return names;
    }
};

struct TextSettings {
    float fontSize = 36.0f;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct PlacedGlyph {
    uint32_t codepoint;
    Vector2 pen;  // the baseline point the glyph is drawn from, in the rectangle's space
    float size;
    bool bold;
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs only (no spaces or line breaks)
    std::vector<float> lineWidths;
    Vector2 size{0.0f, 0.0f};  // the widest line and the height of all lines
};

// Lays out within `rect` (its width limits wrapping).
TextLayout LayoutText(const std::string& text, const TextSettings& settings, const Rect& rect);
// The size the text wants: unwrapped width; height when wrapped to `width` (or unwrapped
// when width is not positive).
Vector2 PreferredTextSize(const std::string& text, const TextSettings& settings, float width);

}  // namespace engine
