#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/core/ContentError.h"

namespace engine {

Sprite::Sprite(std::string name, int width, int height, const std::vector<uint8_t>& rgba)
    : _texture(width, height) {
    SetName(std::move(name));
    std::vector<uint8_t>& pixels = _texture.EditPixels();
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels.size()), pixels.begin());
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::string& name, const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr)
        throw ContentError(path + ": sprite '" + name + "' is not a readable image (" +
                           stbi_failure_reason() + ")");
    const std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return std::make_unique<Sprite>(name, width, height, pixels);
}

}  // namespace engine
