#pragma once
// Bitmap fonts in the common ".fnt" text form (info, common, page, char and kerning lines), with their page
// pictures beside the file, and the labels that draw them. Glyph numbers are pixels of the page pictures.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page, y down
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

struct BitmapFont {
    int lineHeight = 0, base = 0;
    std::vector<std::string> pages;  // file names, relative to the font file
    std::map<char32_t, BitmapGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
    std::vector<Ref<Texture>> textures;  // the pages, once loaded

    int kern(char32_t left, char32_t right) const;
};

namespace bitmapFonts {
// Parses the text form; nullopt for text that is not a font. Sizes are bounded, so no file can make it
// allocate without limit.
std::optional<BitmapFont> parse(std::string_view text);
// The font and its pages, loaded once; null (logged by name) when the file or a page is missing or damaged.
std::shared_ptr<const BitmapFont> load(const std::string& file);
void clear();
}  // namespace bitmapFonts

class BitmapLabel : public Node {
public:
    // A width of zero is as wide as the text; otherwise the text wraps at spaces within it.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                               TextAlign align = TextAlign::Left) {
        return engine::create<BitmapLabel>(text, fontFile, width, align);
    }
    bool init(const std::string& text, const std::string& fontFile, float width, TextAlign align);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setWidth(float width);
    void setAlignment(TextAlign align);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override { return {"BitmapLabel", {}, text_}; }

private:
    void relayout();
    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    float width_ = 0;
    TextAlign align_ = TextAlign::Left;
    struct Placed {
        int page;
        Quad quad;  // in the label's points, colours unset
    };
    std::vector<Placed> placed_;
};

}  // namespace engine
