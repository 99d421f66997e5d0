#pragma once
// A picture for UI images, loaded by name from content/sprites/<Name>.png into a texture
// the renderer uploads when it is first drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Sprite final : public Object {
public:
    Sprite(std::string name, int width, int height, const std::vector<uint8_t>& rgba);  // rows from the top

    int Width() const { return _texture.Width(); }
    int Height() const { return _texture.Height(); }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const Texture& GetTexture() const { return _texture; }

    // Throws ContentError naming the file when it is missing or not a readable image.
    static std::unique_ptr<Sprite> LoadPng(const std::string& name, const std::string& path);

private:
    Texture _texture;
};

}  // namespace engine
