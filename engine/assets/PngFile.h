#pragma once
// PNG files as content reads them. The size comes from the file's header alone, so a
// picture can be loaded cheaply and decoded only when first drawn. The decoder (stb_image)
// stays inside this module.

#include <cstdint>
#include <string>

namespace engine {

class PngFile {
public:
    // False, with the reason in `why`, when the file is missing or not a readable PNG.
    static bool ReadSize(const std::string& path, int& width, int& height, std::string& why);

    // Decodes into `rgba` (4 bytes a pixel, rows from the top), which holds width x height
    // pixels. False, with the reason in `why` and `rgba` untouched, when the file cannot be
    // decoded or is no longer that size.
    static bool DecodeInto(const std::string& path, int width, int height, uint8_t* rgba, std::string& why);
};

}  // namespace engine
