/*
 * Keeps the CPU pixels and the bookkeeping that tells a reader what changed since the version it
 * last saw. Row edits go into a small ring of records, while resizing, filling and sampler changes
 * move _wholeVersion up, which makes ChangedRowsSince refuse older versions. A GPU-only texture
 * holds no pixels but still counts versions.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1 stays 255.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, const Color& fill, TextureFormat format) : _format(format) {
    Resize(width, height, fill);
}

// The flag is set before the body runs, so Resize already knows to allocate nothing.
Texture::Texture(int width, int height, GpuOnly) : _keepsPixels(false) {
    Resize(width, height);
}

Texture::~Texture() = default;

void Texture::Resize(int width, int height, const Color& fill) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    if (!_keepsPixels) {
        ++_version;
        _wholeVersion = _version;
        return;
    }
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * BytesPerPixel(), 0);
    // Also bumps the version and marks the whole texture changed.
    Fill(fill);
}

std::vector<uint8_t>& Texture::EditRows(int top, int bottom) {
    ChangeRows(top, bottom);
    return _pixels;
}

void Texture::ChangeRows(int top, int bottom) {
    ++_version;
    // Version 20 goes to slot 20 % 16 = 4, replacing version 4. Clamping keeps the recorded range
    // inside the texture.
    _rowChanges[_version % ROW_CHANGES] = {_version, std::clamp(top, 0, _height),
                                           std::clamp(bottom, 0, _height)};
}

// Joins the row ranges of the versions after the given one: asked for 5 when the texture is at 7,
// it reads records 6 and 7. When nothing changed it returns true with an empty range, top at the
// height and bottom at 0.
bool Texture::ChangedRowsSince(uint64_t version, int& top, int& bottom) const {
    if (version < _wholeVersion || version > _version || _version - version > ROW_CHANGES) return false;
    top = _height;
    bottom = 0;
    for (uint64_t changed = version + 1; changed <= _version; ++changed) {
        const RowChange& change = _rowChanges[changed % ROW_CHANGES];
        // A version that was bumped without a row record leaves an older entry in its slot.
        if (change.version != changed) return false;
        top = std::min(top, change.top);
        bottom = std::max(bottom, change.bottom);
    }
    return true;
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || !_keepsPixels) return;
    const size_t bytes = static_cast<size_t>(BytesPerPixel());
    uint8_t* pixel =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * bytes];
    if (_format == TextureFormat::Alpha8) {
        pixel[0] = ToByte(color.a);
    } else {
        for (int c = 0; c < 4; ++c)
            pixel[c] = ToByte(color[c]);
    }
    // Each call uses up one version, so more than 16 single pixels since the last read count as a
    // whole change.
    ChangeRows(y, y + 1);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || !_keepsPixels) return Color(0.0f);
    const size_t bytes = static_cast<size_t>(BytesPerPixel());
    const uint8_t* pixel =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * bytes];
    if (_format == TextureFormat::Alpha8) return Color(1.0f, 1.0f, 1.0f, pixel[0] / 255.0f);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Texture::Fill(const Color& color) {
    if (_format == TextureFormat::Alpha8) {
        std::fill(_pixels.begin(), _pixels.end(), ToByte(color.a));
    } else {
        const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        for (size_t i = 0; i + 4 <= _pixels.size(); i += 4)
            std::memcpy(&_pixels[i], bytes, 4);
    }
    ++_version;
    _wholeVersion = _version;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    ++_version;
    // The pixels are untouched, but marking a whole change keeps row-only updates from hiding the
    // new filter.
    _wholeVersion = _version;
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    ++_version;
    _wholeVersion = _version;
}

}  // namespace engine
