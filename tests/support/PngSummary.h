#pragma once
// What a PNG the game wrote holds, in brief: its size and how many colours it shows, to
// tell a real picture from a cleared screen.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace testing_support {

struct PngSummary {
    int width = 0;
    int height = 0;
    size_t colours = 0;  // distinct RGB values
    size_t bright = 0;   // pixels with a channel at 200 or more (none over a dark backdrop)
};

std::optional<PngSummary> SummarisePng(const std::string& path);  // nullopt when it cannot be read
// The same for a rectangle of it, in pixels from the top-left (clipped to the picture).
std::optional<PngSummary> SummarisePng(const std::string& path, int x, int y, int width, int height);

// The PNG is width x height and shows more than minColours colours.
testing::AssertionResult IsAPicture(const std::string& path, int width, int height, size_t minColours);

}  // namespace testing_support
