#pragma once
// UTF-8 encoding of one code point, for every reader of text: content files' \u escapes,
// typed text, rich text.

#include <cstdint>
#include <string>

namespace engine {

std::string EncodeUtf8(uint32_t codepoint);  // 1 to 4 bytes

}  // namespace engine
