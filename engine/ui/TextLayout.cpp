/*
 * Turns text into glyph positions: rich text becomes a flat list of styled characters, BreakLines
 * cuts it into index ranges with their measures, and LayoutText stacks those lines downward from a
 * top edge chosen by the alignment. The advances measured for breaking are reused for placing, so
 * the pen moves by the same steps in both. PreferredTextSize runs the same layout and keeps just
 * the size.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

struct Line {
    size_t begin = 0, end = 0;  // characters [begin, end), trailing spaces excluded from width
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

// Kerning is added only between neighbours of one face and size, since the lookup takes a single
// font and size for the pair.
float CharAdvance(const StyledChar& c, const StyledChar* next) {
    const Font& font = Font::Get(c.bold);
    float advance = font.Advance(c.codepoint, c.size);
    if (next != nullptr && next->bold == c.bold && next->size == c.size)
        advance += font.Kerning(c.codepoint, next->codepoint, c.size);
    return advance;
}

std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const TextSettings& s, float maxWidth,
                             std::vector<float>& advances) {
    advances.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i)
        advances[i] = CharAdvance(chars[i], i + 1 < chars.size() ? &chars[i + 1] : nullptr);
    std::vector<Line> lines;
    const bool wrap = s.wrap && maxWidth > 0.0f;
    size_t start = 0;
    // The bound is inclusive so that empty text, or text ending in a line break, still yields a
    // last empty line. A next of size + 1 therefore marks the end, not size itself.
    while (start <= chars.size()) {
        size_t i = start;
        float width = 0.0f;
        size_t lastSpace = SIZE_MAX;
        size_t end = chars.size();
        size_t next = chars.size() + 1;
        for (; i < chars.size(); ++i) {
            const uint32_t c = chars[i].codepoint;
            if (c == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (IsSpace(c)) lastSpace = i;
            // With advances of 10 and a width of 45, "ab cde" overflows at d (50), so the line
            // ends at the space and the next starts at c. The i > start test keeps at least one
            // character on a line; without it a character wider than the line would stop start
            // from advancing and the loop would not end.
            if (wrap && !IsSpace(c) && width + advances[i] > maxWidth + 0.01f && i > start) {
                if (lastSpace != SIZE_MAX && lastSpace > start) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    end = i;
                    next = i;
                }
                break;
            }
            width += advances[i];
        }
        Line line;
        line.begin = start;
        line.end = end;
        size_t visibleEnd = end;
        while (visibleEnd > start && IsSpace(chars[visibleEnd - 1].codepoint))
            --visibleEnd;
        float size = s.fontSize;
        bool boldLine = s.bold;
        // The largest character sets the height, even when it is below the base font size; an
        // empty line keeps the base size.
        if (start < end) size = 0.0f;
        for (size_t k = start; k < end; ++k) {
            if (k < visibleEnd) line.width += advances[k];
            if (chars[k].size > size) {
                size = chars[k].size;
                boldLine = chars[k].bold;
            }
        }
        const Font& font = Font::Get(boldLine);
        line.height = font.LineHeight(size) * s.lineSpacing;
        line.ascent = font.Ascent(size);
        lines.push_back(line);
        if (next > chars.size()) break;
        start = next;
    }
    return lines;
}

}  // namespace

TextLayout LayoutText(const std::string& text, const TextSettings& s, const Rect& rect) {
    TextLayout layout;
    const std::vector<StyledChar> chars = ParseRichText(text, s.richText, s.color, s.bold, s.fontSize);
    std::vector<float> advances;
    const std::vector<Line> lines = BreakLines(chars, s, rect.width, advances);
    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lineWidths.push_back(line.width);
    }
    layout.size.y = total;
    // Relies on the enum listing its values row by row: LowerCenter is 7, so column 1 and row 2.
    const int alignment = static_cast<int>(s.alignment);
    const int column = alignment % 3;  // left, centre, right
    const int row = alignment / 3;     // upper, middle, lower
    float top = rect.YMax();
    if (row == 1) top = rect.Center().y + total * 0.5f;
    if (row == 2) top = rect.YMin() + total;
    for (const Line& line : lines) {
        float x = rect.XMin();
        if (column == 1) x = rect.Center().x - line.width * 0.5f;
        if (column == 2) x = rect.XMax() - line.width;
        // Spacing beyond the font's own height is split evenly above and below: a 40-unit line at
        // spacing 1.5 is 60 high, so its text starts 10 lower.
        const float baseline = top - line.ascent - (line.height - line.height / s.lineSpacing) * 0.5f;
        for (size_t k = line.begin; k < line.end; ++k) {
            const StyledChar& c = chars[k];
            if (!IsSpace(c.codepoint))
                layout.glyphs.push_back({c.codepoint, {x, baseline}, c.size, c.bold, c.color});
            x += advances[k];
        }
        top -= line.height;
    }
    return layout;
}

// The width is measured unwrapped even when wrapping is on, so it is the room the text needs to
// avoid wrapping.
Vector2 PreferredTextSize(const std::string& text, const TextSettings& settings, float width) {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    const float preferredWidth = LayoutText(text, unwrapped, {}).size.x;
    if (!settings.wrap || width <= 0.0f) return {preferredWidth, LayoutText(text, unwrapped, {}).size.y};
    return {preferredWidth, LayoutText(text, settings, {0.0f, 0.0f, width, 0.0f}).size.y};
}

}  // namespace engine
