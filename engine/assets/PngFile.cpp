// The engine's one copy of stb_image's code; nothing outside this file sees it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "engine/assets/PngFile.h"

#include <stb_image.h>

#include <algorithm>
#include <cstddef>

namespace engine {

bool PngFile::ReadSize(const std::string& path, int& width, int& height, std::string& why) {
    int channels = 0;
    // Only the header is read here, so a true result doesn't promise that the pixels will decode.
    if (stbi_info(path.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0) return true;
    why = stbi_failure_reason();
    return false;
}

bool PngFile::DecodeInto(const std::string& path, int width, int height, uint8_t* rgba, std::string& why) {
    int decodedWidth = 0, decodedHeight = 0, channels = 0;
    // The final 4 makes stb_image expand any picture to RGBA, whatever channel count the file has.
    stbi_uc* data = stbi_load(path.c_str(), &decodedWidth, &decodedHeight, &channels, 4);
    // The caller's buffer was sized for width x height, so a larger picture would be copied past
    // its end.
    const bool decoded = data != nullptr && decodedWidth == width && decodedHeight == height;
    if (decoded) {
        std::copy_n(data, static_cast<size_t>(width) * height * 4, rgba);
    } else {
        why = data == nullptr ? stbi_failure_reason() : "its size changed";
    }
    stbi_image_free(data);
    return decoded;
}

}  // namespace engine
