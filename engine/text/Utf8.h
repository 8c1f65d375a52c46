#pragma once
// UTF-8 to code points. A byte that starts no valid sequence becomes U+FFFD and decoding goes on.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at byte `at` and its length; a byte that starts no valid sequence gives
// `valid` false and a length of 1.
struct Decoded {
    char32_t code = kReplacement;
    std::size_t length = 1;
    bool valid = false;
};
Decoded next(std::string_view text, std::size_t at);

std::u32string decode(std::string_view text);

// Whether an XML 1.0 document can hold the character at all (tab, line feed and carriage return included).
constexpr bool xmlCanHold(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// What one line of typed text keeps: the valid characters that a saved document can hold, with no control
// character (below U+0020, and U+007F). Everything else is left out.
std::string typeable(std::string_view text);

// The longest start of the text within `bytes` that does not end inside a character.
std::string_view truncated(std::string_view text, std::size_t bytes);

}  // namespace engine::utf8
