#pragma once
// An offscreen picture that node trees are drawn into: for transitions, snapshots and recoloured stills.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;
class Renderer;

class RenderTarget : public Object {
public:
    // A target of that many points at the window's pixels a point.
    static RenderTarget* create(Size points) { return engine::create<RenderTarget>(points); }
    bool init(Size points);
    ~RenderTarget() override;

    // Draws into the target until end(); clear() fills it first.
    void begin(Renderer& renderer);
    void clear(Color color);
    void end(Renderer& renderer);
    // Draws a node tree as the window would show it, offset so that `origin` is the target's bottom-left.
    void draw(Renderer& renderer, Node* root, Vec2 origin = {});

    Texture* texture() const;
    Size size() const { return points_; }
    // PNG or JPEG by the file's ending; false (logged) when it cannot be written.
    bool save(const std::string& path) const;

private:
    Size points_;
    Ref<Texture> texture_;
    std::uint32_t framebuffer_ = 0;
};

}  // namespace engine
