#pragma once
// Colours as the drawings name them: "#rrggbb" or "#rrggbbaa" text, straight alpha, and the game's palette.
#include <string_view>

namespace bake {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Reads "#rgb"-style text with two hex digits a channel; alpha is optional. Bad text gives magenta, so a
    // typo shows in the picture instead of passing as black.
    static Color hex(std::string_view text);

    // Towards white for t > 0, towards black for t < 0; alpha is kept.
    Color shade(double t) const;
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The palette: warm ink outlines on cream and paper, wood, and six accents.
namespace palette {
inline constexpr const char* ink = "#663300";
inline constexpr const char* cream = "#fff6e8";
inline constexpr const char* paper = "#ffe9c4";
inline constexpr const char* wood = "#a8642e";
inline constexpr const char* orange = "#ff9f43";
inline constexpr const char* teal = "#35b8b0";
inline constexpr const char* pink = "#ff7fa0";
inline constexpr const char* green = "#7cc95a";
inline constexpr const char* gold = "#ffcf3f";
inline constexpr const char* plum = "#9b7fe0";
}  // namespace palette

// Outline weights in points.
namespace weight {
inline constexpr double object = 3.5;  // the outline of a thing
inline constexpr double detail = 2.5;  // inner lines and small things
inline constexpr double fine = 1.5;
}  // namespace weight

}  // namespace bake
