#pragma once
// A picture cut by a mask sprite: where the mask is opaque, the picture is cut away. The cut is drawn into a
// render target of the mask's size, which this node shows at the mask's centre.
#include "engine/core/Object.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class MaskedNode : public engine::Node {
public:
    static MaskedNode* createMaskForObject(engine::Node* object, engine::Sprite* mask) {
        return engine::create<MaskedNode>(object, mask);
    }
    bool init(engine::Node* object, engine::Sprite* mask);

    // Draws the object into the result, then cuts it with the mask.
    void mask() { maskWithoutClear(); }
    void maskWithoutClear();
    void maskWithClear(float r, float g, float b, float a);
    // Cuts what the result holds once more, without drawing the object again.
    void reDrawMask();

    virtual engine::RenderTarget* getMasked() const { return masked_.get(); }
    virtual void setMasked(engine::RenderTarget* masked);
    void setObject(engine::Node* object) { object_ = object; }
    void setMask(engine::Sprite* mask);
    engine::Sprite* maskSprite() const { return mask_.get(); }

    // What the mask does to what lies under it: keeps it where the mask is clear. Our pictures are premultiplied,
    // so scaling every channel by the mask's transparency is the cut of alpha and colour together.
    static constexpr engine::Blend kCut = {engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSourceAlpha};

private:
    void drawInto(bool drawObject, const engine::Color* clear);

    engine::Ref<engine::Sprite> mask_;
    engine::Ref<engine::Node> object_;
    engine::Ref<engine::RenderTarget> masked_;
};
