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

bool frameQuad(const FramePicture& picture, Rect part, Rect local, const Affine& toWorld, Color color, Quad& quad) {
    if (!picture.frame || !picture.frame->texture() || part.size.width <= 0 || part.size.height <= 0) return false;
    const Rect& t = picture.trimmed;
    float x0 = std::max(part.minX(), t.minX()), x1 = std::min(part.maxX(), t.maxX());
    float y0 = std::max(part.minY(), t.minY()), y1 = std::min(part.maxY(), t.maxY());
    if (x1 <= x0 || y1 <= y0 || t.size.width <= 0 || t.size.height <= 0) return false;

    // Where the cut part lands in the node, by the same linear map that takes `part` to `local`.
    float sx = local.size.width / part.size.width, sy = local.size.height / part.size.height;
    float lx0 = local.minX() + (x0 - part.minX()) * sx, lx1 = local.minX() + (x1 - part.minX()) * sx;
    float ly0 = local.minY() + (y0 - part.minY()) * sy, ly1 = local.minY() + (y1 - part.minY()) * sy;
    float fx0 = (x0 - t.minX()) / t.size.width, fx1 = (x1 - t.minX()) / t.size.width;
    float fy0 = (y0 - t.minY()) / t.size.height, fy1 = (y1 - t.minY()) / t.size.height;

    const Vec2 corners[4] = {{lx0, ly0}, {lx1, ly0}, {lx0, ly1}, {lx1, ly1}};
    const float fxs[4] = {fx0, fx1, fx0, fx1}, fys[4] = {fy0, fy0, fy1, fy1};
    for (int i = 0; i < 4; ++i) {
        Vertex& vertex = quad.corners[i];
        vertex.position = toWorld.apply(corners[i]);
        uvAt(*picture.frame, fxs[i], fys[i], vertex.u, vertex.v);
        vertex.color = color;
    }
    return true;
}

Color vertexColor(Color displayed, std::uint8_t opacity) {
    return {displayed.r, displayed.g, displayed.b, opacity};
}

}  // namespace engine::widgets
