#include "engine/widgets/FrameQuad.h"

#include <algorithm>

namespace engine::widgets {

FramePicture pictureOf(SpriteFrame* frame) {
    FramePicture picture;
    picture.frame = frame;
    if (!frame || !frame->texture()) return picture;
    float density = frame->texture()->density();
    Size trimmed = frame->pixelRect().size * (1 / density);
    Size box = frame->originalSize();
    if (box.width <= 0 || box.height <= 0) box = trimmed;
    picture.box = box;
    // Trimmed pixels sit centred in the box, moved by the frame's offset.
    picture.trimmed = {
        {(box.width - trimmed.width) / 2 + frame->offset().x, (box.height - trimmed.height) / 2 + frame->offset().y},
        trimmed};
    return picture;
}

namespace {

// Texture coordinates of a point of the trimmed picture, as fractions (fx right, fy up) of it.
void uvAt(const SpriteFrame& frame, float fx, float fy, float& u, float& v) {
    const Texture& texture = *frame.texture();
    Size pixels = texture.pixelSize();
    Rect r = frame.pixelRect();
    // Exact pixel edges, as sprites use: sheets keep their frames apart with a border of repeated edge pixels,
    // so smooth sampling never reaches a neighbour, and an inset would blur the picture.
    // Texture rows run from the top of the picture; a rotated frame lies a quarter turn clockwise.
    float width = frame.rotated() ? r.size.height : r.size.width;
    float height = frame.rotated() ? r.size.width : r.size.height;
    float left = r.minX(), right = r.minX() + width;
    float top = r.minY(), bottom = r.minY() + height;
    if (frame.rotated()) {
        u = (left + fy * (right - left)) / pixels.width;
        v = (top + fx * (bottom - top)) / pixels.height;
    } else {
        u = (left + fx * (right - left)) / pixels.width;
        v = (bottom + fy * (top - bottom)) / pixels.height;
    }
}

}  // namespace

std::size_t frameQuads(const FramePicture& picture, Rect part, Rect local, const Affine& toWorld, Color color,
                       std::vector<Quad>& out) {
    const SpriteFrame* frame = picture.frame;
    if (!frame || !frame->texture() || part.size.width <= 0 || part.size.height <= 0) return 0;
    const Rect& t = picture.trimmed;
    if (t.size.width <= 0 || t.size.height <= 0) return 0;
    const float sx = local.size.width / part.size.width, sy = local.size.height / part.size.height;

    // The piece of `part` inside `cut` (both in box points), drawn with the texture coordinates that `uv` gives
    // a point of the box.
    const std::size_t before = out.size();
    auto add = [&](Rect cut, auto uv) {
        float x0 = std::max(part.minX(), cut.minX()), x1 = std::min(part.maxX(), cut.maxX());
        float y0 = std::max(part.minY(), cut.minY()), y1 = std::min(part.maxY(), cut.maxY());
        if (x1 <= x0 || y1 <= y0) return;
        // Where the cut piece lands in the node, by the same linear map that takes `part` to `local`.
        float lx0 = local.minX() + (x0 - part.minX()) * sx, lx1 = local.minX() + (x1 - part.minX()) * sx;
        float ly0 = local.minY() + (y0 - part.minY()) * sy, ly1 = local.minY() + (y1 - part.minY()) * sy;
        const Vec2 corners[4] = {{lx0, ly0}, {lx1, ly0}, {lx0, ly1}, {lx1, ly1}};
        const Vec2 points[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        Quad& quad = out.emplace_back();
        for (int i = 0; i < 4; ++i) {
            Vertex& vertex = quad.corners[i];
            vertex.position = toWorld.apply(corners[i]);
            uv(points[i], vertex.u, vertex.v);
            vertex.color = color;
        }
    };

    if (!frame->tiled()) {
        add(t, [&](Vec2 p, float& u, float& v) {
            uvAt(*frame, (p.x - t.minX()) / t.size.width, (p.y - t.minY()) / t.size.height, u, v);
        });
        return out.size() - before;
    }
    // A tiled frame's pixels lie scattered over its texture: each tile is a piece of its own, placed where its
    // pixels sit in the trimmed picture, as a sprite places them.
    const float d = frame->texture()->density();
    const Size pixels = frame->texture()->pixelSize();
    for (const FrameTile& tile : frame->tiles()) {
        const Rect& r = tile.inFrame;
        const float left = t.minX() + r.minX() / d, top = t.maxY() - r.minY() / d;
        const Rect cut{{left, t.maxY() - r.maxY() / d}, {r.size.width / d, r.size.height / d}};
        add(cut, [&](Vec2 p, float& u, float& v) {
            u = (tile.inTexture.x + (p.x - left) * d) / pixels.width;
            v = (tile.inTexture.y + (top - p.y) * d) / pixels.height;
        });
    }
    return out.size() - before;
}

Color vertexColor(Color displayed, std::uint8_t opacity) {
    return {displayed.r, displayed.g, displayed.b, opacity};
}

}  // namespace engine::widgets
