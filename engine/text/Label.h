#pragma once
// TrueType text on screen: in a box or as wide as it is, aligned, wrapped, stroked and shadowed, and made
// smaller to fit its box rather than cut. Drawn at the window's pixels a point, so it is sharp at any size.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Label : public Node {
public:
    // A box of zero width is as wide as the text; of zero height, as tall as its lines.
    static Label* create(const std::string& text, const std::string& font, float size, Size box = {},
                         TextAlign align = TextAlign::Center, VerticalAlign verticalAlign = VerticalAlign::Top) {
        return engine::create<Label>(text, font, size, box, align, verticalAlign);
    }
    bool init(const std::string& text, const std::string& font, float size, Size box, TextAlign align,
              VerticalAlign verticalAlign);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFont(const std::string& font);
    const std::string& font() const { return style_.font; }
    void setFontSize(float size);
    float fontSize() const { return style_.size; }
    // The size the text is drawn at, after shrinking to fit the box.
    float fittedFontSize() const { return layout_.fittedSize; }
    void setDimensions(Size box);
    Size dimensions() const { return style_.box; }
    void setHorizontalAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    // The text's colour is the node's colour; the stroke and the shadow keep their own.
    void enableStroke(Color color, float width);
    void disableStroke();
    // Offset in points (y up), opacity 0 to 1, blur in points.
    void enableShadow(Vec2 offset, float opacity, float blur);
    void disableShadow();
    std::size_t lines() const { return layout_.lines.size(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override { return {"Label", {}, text_}; }

private:
    void relayout();
    TextStyle style_;
    TextLayout layout_;
    std::string text_;
    Ref<Texture> texture_;
    Vec2 inkOrigin_;  // the bottom-left of the drawn ink, in the label's points
    float drawnDensity_ = 0;
    Color drawnColor_;
    bool stale_ = true;
};

}  // namespace engine
