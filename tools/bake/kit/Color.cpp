/*
 * Turns hex text into channel values between 0 and 1 and mixes a colour with white or black.
 */
#include "Color.h"

namespace bake {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::hex(std::string_view text) {
    const Color wrong{1, 0, 1, 1};
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return wrong;
    // Alpha starts at 1, so text without the last two digits gives an opaque colour.
    double channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return wrong;
        channels[k] = (high * 16 + low) / 255.0;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color Color::shade(double t) const {
    // A channel of 0.2 becomes 0.6 at t 0.5 and 0.1 at t -0.5.
    auto towards = [t](double x) { return t > 0 ? x + (1 - x) * t : x * (1 + t); };
    return {towards(r), towards(g), towards(b), a};
}

}  // namespace bake
