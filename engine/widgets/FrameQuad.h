#pragma once
// Quads cut from a part of a sheet frame, for the widgets that draw pieces of a picture themselves (nine-slice
// pads, progress bars). Internal to the widgets.
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::widgets {

// A frame's picture in points, its trimmed pixels placed at their spot in the untrimmed box.
struct FramePicture {
    Size box;      // untrimmed size
    Rect trimmed;  // where the pixels lie in the box
    SpriteFrame* frame = nullptr;
};
FramePicture pictureOf(SpriteFrame* frame);

// Adds the quads that show the part `part` (in points of the frame's untrimmed box, y up) of the frame, drawn at
// `local` in the node's space: one for a whole frame, one a tile for a tiled one. Parts outside the frame's
// pixels are cut away. Gives how many it added.
std::size_t frameQuads(const FramePicture& picture, Rect part, Rect local, const Affine& toWorld, Color color,
                       std::vector<Quad>& out);

// The node's displayed colour and opacity as one vertex colour.
Color vertexColor(Color displayed, std::uint8_t opacity);

}  // namespace engine::widgets
