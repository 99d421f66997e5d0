/*
 * Loads a PNG and counts its distinct colours and bright pixels, in whole or within a rectangle,
 * so that tests can tell a drawn picture from a blank one.
 */
#include "PngSummary.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace testing_support {

std::optional<PngSummary> SummarisePng(const std::string& path) {
    return SummarisePng(path, 0, 0, INT_MAX, INT_MAX);
}

std::optional<PngSummary> SummarisePng(const std::string& path, int x, int y, int width, int height) {
    PngSummary summary;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &summary.width, &summary.height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    std::set<uint32_t> colours;
    // Comparing before adding avoids overflow when width is INT_MAX. In a 540-wide image, x 500
    // with width 100 stops at 540, and x 100 with width 200 at 300. A negative x clips the
    // rectangle without shifting it: -10 with width 30 covers columns 0 to 19.
    const int right = std::min(summary.width, x > summary.width - width ? summary.width : x + width);
    const int bottom = std::min(summary.height, y > summary.height - height ? summary.height : y + height);
    for (int row = std::max(0, y); row < bottom; ++row) {
        for (int column = std::max(0, x); column < right; ++column) {
            // The load forces four channels, hence the fixed stride of 4 whatever the file holds.
            // Alpha is left out of the colour key.
            const unsigned char* p = pixels + (static_cast<size_t>(row) * summary.width + column) * 4;
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            // The strongest channel decides, so pure red at 200 counts as bright.
            summary.bright += std::max({p[0], p[1], p[2]}) >= 200 ? 1 : 0;
        }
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
    // The count must exceed minColours; equalling it fails.
    if (picture->colours <= minColours) {
        return testing::AssertionFailure() << path << " shows only " << picture->colours << " colours";
    }
    return testing::AssertionSuccess();
}

}  // namespace testing_support
