#pragma once
// Rich-text markup: <color=red>…</color>, <color=#0080ff>…</color> (also #RGB-less forms
// with alpha, #RRGGBBAA), <b>…</b>, <i>…</i> (shown upright) and <size=N>…</size>.
// A tag that is not one of these, or is malformed, is shown as written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct StyledChar {
    uint32_t codepoint;
    Color color;
    bool bold;
    float size;
};

// The characters of `text` with their styles, starting from the given base style.
std::vector<StyledChar> ParseRichText(const std::string& text, bool rich, const Color& color, bool bold,
                                      float size);
// A colour by rich-text name ("red", "lightblue", ...) or hex ("#0080ff", "#0080ff80").
std::optional<Color> ParseRichTextColor(const std::string& value);
// The text without its markup.
std::string StripRichText(const std::string& text);

}  // namespace engine
