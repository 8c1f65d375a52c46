#pragma once
// A node whose children move by a share of its own movement: far clouds drift slower than near ones.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Parallax : public Node {
public:
    static Parallax* create() { return engine::create<Parallax>(); }

    // The child stands at `offset` plus `ratio` times the node's own position, in the node's parent's space.
    // Children added the ordinary way move with the node, as anywhere else.
    void add(Node* child, int z, Vec2 ratio, Vec2 offset);

    void onEnter() override;
    // Children are placed every frame, so the tree reads right without drawing, and again as it is drawn.
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) override;
    NodeInfo info() const override { return {"Parallax"}; }

private:
    struct Depth {
        Ref<Node> child;
        Vec2 ratio, offset;
    };
    void placeChildren();
    std::vector<Depth> layers_;
    Vec2 placedAt_;
    bool placed_ = false;
};

}  // namespace engine
