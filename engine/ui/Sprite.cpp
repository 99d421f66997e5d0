/*
 * Holds an image either built from pixels in memory or backed by a PNG file. Loading a file reads
 * just its size, so an unreadable one throws at once, while the pixels are decoded the first time
 * the texture is asked for.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/assets/PngFile.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::string name, int width, int height, const std::vector<uint8_t>& rgba)
    : _texture(std::make_unique<Texture>(width, height)) {
    SetName(std::move(name));
    _width = _texture->Width();
    _height = _texture->Height();
    std::vector<uint8_t>& pixels = _texture->EditPixels();
    // Copies no more than both buffers hold: surplus input is ignored, and short input leaves the
    // remaining pixels as they were.
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels.size()), pixels.begin());
}

Sprite::Sprite(std::string name, std::string path, int width, int height)
    : _width(width), _height(height), _path(std::move(path)) {
    SetName(std::move(name));
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::string& name, const std::string& path) {
    int width = 0, height = 0;
    std::string why;
    if (!PngFile::ReadSize(path, width, height, why))
        throw ContentError(path + ": sprite '" + name + "' is not a readable image (" + why + ")");
    return std::unique_ptr<Sprite>(new Sprite(name, path, width, height));
}

const Texture& Sprite::GetTexture() const {
    if (_texture) return *_texture;
    // The texture is stored before decoding, so a failure is logged once and later calls return
    // the same texture without retrying.
    _texture = std::make_unique<Texture>(_width, _height, Color(0.0f));
    std::string why;
    if (!PngFile::DecodeInto(_path, _width, _height, _texture->EditPixels().data(), why))
        Log::Error(_path + ": sprite '" + Name() + "' cannot be decoded (" + why +
                   "); it shows as transparent");
    return *_texture;
}

}  // namespace engine
