#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/Redraw.h"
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

namespace {
// Another frame of the same pixels looks the same: a loose picture asked for again, or the frames of an animation
// that hold a pose, which a sheet stores once (tiled ones with the same tiles).
bool samePicture(const SpriteFrame* a, const SpriteFrame* b) {
    if (a == b) return true;
    if (!a || !b || a->tiled() != b->tiled() || (a->tiled() && a->tiles() != b->tiles())) return false;
    return a->texture() == b->texture() && a->pixelRect() == b->pixelRect() && a->rotated() == b->rotated() &&
           a->originalSize() == b->originalSize() && a->offset() == b->offset();
}
}  // namespace

void Sprite::setFrame(SpriteFrame* frame) {
    if (!samePicture(frame, frame_.get())) redraw::request();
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
    redraw::change(program_, program);
}

void Sprite::setFlipX(bool flipped) {
    redraw::change(flipX_, flipped);
}

void Sprite::setFlipY(bool flipped) {
    redraw::change(flipY_, flipped);
}

void Sprite::setBlend(Blend blend) {
    redraw::change(blend_, blend);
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

void Sprite::localQuads(std::vector<Quad>& out) const {
    if (!frame_) return;
    if (!frame_->tiled()) {
        out.push_back(localQuad());
        return;
    }
    // Each tile lands where its pixels sit in the trimmed frame. Neighbouring tiles compute their shared edge
    // from the same pixel number, so they meet exactly, and each samples its own border of the frame's
    // neighbouring pixels there, as the whole frame would.
    const Quad whole = localQuad();
    const float left = whole.corners[0].position.x, right = whole.corners[1].position.x;
    const float bottom = whole.corners[0].position.y, top = whole.corners[2].position.y;
    const float d = frame_->texture()->density();
    const Size pixels = frame_->texture()->pixelSize();
    auto x = [&](float px) { return flipX_ ? right - px / d : left + px / d; };
    auto y = [&](float py) { return flipY_ ? bottom + py / d : top - py / d; };
    for (const FrameTile& tile : frame_->tiles()) {
        const Rect& r = tile.inFrame;
        float x0 = x(r.minX()), x1 = x(r.maxX()), yTop = y(r.minY()), yBottom = y(r.maxY());
        float u0 = tile.inTexture.x / pixels.width, u1 = (tile.inTexture.x + r.size.width) / pixels.width;
        float vTop = tile.inTexture.y / pixels.height, vBottom = (tile.inTexture.y + r.size.height) / pixels.height;
        // A flip mirrors the tile's place and its pixels alike; keep the corners' order bottom-left first.
        if (flipX_) std::swap(x0, x1), std::swap(u0, u1);
        if (flipY_) std::swap(yTop, yBottom), std::swap(vTop, vBottom);
        Quad quad;
        quad.corners[0] = {{x0, yBottom}, u0, vBottom, {}};
        quad.corners[1] = {{x1, yBottom}, u1, vBottom, {}};
        quad.corners[2] = {{x0, yTop}, u0, vTop, {}};
        quad.corners[3] = {{x1, yTop}, u1, vTop, {}};
        out.push_back(quad);
    }
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_ || displayedOpacity() == 0) return;
    static std::vector<Quad> quads;  // drawing happens on one thread; kept to spare an allocation a sprite
    quads.clear();
    localQuads(quads);
    Color tint = displayedColor();
    tint.a = displayedOpacity();
    for (Quad& quad : quads) {
        for (Vertex& corner : quad.corners) {
            corner.position = toWorld.apply(corner.position);
            corner.color = tint;
        }
    }
    if (!quads.empty()) renderer.drawQuads(frame_->texture(), program_, blend_, quads.data(), quads.size());
}

NodeInfo Sprite::info() const {
    return {"Sprite", name_, {}};
}

}  // namespace engine
