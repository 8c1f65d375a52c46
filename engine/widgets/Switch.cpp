#include "engine/widgets/Switch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A move shorter than this is a tap; the switch flips.
constexpr float kTapSlop = 4;
// The thumb crosses the whole switch in this time when it slides by itself.
constexpr float kSlideTime = 0.15f;
constexpr std::uint8_t kDisabledOpacity = 128;

}  // namespace

bool Switch::init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel, Node* offLabel) {
    if (!Control::init()) return false;
    if (!ENGINE_CHECK(mask && on && off && thumb, "a switch needs a mask, two pictures and a thumb")) return false;
    mask_ = mask, onPicture_ = on, offPicture_ = off, thumb_ = thumb;
    onLabel_ = onLabel, offLabel_ = offLabel;
    setContentSize(mask->contentSize());
    setCascadeOpacity(true);
    setCascadeColor(true);
    for (Node* part : {static_cast<Node*>(on), static_cast<Node*>(off), onLabel, offLabel}) {
        if (!part) continue;
        part->setAnchor({0.5f, 0.5f});
        addChild(part, 0);
    }
    addChild(thumb, 1);
    thumbX_ = slideTo_ = offX();
    placeTrack(thumbX_);
    return true;
}

float Switch::onX() const {
    return contentSize().width - thumb_->contentSize().width / 2;
}

float Switch::offX() const {
    return thumb_->contentSize().width / 2;
}

void Switch::placeTrack(float thumbX) {
    thumbX_ = thumbX;
    float middle = contentSize().height / 2;
    float onWidth = onPicture_->contentSize().width, offWidth = offPicture_->contentSize().width;
    // The on picture ends and the off picture starts under the thumb's centre.
    onPicture_->setPosition({thumbX - onWidth / 2, middle});
    offPicture_->setPosition({thumbX + offWidth / 2, middle});
    thumb_->setPosition({thumbX, middle});
    if (onLabel_) onLabel_->setPosition(onPicture_->position());
    if (offLabel_) offLabel_->setPosition(offPicture_->position());
}

void Switch::setOn(bool on, bool animated) {
    on_ = on;
    slideTo_ = on ? onX() : offX();
    if (animated && isRunning()) {
        updateEveryFrame();
    } else {
        stopUpdating();
        placeTrack(slideTo_);
    }
    emit(ControlEvent::Changed);
}

void Switch::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool Switch::touchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    touchId_ = touch->id();
    grabX_ = toNodeSpace(touch->location()).x - thumbX_;
    dragged_ = false;
    stopUpdating();
    setPressed(true);
    return true;
}

void Switch::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    float x = toNodeSpace(touch->location()).x - grabX_;
    if (!dragged_ && std::abs(x - thumbX_) < kTapSlop) return;
    dragged_ = true;
    placeTrack(std::clamp(x, offX(), onX()));
}

void Switch::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
    bool on = dragged_ ? thumbX_ > (onX() + offX()) / 2 : !on_;
    setOn(on, true);
}

void Switch::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    setPressed(false);
    // An interrupted drag goes back where it was; nothing changed.
    slideTo_ = on_ ? onX() : offX();
    placeTrack(slideTo_);
}

void Switch::update(float dt) {
    float step = (onX() - offX()) / kSlideTime * dt;
    float distance = slideTo_ - thumbX_;
    if (std::abs(distance) <= step) {
        placeTrack(slideTo_);
        stopUpdating();
    } else {
        placeTrack(thumbX_ + (distance > 0 ? step : -step));
    }
}

void Switch::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    if (!visible()) return;
    const Affine toWorld = parentToWorld * nodeToParent();
    // The track is drawn as sharp as the switch is shown: at the window's density times its scale, rounded up so
    // that a switch scaling in makes a new picture only now and then.
    const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    const float density = graphics::pixelsPerPoint() * std::max(1.0f, std::ceil(scale));
    if (drawTrack(renderer, density)) {
        Sprite* track = track_->sprite();
        track->setPosition({contentSize().width / 2, contentSize().height / 2});
        track->visit(renderer, toWorld, true);
        thumb_->visit(renderer, toWorld, true);
        return;
    }
    // Only what lies in the mask's window shows.
    renderer.pushClip(toWorld.apply(Rect{{}, contentSize()}));
    Control::visit(renderer, parentToWorld, parentDirty);
    renderer.popClip();
}

bool Switch::drawTrack(Renderer& renderer, float density) {
    const Size size = contentSize();
    if (!track_ || track_->size() != size || trackDensity_ != density) {
        track_ = RenderTarget::create(size, density);
        trackDensity_ = density;
    }
    if (!track_) return false;
    track_->begin(renderer);
    track_->clear({0, 0, 0, 0});
    // A mask trimmed to its visible pixels covers only part of the window: nothing shows beyond it.
    mask_->setPosition({size.width / 2, size.height / 2});
    const Quad quad = mask_->localQuad();
    const Affine maskToSwitch = mask_->nodeToParent();
    const Vec2 low = maskToSwitch.apply(quad.corners[0].position), high = maskToSwitch.apply(quad.corners[3].position);
    // Rounded inwards to the target's pixels: a pixel that the mask only partly covers is never multiplied by it
    // in full, and would keep the pictures' colour as a seam at the switch's ends.
    const float x0 = std::ceil(low.x * density - 0.01f) / density, y0 = std::ceil(low.y * density - 0.01f) / density;
    const float x1 = std::floor(high.x * density + 0.01f) / density,
                y1 = std::floor(high.y * density + 0.01f) / density;
    renderer.pushClip({{x0, y0}, {x1 - x0, y1 - y0}});
    // In the switch's own points; the parts already carry its opacity and colour.
    for (Node* part :
         {static_cast<Node*>(onPicture_.get()), static_cast<Node*>(offPicture_.get()), onLabel_.get(), offLabel_.get()})
        if (part) part->visit(renderer, Affine{}, true);
    // Then keep only what lies under the mask's opaque pixels.
    mask_->setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
    mask_->visit(renderer, Affine{}, true);
    renderer.popClip();
    track_->end(renderer);
    return true;
}

NodeInfo Switch::info() const {
    NodeInfo info{"Switch"};
    info.picture = (on_ ? onPicture_ : offPicture_)->info().picture;
    info.text = on_ ? "on" : "off";
    return info;
}

}  // namespace engine
