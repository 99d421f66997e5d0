#pragma once
// The UI's fonts: DejaVu Sans and DejaVu Sans Bold, read from the font folder (by default
// the system's DejaVu folder; SetFontFolder points elsewhere). Metrics are in pixels for
// a given font size (the em size). Fonts are loaded once per process and never change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;                // from the pen position to the bitmap's left edge, pixels
    int offsetY = 0;                // from the baseline to the bitmap's top edge, pixels (down is positive)
    std::vector<uint8_t> coverage;  // rows from the top
};

class Font {
public:
    ~Font();
    // Throws ContentError naming the file when the font cannot be found or read.
    static const Font& Get(bool bold);
    static void SetFontFolder(std::string folder);
    static const std::string& FontFolder();

    const std::string& Name() const { return _name; }
    float Ascent(float size) const;      // above the baseline, positive
    float Descent(float size) const;     // below the baseline, positive
    float LineHeight(float size) const;  // baseline to baseline
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t left, uint32_t right, float size) const;
    bool HasGlyph(uint32_t codepoint) const;
    GlyphBitmap Rasterize(uint32_t codepoint, float pixelSize) const;

private:
    struct Data;
    Font(std::string name, std::vector<uint8_t> bytes);
    float Scale(float size) const;

    std::string _name;
    std::unique_ptr<Data> _data;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
