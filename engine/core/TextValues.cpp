/*
 * Turns outside text into numbers or a printable excerpt; the parsers write their outputs only
 * once the whole text is accepted, so a failed call leaves them unchanged.
 */
#include "engine/core/TextValues.h"

namespace engine {

std::string Excerpt(std::string_view text, size_t chars) {
    static const char HEX[] = "0123456789abcdef";
    std::string excerpt;
    for (size_t i = 0; i < text.size() && i < chars; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            excerpt += static_cast<char>(byte);
        } else {
            // One input byte becomes four characters: a newline, byte 10, gives \x0a. The limit
            // counts input bytes, so the result can be longer than it.
            excerpt += {'\\', 'x', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    if (text.size() > chars) excerpt += "...";
    return excerpt;
}

bool ParseRealNumber(std::string_view text, double& value) {
    double read = 0.0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || at != text.data() + text.size()) return false;
    value = read;
    return true;
}

bool ParseSizeText(std::string_view text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // A second x falls into the height part and fails there: "1x2x3" leaves "2x3".
    if (!ParseWholeNumber(text.substr(0, x), w) || !ParseWholeNumber(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace engine
