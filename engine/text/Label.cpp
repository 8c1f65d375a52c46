/*
 * Lays text out as soon as it changes but draws it into a texture only when `draw` next needs it.
 * Changes that affect line breaks or size go through `relayout`; those that affect only the
 * picture set `stale_`. Either way a redraw is requested, and several changes between two frames
 * cost one rendering.
 */
#include "engine/text/Label.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Redraw.h"

namespace engine {

bool Label::init(const std::string& text, const std::string& font, float size, Size box, TextAlign align,
                 VerticalAlign verticalAlign) {
    if (!Node::init()) return false;
    text_ = text;
    style_.font = font;
    style_.size = size;
    style_.box = box;
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    setAnchor({0.5f, 0.5f});
    relayout();
    return true;
}

void Label::relayout() {
    // The density is remembered so that `renderText` uses the one the layout was made with, and
    // `draw` can tell when the window's has changed.
    drawnDensity_ = graphics::pixelsPerPoint();
    layout_ = layoutText(style_, text_, drawnDensity_);
    setContentSize(layout_.size);
    stale_ = true;
    redraw::request();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFont(const std::string& font) {
    if (font == style_.font) return;
    style_.font = font;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == style_.size) return;
    style_.size = size;
    relayout();
}

void Label::setDimensions(Size box) {
    if (box == style_.box) return;
    style_.box = box;
    relayout();
}

void Label::setHorizontalAlignment(TextAlign align) {
    style_.align = align;
    // Alignment moves lines inside the content size without changing where they break, so the
    // layout stays valid.
    stale_ = true;
    redraw::request();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    style_.verticalAlign = align;
    stale_ = true;
    redraw::request();
}

void Label::enableStroke(Color color, float width) {
    style_.stroke = true;
    style_.strokeColor = color;
    style_.strokeWidth = width;
    // The stroke lies in a margin outside the content size, so turning it on neither moves nor
    // refits the text.
    stale_ = true;
    redraw::request();
}

void Label::disableStroke() {
    style_.stroke = false;
    stale_ = true;
    redraw::request();
}

void Label::enableShadow(Vec2 offset, float opacity, float blur) {
    style_.shadow = true;
    style_.shadowOffset = offset;
    style_.shadowOpacity = opacity;
    style_.shadowBlur = blur;
    stale_ = true;
    redraw::request();
}

void Label::disableShadow() {
    style_.shadow = false;
    stale_ = true;
    redraw::request();
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (displayedOpacity() == 0 || text_.empty()) return;
    Color colour = displayedColor();
    // Opacity is left out of the rendered colour and applied as a tint below, so fading a label
    // does not render its text again.
    colour.a = 255;
    // The window's density may have changed since the text was laid out (a window moved to another screen).
    if (graphics::pixelsPerPoint() != drawnDensity_) relayout();
    if (stale_ || colour != drawnColor_) {
        style_.fill = colour;
        RenderedText rendered = renderText(style_, layout_, drawnDensity_);
        // Only the ink is kept: a message in a big box costs no memory and no fill for its empty space.
        images::PixelRect ink = images::opaqueBounds(rendered.image);
        Image cropped = images::crop(rendered.image, ink);
        // Nothing visible means no texture. `stale_` is cleared all the same, so the empty result
        // is not worked out again every frame.
        texture_ = cropped.empty() ? nullptr : Texture::create(std::move(cropped));
        float d = drawnDensity_ > 0 ? drawnDensity_ : 1;
        // Image rows run downwards and the label's y runs up, so the bottom edge is measured from
        // the image's last row. At density 2, with a height of 100, ink from row 10 that is 60
        // high and a margin of 4 points, y is 30 / 2 - 4 = 11.
        inkOrigin_ = {float(ink.x) / d - rendered.margin,
                      float(rendered.image.height - ink.y - ink.height) / d - rendered.margin};
        drawnColor_ = colour;
        stale_ = false;
    }
    if (!texture_) return;
    Size size = texture_->size();
    float x0 = inkOrigin_.x, y0 = inkOrigin_.y, x1 = x0 + size.width, y1 = y0 + size.height;
    // White, because the fill and stroke colours are already in the pixels.
    Color tint{255, 255, 255, displayedOpacity()};
    Quad quad;
    quad.corners[0] = {toWorld.apply(Vec2{x0, y0}), 0, 1, tint};
    quad.corners[1] = {toWorld.apply(Vec2{x1, y0}), 1, 1, tint};
    quad.corners[2] = {toWorld.apply(Vec2{x0, y1}), 0, 0, tint};
    quad.corners[3] = {toWorld.apply(Vec2{x1, y1}), 1, 0, tint};
    renderer.drawQuads(texture_, nullptr, Blend::Normal, &quad, 1);
}

}  // namespace engine
