/*
 * Draws vector shapes, text and blurred shadows on a Cairo context. The shape functions build a
 * path and hand it to paint, which fills it, strokes it and leaves the context without a path, so
 * one shape does not run into the next. Colours and gradients reach paint as a Source, which
 * shares ownership of a Cairo pattern. Text takes the same way once its glyphs are a path, with
 * faces from a cache that threads share behind a lock. A shadow sends a callback's drawing into an
 * alpha mask, blurs the mask and paints one colour through it.
 */
#include "Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Inputs.h"

namespace bake {

Source::Source(Color color) : Source(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a)) {}

Source::Source(cairo_pattern_t* pattern) : pattern_(pattern, cairo_pattern_destroy) {}

void Source::use(cairo_t* c) const {
    cairo_set_source(c, pattern_.get());
}

namespace {

// Hands the pattern's reference to the returned Source. Offsets run evenly from 0 to 1: three
// colours land at 0, 0.5 and 1. A single colour goes to 0, which avoids dividing by zero.
Source stops(cairo_pattern_t* pattern, std::initializer_list<Color> colors) {
    const size_t count = colors.size();
    size_t i = 0;
    for (const Color& color : colors) {
        double at = count > 1 ? double(i++) / double(count - 1) : 0.0;
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }
    return Source(pattern);
}

}  // namespace

Source ramp(double y0, double y1, std::initializer_list<Color> colors) {
    return ramp(0, y0, 0, y1, colors);
}

Source ramp(double y0, double y1, std::initializer_list<const char*> colors) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    const size_t count = colors.size();
    size_t i = 0;
    for (const char* hex : colors) {
        Color color = Color::hex(hex);
        double at = count > 1 ? double(i++) / double(count - 1) : 0.0;
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }
    return Source(pattern);
}

Source ramp(double x0, double y0, double x1, double y1, std::initializer_list<Color> colors) {
    return stops(cairo_pattern_create_linear(x0, y0, x1, y1), colors);
}

Source glow(double x, double y, double radius, std::initializer_list<Color> colors) {
    return stops(cairo_pattern_create_radial(x, y, 0, x, y, radius), colors);
}

Color shade(const char* hex, double t) {
    return Color::hex(hex).shade(t);
}

// Cairo applies the latest transform first: a point is scaled, then turned, then moved. So x and y
// are in the caller's units, and the turn is about that spot.
At::At(cairo_t* c, double x, double y, double sx, double sy, double turn) : c_(c) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, turn * M_PI / 180.0);
    cairo_scale(c, sx, sy != 0 ? sy : std::abs(sx));
}

At::~At() {
    cairo_restore(c_);
}

// The preserve calls keep the path, so the stroke follows the outline that was just filled and
// covers its edge. An empty Source skips its step, but the path is cleared even when both are
// empty.
void paint(cairo_t* c, const Source& fill, const Source& line, double width) {
    if (fill) {
        fill.use(c);
        cairo_fill_preserve(c);
    }
    if (line) {
        line.use(c);
        cairo_set_line_width(c, width);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    }
    cairo_new_path(c);
}

void trace(cairo_t* c, std::string_view d) {
    std::vector<double> numbers;
    // Cuts the next word off the front of d, this function's own view of the text. It gives an
    // empty view once only separators are left, which ends the loop below.
    auto word = [&d]() {
        size_t start = d.find_first_not_of(" \t\n,");
        if (start == std::string_view::npos) return std::string_view{};
        size_t end = d.find_first_of(" \t\n,", start);
        std::string_view w = d.substr(start, end == std::string_view::npos ? d.size() - start : end - start);
        d.remove_prefix(end == std::string_view::npos ? d.size() : end);
        return w;
    };
    auto number = [&]() {
        std::string_view w = word();
        double value = 0;
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word has to be a number: "12px" throws because parsing stops after 12, and so
        // does the empty word of a text that ends too early.
        if (error != std::errc() || end != w.data() + w.size())
            throw std::runtime_error("path text: a number was expected, not '" + std::string(w) + "'");
        return value;
    };
    for (std::string_view verb = word(); !verb.empty(); verb = word()) {
        if (verb == "M") {
            // Separate declarators run left to right. Written as arguments of one call, the
            // number() calls could run in another order and swap the coordinates.
            double x = number(), y = number();
            cairo_move_to(c, x, y);
        } else if (verb == "L") {
            double x = number(), y = number();
            cairo_line_to(c, x, y);
        } else if (verb == "C") {
            double x1 = number(), y1 = number(), x2 = number(), y2 = number(), x = number(), y = number();
            cairo_curve_to(c, x1, y1, x2, y2, x, y);
        } else if (verb == "Z") {
            cairo_close_path(c);
        } else {
            throw std::runtime_error("path text: unknown verb '" + std::string(verb) + "'");
        }
    }
}

