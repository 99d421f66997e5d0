#pragma once
// A picture for UI images, loaded by name from content/sprites/<Name>.png into a texture
// the renderer uploads when it is first drawn. Loading reads the file's header only (its
// size); the pixels are decoded the first time the texture is asked for, so runs that
// never draw a sprite never pay for its decoding.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Sprite final : public Object {
public:
    Sprite(std::string name, int width, int height, const std::vector<uint8_t>& rgba);  // rows from the top

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Decodes the file on first use; a file whose pixels cannot be read is logged and shows
    // as transparent.
    const Texture& GetTexture() const;

    // Throws ContentError naming the file when it is missing or not a readable image.
    static std::unique_ptr<Sprite> LoadPng(const std::string& name, const std::string& path);

private:
    Sprite(std::string name, std::string path, int width, int height);

    int _width = 1;
    int _height = 1;
    std::string _path;                          // the file still to decode, or empty
    mutable std::unique_ptr<Texture> _texture;  // null until first asked for
};

}  // namespace engine
