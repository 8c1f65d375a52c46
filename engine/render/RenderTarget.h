#pragma once
// An offscreen picture that node trees are drawn into: for transitions, snapshots and recoloured stills.
// Its texture holds the bottom row first, as GL draws: a sprite of it shows it upside down unless flipped.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;
class Renderer;

class RenderTarget : public Object {
public:
    // A target of that many points at the window's pixels a point, or at the density given.
    static RenderTarget* create(Size points) { return engine::create<RenderTarget>(points); }
    static RenderTarget* create(Size points, float density) { return engine::create<RenderTarget>(points, density); }
    bool init(Size points);
    bool init(Size points, float density);
    ~RenderTarget() override;

    // Draws into the target until end(); clear() fills it first. Pairs nest.
    void begin(Renderer& renderer);
    void clear(Color color);
    void end(Renderer& renderer);
    // Draws a node tree as the window would show it, offset so that `origin` is the target's bottom-left.
    // Outside begin() and end() it makes its own pair.
    void draw(Renderer& renderer, Node* root, Vec2 origin = {});

    Texture* texture() const;
    // A sprite that shows the target upright, made once; a copy made from its texture alone is upside down.
    Sprite* sprite();
    Size size() const { return points_; }
    // What the target holds, top row first.
    Image image() const;
    // PNG or JPEG by the file's ending; false (logged) when it cannot be written.
    bool save(const std::string& path) const;

    // After a lost context: a new, transparent texture and framebuffer.
    void restore();

private:
    Size points_;
    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
    std::uint32_t framebuffer_ = 0;
    Renderer* drawing_ = nullptr;  // between begin() and end()
};

namespace renderTargets {
void restoreAll();
}  // namespace renderTargets

}  // namespace engine
