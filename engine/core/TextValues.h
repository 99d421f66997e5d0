#pragma once
// Reading numbers out of text that comes from outside (a command line, a script line), and
// quoting such text in a one-line message. Numbers are decimal only and must fit their
// type: a value past the range is refused, never clamped or wrapped.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// At most `chars` bytes of `text`, printable: quotes, backslashes, control and non-ASCII
// bytes as \xNN, with "..." when cut.
std::string Excerpt(std::string_view text, size_t chars = 60);

// The whole of `text` as a decimal whole number ('-' first for a signed type); false when
// malformed or outside the type's range.
template <typename T>
bool ParseWholeNumber(std::string_view text, T& value) {
    static_assert(std::is_integral_v<T>);
    T read{};
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || at != text.data() + text.size()) return false;
    value = read;
    return true;
}

// The whole of `text` as a decimal number ("1.5", "-2", "3e2"); false when malformed or
// beyond a double's range (1e400). "inf" and "nan" are read as such: callers that need a
// finite value check for it.
bool ParseRealNumber(std::string_view text, double& value);

// "540x1170": two whole numbers around an 'x' (or 'X'); false when malformed or overflowing.
bool ParseSizeText(std::string_view text, int& width, int& height);

}  // namespace engine
