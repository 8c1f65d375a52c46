#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/storage/Files.h"

namespace engine {

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});  // pictures are placed by their centre
    return true;
}

bool Sprite::init(const std::string& name) {
    if (!Sprite::init()) return false;
    bool frameOnly = !name.empty() && name.front() == '#';
    std::string key = frameOnly ? name.substr(1) : name;
    name_ = key;
    SpriteFrame* found = sheets::frame(key);
    if (frameOnly && found && !found->inAtlas()) found = nullptr;  // "#name" never reads a loose file
    if (!found) {
        log("Sprite: no picture %s", name.c_str());
        files::reportMissingAsset(key);
        return true;
    }
    setFrame(found);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!Sprite::init()) return false;
    if (frame) {
        name_ = frame->name();
        setFrame(frame);
    }
    return true;
}

bool Sprite::init(Texture* texture, Rect pixelRect) {
    if (!Sprite::init()) return false;
    if (!texture) return true;
    if (pixelRect.size.width <= 0 || pixelRect.size.height <= 0) pixelRect = {{}, texture->pixelSize()};
    name_ = texture->path();
    setFrame(SpriteFrame::create(texture, pixelRect));
    return true;
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) {
        setContentSize(frame->originalSize());
        if (!frame->name().empty()) name_ = frame->name();
    }
}

bool Sprite::setFrame(const std::string& name) {
    SpriteFrame* found = sheets::frame(name);
    if (!found) {
        log("Sprite: no frame %s", name.c_str());
        return false;
    }
    setFrame(found);
    return true;
}

void Sprite::setProgram(ShaderProgram* program) {
    program_ = program;
}

Quad Sprite::localQuad() const {
    Quad quad;
    if (!frame_) return quad;
    Texture* texture = frame_->texture();
    Size full = frame_->originalSize(), trimmed = frame_->trimmedSize();
    Vec2 offset = frame_->offset();
    // The trimmed picture sits where it sat in the untrimmed one; a flip mirrors it within the untrimmed box.
    float x0 = (full.width - trimmed.width) / 2 + offset.x;
    float y0 = (full.height - trimmed.height) / 2 + offset.y;
    if (flipX_) x0 = full.width - x0 - trimmed.width;
    if (flipY_) y0 = full.height - y0 - trimmed.height;
    float x1 = x0 + trimmed.width, y1 = y0 + trimmed.height;

    // Exact pixel edges, so that a picture drawn at its own density is copied pixel for pixel. Sheets keep
    // their frames apart with a border of repeated edge pixels, so smooth sampling never reaches a neighbour.
    Rect r = frame_->pixelRect();
    float w = texture->pixelSize().width, h = texture->pixelSize().height;
    float u0 = r.minX() / w, u1 = r.maxX() / w;
    float vTop = r.minY() / h, vBottom = r.maxY() / h;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vTop, vBottom);

    quad.corners[0] = {{x0, y0}, u0, vBottom, {}};
    quad.corners[1] = {{x1, y0}, u1, vBottom, {}};
    quad.corners[2] = {{x0, y1}, u0, vTop, {}};
    quad.corners[3] = {{x1, y1}, u1, vTop, {}};
    return quad;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_ || displayedOpacity() == 0) return;
    Quad quad = localQuad();
    Color tint = displayedColor();
    tint.a = displayedOpacity();
    for (Vertex& corner : quad.corners) {
        corner.position = toWorld.apply(corner.position);
        corner.color = tint;
    }
    renderer.drawQuads(frame_->texture(), program_, blend_, &quad, 1);
}

NodeInfo Sprite::info() const {
    return {"Sprite", name_, {}};
}

}  // namespace engine
