/*
 * Breaks text into lines at a size that fits its box, then paints those lines into an image.
 * `layoutText` measures and wraps at ever smaller sizes until the text fits or the size limit is
 * reached; `renderText` takes that layout with the same style and density and places the same
 * glyphs. Both work in pixels and give sizes back in points. The painter gathers fill and stroke
 * coverage in separate masks, then lays shadow, stroke and fill over each other in that order.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FreeType.h"
// clang-format off
#include FT_GLYPH_H
#include FT_STROKER_H
// clang-format on

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kSmallestPixels = 4;  // below this text is unreadable anyway; then long words break
// Each try keeps 92% of the last size: 20 pixels, then 18.4, then about 16.9.
constexpr float kShrinkStep = 0.92f;

// Measures text at the size currently set on the face. Cached advances belong to that size, so the
// cache must be emptied whenever the size changes.
struct Metrics {
    FT_Face face;
    bool kerning;
    std::map<char32_t, std::pair<FT_UInt, float>> glyphs;  // index and advance in pixels

    std::pair<FT_UInt, float> glyph(char32_t code) {
        auto found = glyphs.find(code);
        if (found != glyphs.end()) return found->second;
        // A character the face lacks gets index 0, whose missing-glyph shape is measured and drawn
        // like any other but takes no kerning.
        FT_UInt index = FT_Get_Char_Index(face, code);
        float advance = 0;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0)
            advance = float(face->glyph->linearHoriAdvance) / 65536;  // unhinted, so that lines keep their
                                                                      // length in points at every density
        return glyphs[code] = {index, advance};
    }
    float kern(FT_UInt left, FT_UInt right) {
        if (!kerning || !left || !right) return 0;
        FT_Vector delta{};
        FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &delta);
        // Kerning comes in 64ths of a pixel, so -32 moves the next glyph half a pixel left.
        return float(delta.x) / 64;
    }
    float width(const std::u32string& text) {
        float w = 0;
        FT_UInt previous = 0;
        for (char32_t c : text) {
            auto [index, advance] = glyph(c);
            w += kern(previous, index) + advance;
            previous = index;
        }
        return w;
    }
};

void setPixels(FT_Face face, float pixels) {
    // At 72 dots an inch one point is one pixel. FreeType takes 64ths, so 18.4 pixels is passed as
    // 1178.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(pixels * 64)), 72, 72);
}

// Greedy word wrap; a word wider than the line breaks between characters only when `breakWords` is set.
// A line is a stretch of its paragraph whose width grows as words join it, summed in the order that
// `Metrics::width` sums, so wrapping takes time in proportion to the text, however long its words are.
std::vector<std::u32string> wrap(Metrics& m, const std::u32string& text, float maxWidth, bool breakWords) {
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    // Adds the letters [from, to) of the paragraph to a width that ended on the glyph `previous`.
    auto extend = [&](float width, FT_UInt& previous, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            auto [index, advance] = m.glyph(paragraph[k]);
            width += m.kern(previous, index) + advance;
            previous = index;
        }
        return width;
    };
    auto flushParagraph = [&] {
        // Without a width limit each paragraph is one line, however long.
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
            return;
        }
        // The line being filled: paragraph[start, end), `width` wide, ending on the glyph `last`.
        std::size_t start = 0, end = 0;
        float width = 0;
        FT_UInt last = 0;
        // The `<=` gives an empty paragraph one pass, and the push after the loop then keeps it as
        // an empty line.
        for (std::size_t i = 0; i <= paragraph.size();) {
            std::size_t wordEnd = std::min(paragraph.find(U' ', i), paragraph.size());
            // The first word starts the line whatever its width; a later one joins it, space and all, if it fits.
            FT_UInt tried = last;
            // `tried` is a copy, so a word that does not fit leaves `last` untouched. With letters
            // 10 wide, a space 5 and a limit of 50, "aa bb" measures 45; adding " cc" would make
            // 70, so "cc" starts the next line.
            float triedWidth = extend(width, tried, end, wordEnd);
            if (i == 0 || triedWidth <= maxWidth) {
                end = wordEnd, width = triedWidth, last = tried;
            } else {
                lines.push_back(paragraph.substr(start, end - start));
                // The new line starts at the word itself, which drops the space before it.
                // Clearing `last` stops kerning against a glyph on the line above.
                start = i, end = wordEnd, last = 0;
                width = extend(0, last, start, end);
            }
            // Too wide alone: the line hands what fits of it, one letter at least, to a line of its own.
            while (breakWords && width > maxWidth && end - start > 1) {
                float fitted = 0;
                FT_UInt previous = 0;
                std::size_t k = start;
                for (; k < end; ++k) {
                    FT_UInt next = previous;
                    float grown = extend(fitted, next, k, k + 1);
                    if (grown > maxWidth) break;
                    fitted = grown, previous = next;
                }
                // The rest fits, so its true width and last glyph are recorded for the next word
                // to build on.
                if (k == end) {
                    width = fitted, last = previous;
                    break;
                }
                // At least one letter is taken even if it is wider than the line; otherwise
                // `start` would not move and the loop would not end.
                std::size_t keep = std::max<std::size_t>(1, k - start);
                lines.push_back(paragraph.substr(start, keep));
                // `width` still holds the old, too large value here, which is what brings the loop
                // round again to measure the rest. A single letter left over ends the loop, so it
                // is measured just below. With a limit of 25 and letters 10 wide, seven letters
                // split as 2, 2, 2 and 1.
                start += keep;
                // What is left is measured by the next pass, only as far as it fits.
                if (end - start == 1) last = 0, width = extend(0, last, start, end);
            }
            i = wordEnd + 1;
        }
        lines.push_back(paragraph.substr(start, end - start));
    };
    for (char32_t c : text) {
        // Carriage returns are dropped, so a Windows line ending counts as one break, and a tab
        // becomes a space where a line may wrap.
        if (c == U'\n') {
            flushParagraph();
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c == U'\t' ? U' ' : c);
        }
    }
    flushParagraph();
    return lines;
}

void over(std::uint8_t* dst, float r, float g, float b, float a) {
    // Premultiplied source over premultiplied destination.
    float keep = 1 - a;
    // The colour must already be multiplied by `a`. White at half cover over a black pixel of
    // alpha 128 gives colour 128 and alpha 192.
    dst[0] = std::uint8_t(std::lround(std::min(255.f, r * 255 + dst[0] * keep)));
    dst[1] = std::uint8_t(std::lround(std::min(255.f, g * 255 + dst[1] * keep)));
    dst[2] = std::uint8_t(std::lround(std::min(255.f, b * 255 + dst[2] * keep)));
    dst[3] = std::uint8_t(std::lround(std::min(255.f, a * 255 + dst[3] * keep)));
}

// Adds a rendered glyph's coverage into a mask, at the pen's position.
void blit(std::vector<float>& mask, int width, int height, FT_BitmapGlyph glyph, int penX, int baseline) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    // `top` counts up from the baseline while rows count down: a baseline at row 30 and a top of
    // 22 start the glyph at row 8.
    int left = penX + glyph->left, top = baseline - glyph->top;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        int row = top + int(y);
        // Text that could not be shrunk enough may reach past the image; those pixels are cut off
        // here.
        if (row < 0 || row >= height) continue;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            int column = left + int(x);
            if (column < 0 || column >= width) continue;
            float coverage = bitmap.buffer[y * unsigned(bitmap.pitch) + x] / 255.f;
            float& cell = mask[std::size_t(row) * width + column];
            // The larger value is kept instead of a sum, so overlapping glyph edges do not add up
            // to a dark seam or exceed 1.
            cell = std::max(cell, coverage);
        }
    }
}

void boxBlur(std::vector<float>& mask, int width, int height, int radius) {
    if (radius <= 0) return;
    // Each direction reads one buffer and writes the other, as blurring in place would feed
    // already blurred cells into their neighbours.
    std::vector<float> tmp(mask.size());
    float scale = 1.f / float(2 * radius + 1);
    // One pass averages 2 * radius + 1 cells across and then down. The second pass softens the box
    // shape and doubles the reach to twice the radius.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    // Cells beyond the edge repeat the edge cell, so every average has the same
                    // number of terms.
                    int at = std::clamp(x + k, 0, width - 1);
                    sum += mask[std::size_t(y) * width + at];
                }
                tmp[std::size_t(y) * width + x] = sum * scale;
            }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    int at = std::clamp(y + k, 0, height - 1);
                    sum += tmp[std::size_t(at) * width + x];
                }
                mask[std::size_t(y) * width + x] = sum * scale;
            }
    }
}

}  // namespace

TextLayout layoutText(const TextStyle& style, const std::string& utf8, float density) {
    TextLayout layout;
    auto face = fonts::face(style.font);
    std::u32string text = utf8::decode(utf8);
    // Written this way round so that NaN also becomes 1.
    if (!(density > 0)) density = 1;
    float requested = std::max(0.f, style.size);
    if (!face || requested <= 0) {
        layout.size = style.box;
        // The whole text goes in as one line of zero width, so `lines` and `widths` still match in
        // length; `hasFace` stays false and `renderText` draws nothing.
        layout.lines.push_back(text);
        layout.widths.push_back(0);
        return layout;
    }
    layout.hasFace = true;
    Metrics metrics{face->face, bool(FT_HAS_KERNING(face->face)), {}};
    float maxWidth = style.box.width * density, maxHeight = style.box.height * density;
    float pixels = requested * density;
    for (;;) {
        setPixels(face->face, pixels);
        metrics.glyphs.clear();
        // True when another step would fall below the limit, which makes this the last try. A
        // request of 5 pixels goes through 4.6 to 4.23 and stops there, since the next would be
        // 3.89. Until then long words stay whole, so a word that is too wide shrinks the text
        // instead of splitting.
        bool smallest = pixels * kShrinkStep < kSmallestPixels;
        layout.lines = wrap(metrics, text, maxWidth, smallest);
        layout.widths.clear();
        float widest = 0;
        for (const auto& line : layout.lines) {
            layout.widths.push_back(metrics.width(line));
            widest = std::max(widest, layout.widths.back());
        }
        const FT_Size_Metrics& size = face->face->size->metrics;
        layout.lineHeight = float(size.height) / 64;
        layout.ascender = float(size.ascender) / 64;
        float tall = layout.lineHeight * float(layout.lines.size());
        // A box side of zero sets no limit. The half pixel absorbs rounding, so text that just
        // fits is not shrunk a step.
        bool fits = (maxWidth <= 0 || widest <= maxWidth + 0.5f) && (maxHeight <= 0 || tall <= maxHeight + 0.5f);
        if (fits || smallest) {
            layout.fittedSize = pixels / density;
            // A side the box leaves open takes the text's size, rounded up to whole pixels: 100.3
            // pixels at density 2 become 50.5 points.
            layout.size = {style.box.width > 0 ? style.box.width : std::ceil(widest) / density,
                           style.box.height > 0 ? style.box.height : std::ceil(tall) / density};
            return layout;
        }
        pixels *= kShrinkStep;
    }
}

RenderedText renderText(const TextStyle& style, const TextLayout& layout, float density) {
    RenderedText out;
    if (!(density > 0)) density = 1;
    auto face = fonts::face(style.font);
    if (!face || !layout.hasFace) return out;
    int contentWidth = int(std::ceil(layout.size.width * density));
    int contentHeight = int(std::ceil(layout.size.height * density));
    float strokePixels = style.stroke ? std::max(0.f, style.strokeWidth) * density : 0;
    float shadowReach = style.shadow ? (std::max(std::fabs(style.shadowOffset.x), std::fabs(style.shadowOffset.y)) +
                                        std::max(0.f, style.shadowBlur)) *
                                           density
                                     : 0;
    // The same margin goes on all four sides. At density 2, a stroke of 2, a shadow offset of (1,
    // -3) and a blur of 2 need 4 + (3 + 2) * 2 = 14 pixels.
    int margin = int(std::ceil(strokePixels + shadowReach));
    int width = contentWidth + 2 * margin, height = contentHeight + 2 * margin;
    // The image stays empty here, and `Label` then draws nothing.
    if (contentWidth <= 0 || contentHeight <= 0 || width > images::kMaxSide || height > images::kMaxSide) return out;

    // The face is shared by all text that uses it and may have been left at another size, so the
    // size is set again before any glyph is measured.
    setPixels(face->face, layout.fittedSize * density);
    Metrics metrics{face->face, bool(FT_HAS_KERNING(face->face)), {}};
    // The stroke mask has cells only when the style asks for a stroke; further down, an empty mask
    // means there is none.
    std::vector<float> fill(std::size_t(width) * height), stroke(style.stroke ? fill.size() : 0);
    FT_Stroker stroker = nullptr;
    // The width is given as a radius in 64ths of a pixel, so the stroke reaches that far beyond
    // the glyph's edge, as the margin allows for.
    if (style.stroke && strokePixels > 0 && FT_Stroker_New(freeType(), &stroker) == 0)
        FT_Stroker_Set(stroker, FT_Fixed(strokePixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    float textHeight = layout.lineHeight * float(layout.lines.size());
    float top = style.verticalAlign == VerticalAlign::Top      ? 0
                : style.verticalAlign == VerticalAlign::Bottom ? float(contentHeight) - textHeight
                                                               : (float(contentHeight) - textHeight) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        float free = float(contentWidth) - layout.widths[i];
        float pen = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? free : free / 2;
        // Image rows run down from the top, so each line adds its height. With a margin of 14, an
        // ascender of 18.6 and a line height of 24, the second baseline is at 14 + 43 = 57.
        int baseline = margin + int(std::lround(top + layout.ascender + layout.lineHeight * float(i)));
        FT_UInt previous = 0;
        for (char32_t c : layout.lines[i]) {
            auto [index, advance] = metrics.glyph(c);
            pen += metrics.kern(previous, index);
            previous = index;
            // Only the drawing position is rounded; `pen` keeps its fraction, so errors do not add
            // up. Advances of 7.4 place glyphs at 0, 7 and 15.
            int penX = margin + int(std::lround(pen));
            // The glyph is loaded again because `Metrics` keeps only its index and advance, not
            // its shape.
            if (FT_Load_Glyph(face->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
                FT_Glyph glyph = nullptr;
                if (FT_Get_Glyph(face->face->glyph, &glyph) == 0) {
                    if (stroker) {
                        FT_Glyph outline = nullptr;
                        // Stroking replaces the outline, so it works on a copy and leaves the
                        // original for the fill.
                        if (FT_Glyph_Copy(glyph, &outline) == 0) {
                            if (FT_Glyph_Stroke(&outline, stroker, 1) == 0 &&
                                FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0)
                                blit(stroke, width, height, reinterpret_cast<FT_BitmapGlyph>(outline), penX, baseline);
                            // A successful conversion frees its source and stores the new glyph in
                            // `outline`, and a failed one leaves the old glyph there, so this one
                            // call releases whichever is left.
                            FT_Done_Glyph(outline);
                        }
                    }
                    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0)
                        blit(fill, width, height, reinterpret_cast<FT_BitmapGlyph>(glyph), penX, baseline);
                    FT_Done_Glyph(glyph);
                }
            }
            pen += advance;
        }
    }
    if (stroker) FT_Stroker_Done(stroker);

    out.image.width = width, out.image.height = height, out.image.density = density;
    out.image.pixels.assign(std::size_t(width) * height * 4, 0);
    out.margin = float(margin) / density;
    if (style.shadow && style.shadowOpacity > 0) {
        std::vector<float> shadow(fill.size());
        // The offset is in points with y up and the mask has y down, hence the minus sign: (1, -3)
        // at density 2 moves the shadow 2 pixels right and 6 down.
        int dx = int(std::lround(style.shadowOffset.x * density)),
            dy = int(std::lround(-style.shadowOffset.y * density));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int sx = x - dx, sy = y - dy;
                if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                std::size_t from = std::size_t(sy) * width + sx;
                // The shadow is cast by fill and stroke together, so a stroked letter has a shadow
                // as wide as its outline.
                shadow[std::size_t(y) * width + x] = std::max(fill[from], stroke.empty() ? 0.f : stroke[from]);
            }
        // Half the blur, because the two passes together reach twice the radius: 3 points at
        // density 2 give a radius of 3 and a spread of 6 pixels.
        boxBlur(shadow, width, height, int(std::lround(style.shadowBlur * density / 2)));
        float opacity = std::clamp(style.shadowOpacity, 0.f, 1.f);
        for (std::size_t i = 0; i < shadow.size(); ++i)
            if (shadow[i] > 0) over(&out.image.pixels[i * 4], 0, 0, 0, shadow[i] * opacity);
    }
    auto paint = [&](const std::vector<float>& mask, Color c) {
        float a = c.a / 255.f;
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // Coverage times the colour's alpha, which also scales the colour because `over`
            // expects it premultiplied.
            float k = mask[i] * a;
            if (k > 0) over(&out.image.pixels[i * 4], c.r / 255.f * k, c.g / 255.f * k, c.b / 255.f * k, k);
        }
    };
    // The stroke covers the inner side of each edge too, so the fill must come after it or the
    // letters would look thinner.
    if (!stroke.empty()) paint(stroke, style.strokeColor);
    paint(fill, style.fill);
    return out;
}

}  // namespace engine
