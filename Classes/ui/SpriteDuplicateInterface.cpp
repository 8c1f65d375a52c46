#include "ui/SpriteDuplicateInterface.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

void copyLook(Sprite* copy, Sprite* source) {
    copy->setContentSize(source->contentSize());
    copy->setPosition(source->position());
    copy->setAnchor(source->anchor());
    copy->setZ(source->z());
    copy->setTag(source->tag());
    copy->setScaleX(source->scaleX());
    copy->setScaleY(source->scaleY());
}

void placeChild(Sprite* copy, Node* child, Sprite* childCopy) {
    childCopy->setContentSize(child->contentSize());
    childCopy->setPosition(child->position());
    childCopy->setAnchor(child->anchor());
    copy->addChild(childCopy, child->z(), child->tag());
}

}  // namespace

Sprite* SpriteDuplicateInterface::duplicateSpriteBySpriteFrameOf(Sprite* source) {
    if (!ENGINE_CHECK(source, "a sprite to copy is needed")) return nullptr;
    Sprite* copy = source->texture() && source->frame() ? Sprite::create(source->frame()) : Sprite::create();
    copyLook(copy, source);
    for (Node* child : source->children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            placeChild(copy, child, duplicateSpriteBySpriteFrameOf(sprite));
    }
    return copy;
}

Sprite* SpriteDuplicateInterface::duplicateSpriteByTextureOf(Sprite* source) {
    if (!ENGINE_CHECK(source, "a sprite to copy is needed")) return nullptr;
    // A tiled frame's texture holds its tiles scattered and shared with other frames: shown whole it would be a
    // jumble, so such a copy shows the frame itself.
    SpriteFrame* frame = source->frame();
    Sprite* copy = frame && frame->tiled() ? Sprite::create(frame)
                   : source->texture()     ? Sprite::create(source->texture())
                                           : Sprite::create();
    copyLook(copy, source);
    for (Node* child : source->children()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        // Every part of a tree copied this way is a sprite; anything else is reported and left out.
        if (!ENGINE_CHECK(sprite, "every child of a sprite copied by texture must be a sprite")) continue;
        placeChild(copy, child, duplicateSpriteByTextureOf(sprite));
    }
    return copy;
}
