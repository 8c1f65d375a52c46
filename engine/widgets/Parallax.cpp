/*
 * Places registered children against the node's own movement, both in update and in visit, and
 * skips the work while the position is unchanged.
 */
#include "engine/widgets/Parallax.h"

namespace engine {

void Parallax::add(Node* child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    Node::addChild(child, z);
    layers_.push_back({child, ratio, offset});
    // Forces a placement for the new child even if the node has not moved.
    placed_ = false;
    placeChildren();
}

void Parallax::placeChildren() {
    // Children that were taken out of the node since are forgotten.
    std::erase_if(layers_, [this](const Depth& layer) { return layer.child->parent() != this; });
    Vec2 p = position();
    if (placed_ && p == placedAt_) return;
    placed_ = true, placedAt_ = p;
    // Subtracting p cancels the node's own shift. At x 100, ratio 0.25 and offset 10 give -65
    // here, which is 35 in the parent's space.
    for (const Depth& layer : layers_)
        layer.child->setPosition(
            {-p.x + p.x * layer.ratio.x + layer.offset.x, -p.y + p.y * layer.ratio.y + layer.offset.y});
}

void Parallax::onEnter() {
    Node::onEnter();
    updateEveryFrame();
}

void Parallax::update(float) {
    placeChildren();
}

void Parallax::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    placeChildren();
    Node::visit(renderer, parentToWorld, parentDirty);
}

}  // namespace engine
