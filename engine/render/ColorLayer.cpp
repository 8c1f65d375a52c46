/*
 * Fills a layer's content rectangle with one flat-coloured quad, its corners already taken to
 * world space.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    if (displayedOpacity() == 0) return;
    Size size = contentSize();
    Color fill = displayedColor();
    // Replaces the colour's own alpha; the two are not multiplied.
    fill.a = displayedOpacity();
    Quad quad;
    // Row by row, not around the edge.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    for (int i = 0; i < 4; ++i) quad.corners[i] = {toWorld.apply(corners[i]), 0, 0, fill};
    renderer.drawQuads(nullptr, nullptr, Blend::Normal, &quad, 1);
}

}  // namespace engine
