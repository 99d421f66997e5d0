/*
 * Turns marked-up text into a flat list of code points, each carrying its colour, weight and size.
 * The parser walks the string once, keeps a running style, and has one stack per kind of tag for
 * going back when that tag closes. Colour values go through the colour parser, which can also be
 * called alone. Stripping runs the same parser and keeps just the code points, so both agree on
 * what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <map>

#include "engine/ui/Font.h"

namespace engine {

namespace {

Color Rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
}

// Each stack stores whole styles, but a closing tag restores just its own field. Tags may
// therefore cross: in <b><color=red>x</b>y</color>, y is still red but has lost the added bold.
struct Style {
    Color color;
    bool bold;
    float size;
};

}  // namespace

// One pair of matching quotes is removed first. Names match in lower case only, while hex digits
// may be of either case.
std::optional<Color> ParseRichTextColor(const std::string& value) {
    static const std::map<std::string, unsigned> names = {
        {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
        {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00}};
    std::string text = value;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (auto found = names.find(text); found != names.end()) return Rgb(found->second);
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // Conversion stops at the first character that is not a hex digit, so the end must be checked
    // too: #12G456 would otherwise pass as 0x12.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return Rgb(number);
    // With eight digits the lowest byte is alpha: #0080ff80 gives the colour 0x0080ff and alpha
    // 128/255, about 0.5.
    Color color = Rgb(number >> 8);
    color.a = (number & 0xFF) / 255.0f;
    return color;
}

std::vector<StyledChar> ParseRichText(const std::string& text, bool rich, const Color& color, bool bold,
                                      float size) {
    std::vector<StyledChar> out;
    // The bottom entry of each stack is the base style and is never popped. A closing tag with
    // nothing open fails the size check and is shown as written.
    std::vector<Style> colors{{color, bold, size}}, bolds{{color, bold, size}}, sizes{{color, bold, size}};
    Style style{color, bold, size};
    size_t i = 0;
    auto emit = [&](const std::string& piece) {
        for (uint32_t c : DecodeUtf8(piece))
            out.push_back({c, style.color, style.bold, style.size});
    };
    while (i < text.size()) {
        const size_t close = rich && text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            // Searching from i + 1 guarantees progress when text[i] is itself a '<' with no '>'
            // after it.
            const size_t next = rich ? text.find('<', i + 1) : std::string::npos;
            emit(text.substr(i, next == std::string::npos ? std::string::npos : next - i));
            if (next == std::string::npos) break;
            i = next;
            continue;
        }
        const std::string tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
            if (auto parsed = ParseRichTextColor(tag.substr(6))) {
                Color c = *parsed;
                // Alpha is scaled by the base alpha, not the enclosing tag's, so faded text stays
                // faded: base 0.5 with a tag alpha of 0.5 gives 0.25.
                c.a *= color.a;
                style.color = c;
                colors.push_back(style);
            } else {
                known = false;
            }
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
            style.color = colors.back().color;
        } else if (tag == "b") {
            style.bold = true;
            bolds.push_back(style);
        } else if (tag == "/b" && bolds.size() > 1) {
            bolds.pop_back();
            style.bold = bolds.back().bold;
        } else if (tag == "i" || tag == "/i") {
        } else if (tag.rfind("size=", 0) == 0) {
            float parsed = 0.0f;
            const std::string number = tag.substr(5);
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
            // The whole value must be a positive number. "20px" fails, and so does a quoted size,
            // since quotes are not removed here.
            if (error == std::errc() && end == number.data() + number.size() && parsed > 0.0f) {
                style.size = parsed;
                sizes.push_back(style);
            } else {
                known = false;
            }
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
            style.size = sizes.back().size;
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        } else {
            // Only the '<' is emitted and scanning resumes right after it, so a real tag further
            // on still works: in "a < b <b>c</b>" the first '<' is text and c is bold.
            emit("<");
            ++i;
        }
    }
    return out;
}

std::string StripRichText(const std::string& text) {
    std::string out;
    for (const StyledChar& c : ParseRichText(text, true, {1, 1, 1, 1}, false, 1.0f))
        out += EncodeUtf8(c.codepoint);
    return out;
}

}  // namespace engine
