/*
 * Converts the numeric options from text to typed values, each against its own range. Texts left
 * empty are skipped, which keeps the defaults in AppOptions, and the first refusal becomes the
 * returned message.
 */
#include "app/OptionNumbers.h"

#include <cmath>
#include <cstdint>

#include "engine/core/TextValues.h"

namespace app {

std::string ReadOptionNumbers(const OptionNumberTexts& texts, AppOptions& options) {
    std::string bad;
    // Keeps only the first complaint. A refused number is still returned and stored, so the caller
    // must not use the options when the message is not empty.
    const auto refuse = [&bad](const char* option, const std::string& text, const char* what) {
        if (bad.empty()) bad = std::string(option) + " " + engine::Excerpt(text, 40) + ": must be " + what;
    };
    const auto whole = [&](const char* option, const std::string& text, int64_t low, int64_t high,
                           const char* what) {
        int64_t number = 0;
        if (!engine::ParseWholeNumber(text, number) || number < low || number > high)
            refuse(option, text, what);
        return number;
    };
    const auto real = [&](const char* option, const std::string& text, double low, double high,
                          const char* what) {
        double number = 0.0;
        // isfinite is needed beside the range: NaN fails both comparisons, and infinity is not
        // above a HUGE_VAL limit.
        if (!engine::ParseRealNumber(text, number) || !std::isfinite(number) || number < low || number > high)
            refuse(option, text, what);
        return number;
    };
    // Zero is allowed and ends the run before its first frame.
    if (!texts.frames.empty())
        options.frames = whole("--frames", texts.frames, 0, INT64_MAX, "a whole number of frames, 0 or more");
    if (!texts.gameSeconds.empty())
        options.gameSeconds = real("--game-seconds", texts.gameSeconds, 0.0, HUGE_VAL, "a number, 0 or more");
    if (!texts.frameDt.empty())
        options.frameDt = real("--frame-dt", texts.frameDt, 1e-4, 1.0 / 3.0, "between 0.0001 and 0.333");
    // The range check makes the cast lossless: 4294967296 is refused rather than wrapping to 0.
    if (!texts.seed.empty())
        options.seed = static_cast<uint32_t>(
            whole("--seed", texts.seed, 0, UINT32_MAX, "a whole number from 0 to 4294967295"));
    if (!texts.quality.empty())
        options.quality =
            static_cast<int>(whole("--quality", texts.quality, 0, 3, "a quality level from 0 (lowest) to 3"));
    if (!texts.level.empty())
        options.level = whole("--level", texts.level, 1, INT64_MAX, "a level number from 1");
    // Zero is refused because the run passes 0 on as the limit when the option is absent.
    if (!texts.levels.empty()) options.levels = whole("--levels", texts.levels, 1, INT64_MAX, "1 or more");
    return bad;
}

}  // namespace app
