#pragma once
// Lays TrueType text out in lines and draws it into a picture: wrapped to a box, aligned in it, and made
// smaller until it fits rather than cut, with an optional stroke and shadow. Plain functions, no GL.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float size = 12;  // points
    // Zero width: one line for each line of the text, as wide as it is. Zero height: as tall as its lines.
    Size box;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Color fill = Color::white();
    bool stroke = false;
    Color strokeColor = Color::black();
    float strokeWidth = 0;  // points
    bool shadow = false;
    Vec2 shadowOffset;  // points, y up
    float shadowOpacity = 0;
    float shadowBlur = 0;  // points
};

struct TextLayout {
    std::vector<std::u32string> lines;
    std::vector<float> widths;           // pixels
    float fittedSize = 0;                // points, after shrinking
    Size size;                           // the content size, in points
    float lineHeight = 0, ascender = 0;  // pixels
    bool hasFace = false;
};

// The lines of the text at `density` pixels a point.
TextLayout layoutText(const TextStyle& style, const std::string& utf8, float density);

struct RenderedText {
    Image image;       // premultiplied, at the layout's density
    float margin = 0;  // points that the picture reaches past the content box on every side (stroke, shadow)
};
RenderedText renderText(const TextStyle& style, const TextLayout& layout, float density);

}  // namespace engine
