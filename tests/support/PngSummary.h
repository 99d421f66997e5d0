#pragma once
// What a PNG the game wrote holds, in brief: its size and how many colours it shows, to
// tell a real picture from a cleared screen.

#include <cstddef>
#include <optional>
#include <string>

namespace testing_support {

struct PngSummary {
    int width = 0;
    int height = 0;
    size_t colours = 0;  // distinct RGB values
};

std::optional<PngSummary> SummarisePng(const std::string& path);  // nullopt when it cannot be read

}  // namespace testing_support
