/*
 * Reads a text font description line by line into glyph, kerning and page tables, loads its page
 * textures, and keeps the result in a cache shared by the labels. A label takes its font once, in
 * `init`, and `relayout` turns the text into one stored quad per visible glyph. `draw` only moves
 * and tints those quads, so whatever changes text, width or alignment must run `relayout` again.
 * Layout is worked out in page pixels with y up, and is divided by the first page's density to
 * give points.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Redraw.h"
#include "engine/storage/Files.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxPages = 16;
// Entries past these limits are skipped and the font still loads, while a page number past
// `kMaxPages` rejects the whole font.
constexpr std::size_t kMaxGlyphs = 65536, kMaxKerning = 1 << 18;

// "key=value key="quoted value"" pairs after the line's first word.
std::map<std::string_view, std::string_view> fields(std::string_view line) {
    // Keys and values are views into `line`, so the map must not outlive the text being parsed. A
    // key given twice keeps its last value.
    std::map<std::string_view, std::string_view> out;
    std::size_t i = line.find(' ');
    while (i != std::string_view::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t eq = line.find('=', i);
        if (eq == std::string_view::npos) break;
        std::string_view key = line.substr(i, eq - i);
        std::size_t start = eq + 1, end;
        if (start < line.size() && line[start] == '"') {
            end = line.find('"', start + 1);
            // A quote that is never closed takes the rest of the line; `i` then lands past the end
            // and the loop stops.
            if (end == std::string_view::npos) end = line.size();
            out[key] = line.substr(start + 1, end - start - 1);
            i = end + 1;
        } else {
            end = line.find(' ', start);
            if (end == std::string_view::npos) end = line.size();
            out[key] = line.substr(start, end - start);
            i = end;
        }
    }
    return out;
}

int number(const std::map<std::string_view, std::string_view>& f, std::string_view key, int fallback = 0) {
    auto found = f.find(key);
    if (found == f.end()) return fallback;
    int value = fallback;
    // `from_chars` leaves `value` alone when no number can be read or it does not fit an int, so
    // the fallback stands. Reading stops at the first other character: "12px" gives 12.
    std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

std::map<std::string, std::shared_ptr<const BitmapFont>>& loaded() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

}  // namespace

int BitmapFont::kern(char32_t left, char32_t right) const {
    if (kerning.empty()) return 0;
    auto found = kerning.find({left, right});
    return found == kerning.end() ? 0 : found->second;
}

namespace bitmapFonts {

std::optional<BitmapFont> parse(std::string_view text) {
    BitmapFont font;
    bool common = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view kind = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (kind == "common") {
            font.lineHeight = number(f, "lineHeight");
            font.base = number(f, "base");
            common = font.lineHeight > 0;
        } else if (kind == "page") {
            int id = number(f, "id", -1);
            // The range is checked before the resize, so the number in the file cannot size the
            // vector beyond `kMaxPages`.
            if (id < 0 || id >= kMaxPages || !f.count("file")) return std::nullopt;
            if (font.pages.size() <= std::size_t(id)) font.pages.resize(std::size_t(id) + 1);
            font.pages[std::size_t(id)] = std::string(f["file"]);
        } else if (kind == "char") {
            if (font.glyphs.size() >= kMaxGlyphs) continue;
            int id = number(f, "id", -1);
            // A bad glyph is skipped rather than failing the font; the label later treats that
            // character as absent.
            if (id < 0 || id > 0x10FFFF) continue;
            BitmapGlyph g{number(f, "x"),       number(f, "y"),       number(f, "width"),    number(f, "height"),
                          number(f, "xoffset"), number(f, "yoffset"), number(f, "xadvance"), number(f, "page")};
            // The rectangle is not compared with the page here, since page sizes are known only
            // once the textures load; `relayout` makes that check, and also checks that the page
            // exists.
            if (g.width < 0 || g.height < 0 || g.page < 0 || g.page >= kMaxPages) continue;
            font.glyphs[char32_t(id)] = g;
        } else if (kind == "kerning") {
            if (font.kerning.size() >= kMaxKerning) continue;
            int first = number(f, "first", -1), second = number(f, "second", -1);
            if (first >= 0 && second >= 0) font.kerning[{char32_t(first), char32_t(second)}] = number(f, "amount");
        }
    }
    if (!common || font.pages.empty()) return std::nullopt;
    // A gap in the page numbers leaves an empty name behind: pages 0 and 2 alone make three
    // entries with the middle one empty, and the font is refused.
    for (const auto& page : font.pages)
        if (page.empty()) return std::nullopt;
    return font;
}

std::shared_ptr<const BitmapFont> load(const std::string& file) {
    std::string path = files::fullPath(file);
    auto& fonts = loaded();
    // The full path is the key. A failed load is stored as null too, so it is not tried again
    // until `clear`.
    if (auto found = fonts.find(path); found != fonts.end()) return found->second;
    auto text = files::read(path);
    std::optional<BitmapFont> font = text ? parse(*text) : std::nullopt;
    if (text && !font) log("BitmapFont: %s is damaged", file.c_str());
    if (font) {
        // With no slash in the path, `rfind` gives npos, adding 1 wraps it to 0, and the directory
        // is empty.
        std::string directory = path.substr(0, path.rfind('/') + 1);
        for (const auto& page : font->pages) {
            Texture* texture = textures::load(directory + page);
            if (!texture) {
                log("BitmapFont: %s misses its page %s", file.c_str(), page.c_str());
                // The reset destroys the `pages` vector this loop is walking, so the name is
                // logged before it and the loop must end right after it.
                font.reset();
                break;
            }
            // Textures are added in page order, so a glyph's page number indexes `textures` as
            // well as `pages`.
            font->textures.emplace_back(texture);
        }
    }
    std::shared_ptr<const BitmapFont> shared = font ? std::make_shared<const BitmapFont>(std::move(*font)) : nullptr;
    fonts[path] = shared;
    return shared;
}

void clear() {
    // Labels hold their own shared pointer, so a font in use outlives this; the next `load` reads
    // the file afresh.
    loaded().clear();
}

}  // namespace bitmapFonts

bool BitmapLabel::init(const std::string& text, const std::string& fontFile, float width, TextAlign align) {
    if (!Node::init()) return false;
    // This may be null. The label is still created, with an empty size and nothing to draw.
    font_ = bitmapFonts::load(fontFile);
    text_ = text;
    width_ = width;
    align_ = align;
    setAnchor({0.5f, 0.5f});
    relayout();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void BitmapLabel::setWidth(float width) {
    width_ = width;
    relayout();
}

void BitmapLabel::setAlignment(TextAlign align) {
    align_ = align;
    relayout();
}

void BitmapLabel::relayout() {
    redraw::request();
    placed_.clear();
    if (!font_) {
        setContentSize({});
        return;
    }
    // Everything below is in page pixels until the end, where the first page's density turns it into points.
    float density = font_->textures.front()->density();
    float maxWidth = width_ * density;
    std::u32string text = utf8::decode(text_);
    auto advance = [&](const std::u32string& word) {
        float w = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            auto g = font_->glyphs.find(word[i]);
            if (g != font_->glyphs.end()) w += float(g->second.xAdvance);
            if (i + 1 < word.size()) w += float(font_->kern(word[i], word[i + 1]));
        }
        return w;
    };
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t i = 0;
    // Each pass takes one word, up to a space, a line break or the end. Empty text still makes one
    // empty line, so the label keeps one line's height, and a break at the very end adds an empty
    // line.
    for (;;) {
        std::size_t end = i;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
        std::u32string word = text.substr(i, end - i);
        std::u32string tried = line.empty() ? word : line + U' ' + word;
        // A word too wide by itself stays whole on its own line, as only a line that already has
        // text is broken. With letters 10 wide, a space 5 and a limit of 40, "AA BB" measures 45
        // and becomes two lines.
        if (maxWidth > 0 && !line.empty() && advance(tried) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        if (end >= text.size()) break;
        if (text[end] == U'\n') {
            lines.push_back(line);
            line.clear();
        }
        i = end + 1;
    }
    lines.push_back(line);

    float widest = 0;
    std::vector<float> widths;
    for (const auto& l : lines) widths.push_back(advance(l)), widest = std::max(widest, widths.back());
    float boxWidth = maxWidth > 0 ? maxWidth : widest;
    float height = float(font_->lineHeight) * float(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Negative when a long word is wider than the box: right alignment then lets it stick out
        // on the left, and centring on both sides.
        float free = boxWidth - widths[n];
        float pen = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Right ? free : free / 2;
        // Lines are placed downwards from the top of the block: with a line height of 40, two
        // lines have their tops at 80 and 40.
        float top = height - float(font_->lineHeight) * float(n);
        const std::u32string& l = lines[n];
        for (std::size_t k = 0; k < l.size(); ++k) {
            auto found = font_->glyphs.find(l[k]);
            if (found == font_->glyphs.end()) continue;
            const BitmapGlyph& g = found->second;
            // Glyphs without a picture, such as a space, and those whose rectangle leaves the page
            // get no quad but still move the pen.
            if (std::size_t(g.page) < font_->textures.size() && g.width > 0 && g.height > 0) {
                const Texture* page = font_->textures[std::size_t(g.page)];
                float pw = page->pixelSize().width, ph = page->pixelSize().height;
                if (g.x >= 0 && g.y >= 0 && float(g.x + g.width) <= pw && float(g.y + g.height) <= ph) {
                    // Offsets run down from the line's top while the label's y runs up. At density
                    // 2, a top of 80, an offset of 6 and a height of 20 give y1 = 37 and y0 = 27.
                    float x0 = (pen + float(g.xOffset)) / density, y1 = (top - float(g.yOffset)) / density;
                    float x1 = x0 + float(g.width) / density, y0 = y1 - float(g.height) / density;
                    float u0 = float(g.x) / pw, u1 = float(g.x + g.width) / pw;
                    float v0 = float(g.y) / ph, v1 = float(g.y + g.height) / ph;
                    Placed p{g.page, {}};
                    // Page rows run downwards, so the lower corners take the larger v.
                    p.quad.corners[0] = {{x0, y0}, u0, v1, {}};
                    p.quad.corners[1] = {{x1, y0}, u1, v1, {}};
                    p.quad.corners[2] = {{x0, y1}, u0, v0, {}};
                    p.quad.corners[3] = {{x1, y1}, u1, v0, {}};
                    placed_.push_back(p);
                }
            }
            pen += float(g.xAdvance);
            if (k + 1 < l.size()) pen += float(font_->kern(l[k], l[k + 1]));
        }
    }
    setContentSize({boxWidth / density, height / density});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
    if (!font_ || displayedOpacity() == 0) return;
    Color tint = displayedColor();
    tint.a = displayedOpacity();
    for (const Placed& p : placed_) {
        // A copy is transformed, so `placed_` stays in the label's own points and serves the next
        // frame under another transform or colour.
        Quad quad = p.quad;
        for (Vertex& corner : quad.corners) corner.position = toWorld.apply(corner.position), corner.color = tint;
        renderer.drawQuads(font_->textures[std::size_t(p.page)], nullptr, Blend::Normal, &quad, 1);
    }
}

}  // namespace engine
