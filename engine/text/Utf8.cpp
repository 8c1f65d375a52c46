/*
 * Decodes UTF-8 strictly, one character at a time, and filters or shortens UTF-8 text without
 * splitting a character.
 */
#include "engine/text/Utf8.h"

#include <string>

namespace engine::utf8 {

// `i` must be below `text.size()`, because the first byte is read unchecked.
Decoded next(std::string_view text, std::size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = byte < 0x80           ? 1
                         : (byte >> 5) == 0x6  ? 2
                         : (byte >> 4) == 0xE  ? 3
                         : (byte >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) return {};
    // The shift keeps only the lead byte's payload bits: for E2 82 AC the mask is 0x0F, which
    // leaves 2, and the loop then adds 0x02 and 0x2C to reach U+20AC.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        auto following = static_cast<unsigned char>(text[i + k]);
        if ((following & 0xC0) != 0x80) return {};
        code = (code << 6) | (following & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
    return {code, length, true};
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = next(text, i);
        out.push_back(d.code);
        // The length is 1 even for a bad byte, so the loop always moves on.
        i += d.length;
    }
    return out;
}

std::string typeable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = next(text, i);
        // Testing `valid` rather than the code keeps a genuine U+FFFD while dropping bad bytes.
        if (d.valid && d.code >= 0x20 && d.code != 0x7F && xmlCanHold(d.code)) out += text.substr(i, d.length);
        i += d.length;
    }
    return out;
}

std::string_view truncated(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // Back over the continuation bytes of a character cut in two, then over its lead byte.
    std::size_t back = end;
    while (back > 0 && end - back < 3 && (static_cast<unsigned char>(text[back]) & 0xC0) == 0x80) --back;
    // Cutting "aé" (61 C3 A9) at 2 bytes finds A9 at the cut, steps back to C3 and returns "a".
    return text.substr(0, back);
}

}  // namespace engine::utf8
