#pragma once
// A picture cut into nine parts by four insets, so that it can take any size: the corners keep their size, the
// edges stretch along their length and the centre both ways. Pads, popup windows and button backgrounds.
#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const Insets&) const = default;
};

// One of the nine pieces: the part of the picture (its points, y up) and where it lands in the node.
struct SlicePiece {
    Rect part, local;
};
// The pieces for a picture of `picture` points stretched to `size`, row by row from the bottom-left. A size
// smaller than two caps shrinks the caps alike; pieces left with no area come back empty.
std::array<SlicePiece, 9> nineSlices(Size picture, Insets insets, Size size);

class NineSliceSprite : public Node {
public:
    // A picture file or a sheet frame, named as Sprite::create names them. The cap rectangle is the stretching
    // centre in the picture's points, measured from its top-left corner; an empty one means the middle third.
    static NineSliceSprite* create(const std::string& name, Rect caps = {}) {
        return engine::create<NineSliceSprite>(name, caps);
    }
    static NineSliceSprite* create(SpriteFrame* frame, Rect caps = {}) {
        return engine::create<NineSliceSprite>(frame, caps);
    }
    bool init() override { return init(static_cast<SpriteFrame*>(nullptr), {}); }
    bool init(const std::string& name, Rect caps);
    bool init(SpriteFrame* frame, Rect caps);

    // The content size is what the picture is stretched to; a new sprite has the picture's own size.
    // The picture's own size in points.
    Size originalSize() const;

    void setCapRect(Rect caps);
    void setInsets(Insets insets);
    Insets insets() const { return insets_; }
    SpriteFrame* frame() const { return frame_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override { return {"NineSliceSprite", name_}; }

private:
    Ref<SpriteFrame> frame_;
    Insets insets_;
    std::string name_;
};

}  // namespace engine
