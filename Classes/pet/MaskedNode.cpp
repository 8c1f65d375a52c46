/*
 * Cuts a picture with a mask by drawing both into an off-screen render target, whose sprite this
 * node shows as its child. init() sizes the target from the mask, and the public drawing calls all
 * end in drawInto(), which does nothing without a target and a mask.
 */
#include "pet/MaskedNode.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

bool MaskedNode::init(engine::Node* object, engine::Sprite* mask) {
    ENGINE_CHECK(object, "Invalid sprite for object");
    ENGINE_CHECK(mask, "Invalid sprite for mask");
    object_ = object;
    setMask(mask);
    engine::Size size = mask ? mask->contentSize() : engine::Size{};
    // Fractions are dropped: a mask of 100.7 by 50.2 gets a target of 100 by 50, and one under 1
    // either way gets none.
    engine::Size whole = {float(int(size.width)), float(int(size.height))};
    if (whole.width > 0 && whole.height > 0) {
        float density = mask->texture() ? mask->texture()->density() : 1;
        setMasked(engine::RenderTarget::create(whole, density));
    }
    setContentSize(whole);
    return true;
}

void MaskedNode::setMasked(engine::RenderTarget* masked) {
    if (masked_ && masked_->sprite()) masked_->sprite()->removeFromParent();
    masked_ = masked;
    if (!masked_) return;
    engine::Sprite* shown = masked_->sprite();
    if (!shown) return;
    shown->setPosition({0.5f * masked_->size().width, 0.5f * masked_->size().height});
    addChild(shown);
}

void MaskedNode::setMask(engine::Sprite* mask) {
    mask_ = mask;
    if (mask_) mask_->setBlend(kCut);
}

void MaskedNode::maskWithoutClear() {
    drawInto(true, nullptr);
}

void MaskedNode::maskWithClear(float r, float g, float b, float a) {
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float v) { return std::uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    engine::Color clear = {byte(r), byte(g), byte(b), byte(a)};
    drawInto(true, &clear);
}

void MaskedNode::reDrawMask() {
    drawInto(false, nullptr);
}

void MaskedNode::drawInto(bool drawObject, const engine::Color* clear) {
    if (!masked_ || !mask_) return;
    engine::Renderer& renderer = engine::Director::shared().renderer();
    masked_->begin(renderer);
    if (clear) masked_->clear(*clear);
    if (drawObject && object_) masked_->draw(renderer, object_.get());
    // The mask goes last, since its blend scales what the target already holds.
    masked_->draw(renderer, mask_.get());
    masked_->end(renderer);
}
