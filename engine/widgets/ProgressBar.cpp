#include "engine/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/scene/Redraw.h"
#include "engine/widgets/FrameQuad.h"

namespace engine {

bool ProgressBar::init(Sprite* sprite) {
    if (!Node::init()) return false;
    sprite_ = sprite;
    setAnchor({0.5f, 0.5f});
    if (sprite) setContentSize(sprite->contentSize());
    return true;
}

void ProgressBar::setPercentage(float percent) {
    percent = std::clamp(percent, 0.f, 100.f);
    redraw::change(percentage_, percent);
}

void ProgressBar::setOrigin(Vec2 origin) {
    redraw::change(origin_, origin);
}

void ProgressBar::setGrowth(Vec2 growth) {
    redraw::change(growth_, growth);
}

Rect ProgressBar::shownPart() const {
    Size size = contentSize();
    float p = percentage_ / 100;
    // Along each axis the shown share runs from 1 (rate 0) to the percentage (rate 1), grown from the midpoint.
    auto span = [p](float rate, float mid, float& low, float& high) {
        rate = std::clamp(rate, 0.f, 1.f), mid = std::clamp(mid, 0.f, 1.f);
        float share = rate * p + (1 - rate);
        low = mid * (1 - share);
        high = low + share;
    };
    float x0, x1, y0, y1;
    span(growth_.x, origin_.x, x0, x1);
    span(growth_.y, origin_.y, y0, y1);
    return {{x0 * size.width, y0 * size.height}, {(x1 - x0) * size.width, (y1 - y0) * size.height}};
}

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld) {
    if (!sprite_ || !sprite_->frame() || percentage_ <= 0) return;
    widgets::FramePicture picture = widgets::pictureOf(sprite_->frame());
    Size size = contentSize();
    if (picture.box.width <= 0 || picture.box.height <= 0) return;
    Rect shown = shownPart();
    // The picture is stretched over the node's size; cut the same share of it.
    float kx = picture.box.width / size.width, ky = picture.box.height / size.height;
    Rect part{{shown.minX() * kx, shown.minY() * ky}, {shown.size.width * kx, shown.size.height * ky}};
    Color color = widgets::vertexColor(displayedColor(), displayedOpacity());
    static std::vector<Quad> quads;  // drawing happens on one thread; kept to spare an allocation a frame
    quads.clear();
    if (widgets::frameQuads(picture, part, shown, toWorld, color, quads))
        renderer.drawQuads(sprite_->frame()->texture(), sprite_->program(), Blend::Normal, quads.data(), quads.size());
}

NodeInfo ProgressBar::info() const {
    NodeInfo info{"ProgressBar"};
    if (sprite_) info.picture = sprite_->info().picture;
    return info;
}

}  // namespace engine
