#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::string name, int width, int height, const std::vector<uint8_t>& rgba)
    : _texture(std::make_unique<Texture>(width, height)) {
    SetName(std::move(name));
    _width = _texture->Width();
    _height = _texture->Height();
    std::vector<uint8_t>& pixels = _texture->EditPixels();
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels.size()), pixels.begin());
}

Sprite::Sprite(std::string name, std::string path, int width, int height)
    : _width(width), _height(height), _path(std::move(path)) {
    SetName(std::move(name));
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::string& name, const std::string& path) {
    int width = 0, height = 0, channels = 0;
    if (stbi_info(path.c_str(), &width, &height, &channels) == 0 || width <= 0 || height <= 0)
        throw ContentError(path + ": sprite '" + name + "' is not a readable image (" +
                           stbi_failure_reason() + ")");
    return std::unique_ptr<Sprite>(new Sprite(name, path, width, height));
}

const Texture& Sprite::GetTexture() const {
    if (_texture) return *_texture;
    _texture = std::make_unique<Texture>(_width, _height, Color(0.0f));
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(_path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr || width != _width || height != _height) {
        Log::Error(_path + ": sprite '" + Name() + "' cannot be decoded (" +
                   (data == nullptr ? stbi_failure_reason() : "its size changed") +
                   "); it shows as transparent");
    } else {
        std::copy_n(data, static_cast<size_t>(width) * height * 4, _texture->EditPixels().begin());
    }
    stbi_image_free(data);
    return *_texture;
}

}  // namespace engine
