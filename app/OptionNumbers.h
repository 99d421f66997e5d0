#pragma once
// The command line's numbers, read from their text: decimal only, each within its option's
// range. Left to the option parser, "010" would be octal and a number past its type's range
// would be clamped to the largest one (a clamped --frames makes a headless run endless).

#include <string>

#include "app/AppOptions.h"

namespace app {

// Each as given on the command line; empty when not given.
struct OptionNumberTexts {
    std::string frames, gameSeconds, frameDt, seed, quality, level, levels;
};

// Sets the options given; returns the first bad one's message, naming the option and the
// value ("--frames 1e3: must be ..."), or "" when all are good.
std::string ReadOptionNumbers(const OptionNumberTexts& texts, AppOptions& options);

}  // namespace app
