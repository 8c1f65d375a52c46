#pragma once
// The drawing kit: outlines and fills in the picture-book style, on a Cairo context in points.
//
//     path(c, "M 0 0 L 40 0 L 20 30 Z", ramp(0, 30, {palette::gold, palette::orange}), palette::ink);
//     { At here(c, 50, 20, 1.5); oval(c, 0, 0, 10, 10, palette::cream, palette::ink); }
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "Color.h"

namespace bake {

// What fills or strokes a shape: nothing, a colour or a gradient.
class Source {
public:
    Source() = default;
    Source(std::nullptr_t) {}
    Source(const char* hex) : Source(Color::hex(hex)) {}
    Source(Color color);
    explicit Source(cairo_pattern_t* pattern);  // takes the reference

    explicit operator bool() const { return pattern_ != nullptr; }
    void use(cairo_t* c) const;

private:
    std::shared_ptr<cairo_pattern_t> pattern_;
};

// A vertical gradient from y0 to y1 through evenly spaced colours.
Source ramp(double y0, double y1, std::initializer_list<Color> colors);
Source ramp(double y0, double y1, std::initializer_list<const char*> colors);
// The same along any line, and outwards from a centre.
Source ramp(double x0, double y0, double x1, double y1, std::initializer_list<Color> colors);
Source glow(double x, double y, double radius, std::initializer_list<Color> colors);

Color shade(const char* hex, double t);

// Moves, turns (degrees) and scales the drawing until the end of the scope; sy 0 means |sx|, so a negative
// sx mirrors.
class At {
public:
    explicit At(cairo_t* c, double x = 0, double y = 0, double sx = 1, double sy = 0, double turn = 0);
    ~At();
    At(const At&) = delete;
    At& operator=(const At&) = delete;

private:
    cairo_t* c_;
};

// Fills, then strokes the current path with round caps and joins, then clears it.
void paint(cairo_t* c, const Source& fill, const Source& line = {}, double width = 2.2);

// Adds path text to the current path: "M x y", "L x y", "C x1 y1 x2 y2 x y", "Z", separated by spaces.
void trace(cairo_t* c, std::string_view d);
void path(cairo_t* c, std::string_view d, const Source& fill, const Source& line = {}, double width = 2.2);
void oval(cairo_t* c, double x, double y, double rx, double ry, const Source& fill, const Source& line = {},
          double width = 2.2);
// A rounded rectangle; radius is clamped to half the shorter side.
void box(cairo_t* c, double x, double y, double w, double h, double radius, const Source& fill, const Source& line = {},
         double width = 2.2);
// A regular star of `points` points, the first one up.
void star(cairo_t* c, double x, double y, double outer, double inner, int points, const Source& fill,
          const Source& line = {}, double width = 2.2);

enum class Font { Black, Heavy, Bold, Regular };

struct TextStyle {
    double size = 24;
    Source fill = palette::cream;
    Source line = {};      // outline, drawn under the fill
    double lineWidth = 0;  // 0: a fifth of the size
    double align = 0;      // 0 left, 0.5 centred, 1 right of x
    Font font = Font::Black;
    double shadow = 0;  // the blur of a soft ink shadow under the text, in points; 0: none
};

// Text with its baseline at y.
void text(cairo_t* c, std::string_view s, double x, double y, const TextStyle& style);
// The advance width of the text at that size.
double textWidth(cairo_t* c, std::string_view s, double size, Font font = Font::Black);
// The same without a context, for working out a picture's size before it is drawn.
double measuredWidth(std::string_view s, double size, Font font = Font::Black);
// Selects the face on the context (hinting off, so sizes scale exactly).
void useFont(cairo_t* c, Font font, double size);

// A soft shadow of whatever `shape` draws, blurred by `blur` points and moved by (dx, dy), in one colour.
void shadow(cairo_t* c, double blur, double dx, double dy, Color color, const std::function<void()>& shape);
// The soft oval shadow under a thing that stands at (x, y).
void groundShadow(cairo_t* c, double x, double y, double rx, double ry, double alpha = 0.19);

}  // namespace bake