void path(cairo_t* c, std::string_view d, const Source& fill, const Source& line, double width) {
    trace(c, d);
    paint(c, fill, line, width);
}

void oval(cairo_t* c, double x, double y, double rx, double ry, const Source& fill, const Source& line, double width) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, while the pen returns to the caller's scale.
    // Stroked before it, an oval with rx 20 and ry 5 would get a line four times as thick at its
    // sides as at its top.
    cairo_restore(c);
    paint(c, fill, line, width);
}

void box(cairo_t* c, double x, double y, double w, double h, double radius, const Source& fill, const Source& line,
         double width) {
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // Without a fresh sub-path the first arc would be joined by a line to any current point left
    // on the context. Cairo adds the straight sides between the arcs by itself.
    cairo_new_sub_path(c);
    cairo_arc(c, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(c, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(c, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(c);
    paint(c, fill, line, width);
}

void star(cairo_t* c, double x, double y, double outer, double inner, int points, const Source& fill,
          const Source& line, double width) {
    // Corners alternate between the outer and inner radius: five points give ten corners, 36
    // degrees apart. Sine for x and minus cosine for y put corner 0 straight above the centre, as
    // y grows downwards.
    for (int i = 0; i < 2 * points; ++i) {
        double r = i % 2 ? inner : outer, a = i * M_PI / points;
        double px = x + r * std::sin(a), py = y - r * std::cos(a);
        i ? cairo_line_to(c, px, py) : cairo_move_to(c, px, py);
    }
    cairo_close_path(c);
    paint(c, fill, line, width);
}

namespace {

const char* fontFile(Font font) {
    switch (font) {
    case Font::Black: return inputs::latoBlack;
    case Font::Heavy: return inputs::latoHeavy;
    case Font::Bold: return inputs::latoBold;
    case Font::Regular: return inputs::latoRegular;
    }
    return "";
}

// Faces are loaded once and live to the end of the program.
cairo_font_face_t* face(Font font) {
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static cairo_font_face_t* faces[4] = {};
    std::lock_guard lock(mutex);
    // The enum's value is the slot, so the array needs one for each Font. A slot is filled only
    // after its font has loaded, so a later call tries a failed one again.
    int index = static_cast<int>(font);
    if (!faces[index]) {
        if (!library && FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
        FT_Face ft = nullptr;
        if (FT_New_Face(library, fontFile(font), 0, &ft))
            throw std::runtime_error(std::string("missing font ") + fontFile(font));
        faces[index] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
    return faces[index];
}

}  // namespace

void useFont(cairo_t* c, Font font, double size) {
    cairo_set_font_face(c, face(font));
    cairo_set_font_size(c, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(c, options);
    cairo_font_options_destroy(options);
}

double textWidth(cairo_t* c, std::string_view s, double size, Font font) {
    cairo_save(c);
    useFont(c, font, size);
    cairo_text_extents_t extents;
    std::string copy(s);
    cairo_text_extents(c, copy.c_str(), &extents);
    cairo_restore(c);
    return extents.x_advance;
}

double measuredWidth(std::string_view s, double size, Font font) {
    // A picture's size is fixed before it is drawn: a scratch context of this thread measures for it.
    thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    thread_local cairo_t* c = cairo_create(surface);
    return textWidth(c, s, size, font);
}

void text(cairo_t* c, std::string_view s, double x, double y, const TextStyle& style) {
    cairo_save(c);
    useFont(c, style.font, style.size);
    std::string copy(s);
    cairo_text_extents_t extents;
    cairo_text_extents(c, copy.c_str(), &extents);
    x -= style.align * extents.x_advance;
    const double lineWidth = style.lineWidth > 0 ? style.lineWidth : style.size / 5;
    if (style.shadow > 0) {
        // The black only leaves coverage in the mask; the visible colour is the ink given to
        // shadow. The outline is drawn too, so that the shadow is as wide as the outlined text.
        shadow(c, style.shadow, 0, style.shadow * 0.5, Color::hex(palette::ink).withAlpha(0.4), [&] {
            cairo_move_to(c, x, y);
            cairo_text_path(c, copy.c_str());
            paint(c, "#000000", style.line ? Source("#000000") : Source(), lineWidth);
        });
    }
    // The stroke is centred on the glyph's edge and the fill then covers its inner half: at size
    // 24 the default line is 4.8 wide and shows about 2.4 outside the letters.
    if (style.line) {
        cairo_move_to(c, x, y);
        cairo_text_path(c, copy.c_str());
        paint(c, {}, style.line, lineWidth);
    }
    cairo_move_to(c, x, y);
    cairo_text_path(c, copy.c_str());
    paint(c, style.fill);
    cairo_restore(c);
}

namespace {

// One pass of a running-sum box blur along rows (step 1) or columns (step width).
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool rows) {
    if (radius < 1) return;
    const int length = rows ? width : height, lines = rows ? height : width;
    const int step = rows ? 1 : width, lineStep = rows ? width : 1;
    // Holds the old values of one row or column, which the window still needs after base has been
    // overwritten.
    std::vector<float> line(length);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* base = values.data() + size_t(l) * lineStep;
        for (int i = 0; i < length; ++i) line[i] = base[size_t(i) * step];
        float sum = 0;
        // Samples beyond the ends count as 0 while the divisor stays the same, so values fade at
        // the borders: radius 1 turns 0 9 0 into 3 3 3.
        for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[i] : 0.0f;
        for (int i = 0; i < length; ++i) {
            base[size_t(i) * step] = sum * scale;
            // Moves the window on by one sample, so the cost of a value does not grow with the
            // radius.
            int in = i + radius + 1, out = i - radius;
            if (in < length) sum += line[in];
            if (out >= 0) sum -= line[out];
        }
    }
}

}  // namespace

void shadow(cairo_t* c, double blur, double dx, double dy, Color color, const std::function<void()>& shape) {
    cairo_matrix_t matrix;
    cairo_get_matrix(c, &matrix);
    cairo_push_group_with_content(c, CAIRO_CONTENT_ALPHA);
    // This move ends with the pop, since a group saves and restores the context's state.
    cairo_translate(c, dx, dy);
    shape();
    cairo_pattern_t* drawn = cairo_pop_group(c);
    cairo_surface_t* mask = nullptr;
    if (cairo_pattern_get_surface(drawn, &mask) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(mask) != CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_pattern_destroy(drawn);
        throw std::runtime_error("a shadow needs an image to draw on");
    }

    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    std::vector<float> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) alpha[size_t(y) * width + x] = data[y * stride + x];
    // Three box passes come close to a Gaussian whose sigma is half the blur.
    const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    // A box of radius r has a variance of r(r + 1) / 3, so three give a sigma just over r. A blur
    // of 8 points at scale 2 makes r 8 pixels; a result of 0 leaves the mask sharp.
    const int radius = std::max(0, int(std::lround(blur * scale / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, radius, true);
        boxBlur(alpha, width, height, radius, false);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[y * stride + x] =
                static_cast<unsigned char>(std::clamp(alpha[size_t(y) * width + x] + 0.5f, 0.0f, 255.0f));
    cairo_surface_mark_dirty(mask);

    cairo_save(c);
    // The mask multiplies this colour's alpha, so full coverage shows color.a and the blurred rim
    // less.
    cairo_set_source_rgba(c, color.r, color.g, color.b, color.a);
    cairo_mask(c, drawn);
    cairo_restore(c);
    cairo_pattern_destroy(drawn);
}

void groundShadow(cairo_t* c, double x, double y, double rx, double ry, double alpha) {
    // The blur follows the oval's height: ry 10 gives 8 points. The strength comes from the shadow
    // colour's alpha, not from the black.
    shadow(c, ry * 0.8, 0, 0, Color{0, 0, 0, alpha}, [&] { oval(c, x, y, rx, ry, "#000000"); });
}

}  // namespace bake
