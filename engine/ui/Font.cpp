/*
 * Loads TrueType fonts through stb_truetype, measures their characters and draws them as coverage
 * bitmaps. Get reads a file once per path and keeps the font until the program ends, so the
 * references it returns stay valid. Measures come from the file in font units and are multiplied
 * by Scale for the size asked. DecodeUtf8 turns text into the code points that the per-character
 * methods take.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <map>
#include <mutex>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/ContentError.h"

namespace engine {

// stbtt_fontinfo points into the font's bytes instead of copying them, so bytes must live as long
// as info and stay unchanged once the constructor has run.
struct Font::Data {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace {

constexpr std::streamoff MAX_FONT_BYTES = 64 << 20;  // a folder or a device is not a font

std::string& Folder() {
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

}  // namespace

Font::Font(std::string name, std::vector<uint8_t> bytes)
    : _name(std::move(name)), _data(std::make_unique<Data>()) {
    _data->bytes = std::move(bytes);
    const int offset = stbtt_GetFontOffsetForIndex(_data->bytes.data(), 0);
    // A negative offset means no font was recognised, and it must be caught before stbtt_InitFont
    // uses it.
    if (offset < 0 || !stbtt_InitFont(&_data->info, _data->bytes.data(), offset))
        throw ContentError(_name + ": not a TrueType font");
    stbtt_GetFontVMetrics(&_data->info, &_data->ascent, &_data->descent, &_data->lineGap);
}

Font::~Font() = default;

void Font::SetFontFolder(std::string folder) {
    // Affects later Get calls only; fonts already loaded stay cached under their old path.
    Folder() = std::move(folder);
}

const std::string& Font::FontFolder() {
    return Folder();
}

const Font& Font::Get(bool bold) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    const std::string path = Folder() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    // Held through the load as well as the lookup, so two threads asking for the same font read it
    // once.
    std::lock_guard lock(mutex);
    auto found = fonts.find(path);
    if (found != fonts.end()) return *found->second;
    // Opened at the end, so that tellg gives the file size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        throw ContentError(path +
                           ": font not found (install the fonts-dejavu-core package, or point the "
                           "font folder at a folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf)");
    }
    // In one read: byte by byte through a stream iterator, a 700 KB font took milliseconds.
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, which must be stopped before the cast to an unsigned size.
    if (size <= 0 || size > MAX_FONT_BYTES) throw ContentError(path + ": not a TrueType font");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw ContentError(path + ": cannot read the font");
    auto font = std::unique_ptr<Font>(new Font(path, std::move(bytes)));
    // The map holds pointers, so adding fonts never moves one already handed out. A failed load
    // throws before this line, and the next call tries again.
    return *fonts.emplace(path, std::move(font)).first->second;
}

float Font::Scale(float size) const {
    // Size is the height of the em square: with 2048 units per em, size 32 makes one unit 1/64
    // pixel.
    return stbtt_ScaleForMappingEmToPixels(&_data->info, size);
}

float Font::Ascent(float size) const {
    return _data->ascent * Scale(size);
}

float Font::Descent(float size) const {
    // Font files store the descent as a negative number below the baseline; at 1/64 pixel per
    // unit, -480 becomes 7.5.
    return -_data->descent * Scale(size);
}

float Font::LineHeight(float size) const {
    return (_data->ascent - _data->descent + _data->lineGap) * Scale(size);
}

float Font::Advance(uint32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_data->info, static_cast<int>(codepoint), &advance, &bearing);
    return advance * Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
    return stbtt_GetCodepointKernAdvance(&_data->info, static_cast<int>(left), static_cast<int>(right)) *
           Scale(size);
}

bool Font::HasGlyph(uint32_t codepoint) const {
    // Glyph 0 is the missing-glyph shape, so it means the font lacks the character.
    return stbtt_FindGlyphIndex(&_data->info, static_cast<int>(codepoint)) != 0;
}

GlyphBitmap Font::Rasterize(uint32_t codepoint, float pixelSize) const {
    GlyphBitmap glyph;
    const float scale = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is measured from the pen position on the baseline with y pointing down, so y0 is
    // negative for glyphs that rise above it.
    stbtt_GetCodepointBitmapBox(&_data->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.offsetX = x0;
    glyph.offsetY = y0;
    // A space has an empty box and returns here with no coverage.
    if (glyph.width <= 0 || glyph.height <= 0) return glyph;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    stbtt_MakeCodepointBitmap(&_data->info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                              scale, scale, static_cast<int>(codepoint));
    return glyph;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        // A bad or cut-off lead byte costs one replacement character and one byte: E2 41 gives
        // U+FFFD, then A.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Drops the length bits of the lead byte: for C3 A9, C3 & 1F is 3, and the loop makes (3
        // << 6) | 29 = E9.
        uint32_t codepoint = length == 1 ? byte : byte & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codepoint : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so a good character right behind
        // it is still read.
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace engine
