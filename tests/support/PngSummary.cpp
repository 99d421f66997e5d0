#include "PngSummary.h"

#include <cstdint>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace testing_support {

std::optional<PngSummary> SummarisePng(const std::string& path) {
    PngSummary summary;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &summary.width, &summary.height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    std::set<uint32_t> colours;
    for (int i = 0; i < summary.width * summary.height; ++i) {
        colours.insert(static_cast<uint32_t>(pixels[i * 4]) << 16 | pixels[i * 4 + 1] << 8 |
                       pixels[i * 4 + 2]);
    }
    stbi_image_free(pixels);
    summary.colours = colours.size();
    return summary;
}

}  // namespace testing_support
