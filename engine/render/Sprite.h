#pragma once
// A picture on screen: a sheet frame or a picture file, tinted, faded, flipped, optionally through a program.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // A picture file, or a frame already in the sheet cache: "#name" takes only a frame. A name that is
    // neither is logged, and gives an empty sprite, so that the screen around it still works.
    static Sprite* create(const std::string& name) { return engine::create<Sprite>(name); }
    static Sprite* create(SpriteFrame* frame) { return engine::create<Sprite>(frame); }
    // A pixel rectangle of a texture, y down from the top; a zero rectangle takes the whole texture.
    static Sprite* create(Texture* texture, Rect pixelRect = {}) { return engine::create<Sprite>(texture, pixelRect); }
    static Sprite* create() { return engine::create<Sprite>(); }
    bool init() override;
    bool init(const std::string& name);
    bool init(SpriteFrame* frame);
    bool init(Texture* texture, Rect pixelRect);

    // Shows another frame; the content size becomes the frame's untrimmed size.
    void setFrame(SpriteFrame* frame);
    // Looks the frame up in the sheet cache; logs and keeps the current one when it is missing.
    bool setFrame(const std::string& name);
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setProgram(ShaderProgram* program);
    ShaderProgram* program() const { return program_; }
    void setBlend(Blend blend);
    Blend blend() const { return blend_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override;

    // The quad that draw() emits, in the node's own points: the trimmed frame's. A tiled frame emits a quad a
    // tile instead, which together cover the same place with the same pixels.
    Quad localQuad() const;
    // Appends the quads that draw() emits, in the node's own points.
    void localQuads(std::vector<Quad>& out) const;

private:
    Ref<SpriteFrame> frame_;
    Ref<ShaderProgram> program_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false, flipY_ = false;
    std::string name_;
};

}  // namespace engine
