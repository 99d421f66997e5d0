#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include "engine/core/ContentError.h"

namespace engine {

Sprite::Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {
    SetName(std::move(name));
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::string& name, const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr)
        throw ContentError(path + ": sprite '" + name + "' is not a readable image (" +
                           stbi_failure_reason() + ")");
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return std::make_unique<Sprite>(name, width, height, std::move(pixels));
}

}  // namespace engine
