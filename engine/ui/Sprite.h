#pragma once
// A picture for UI images: RGBA pixels loaded by name from content/sprites/<Name>.png.
// The renderer uploads it to a texture the first time it is drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite final : public Object {
public:
    Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }  // rows from the top, RGBA

    // Throws ContentError naming the file when it is missing or not a readable image.
    static std::unique_ptr<Sprite> LoadPng(const std::string& name, const std::string& path);

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
