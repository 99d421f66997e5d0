#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, const Color& fill) {
    Resize(width, height, fill);
}

Texture::~Texture() = default;

void Texture::Resize(int width, int height, const Color& fill) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    Fill(fill);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* pixel =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    for (int c = 0; c < 4; ++c)
        pixel[c] = ToByte(color[c]);
    ++_version;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color(0.0f);
    const uint8_t* pixel =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Texture::Fill(const Color& color) {
    const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i + 4 <= _pixels.size(); i += 4)
        std::memcpy(&_pixels[i], bytes, 4);
    ++_version;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    ++_version;
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    ++_version;
}

}  // namespace engine
