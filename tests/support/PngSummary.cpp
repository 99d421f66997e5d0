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

testing::AssertionResult IsAPicture(const std::string& path, int width, int height, size_t minColours) {
    const std::optional<PngSummary> picture = SummarisePng(path);
    if (!picture) return testing::AssertionFailure() << "no PNG at " << path;
    if (picture->width != width || picture->height != height) {
        return testing::AssertionFailure() << path << " is " << picture->width << "x" << picture->height
                                           << ", not " << width << "x" << height;
    }
    if (picture->colours <= minColours) {
        return testing::AssertionFailure() << path << " shows only " << picture->colours << " colours";
    }
    return testing::AssertionSuccess();
}

}  // namespace testing_support
