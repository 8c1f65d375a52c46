#pragma once
// The pond's rippling surface: a picture drawn on a grid whose points rise and fall in waves that run across
// the window, seen in perspective from the window's centre, so the water seems to swell towards the player.
#include <vector>

#include "engine/render/Sprite.h"

namespace ripple {

// How far the grid point at p (window points) stands out of the screen at a share t (0 to 1) of the effect's
// period: `waves` swells a period, of at most `amplitude` points.
float depthAt(engine::Vec2 p, float t, int waves, float amplitude);
// Where a point standing `depth` points out of the screen shows, seen from `eye` points in front of `centre`.
engine::Vec2 seen(engine::Vec2 p, float depth, engine::Vec2 centre, float eye);

}  // namespace ripple

class RippleSprite : public engine::Sprite {
public:
    static RippleSprite* create(const std::string& picture) { return engine::create<RippleSprite>(picture); }
    using Sprite::init;
    // Runs for ever: `waves` swells every `period` seconds on a grid of columns x rows cells.
    void startWaves(float period, int columns, int rows, int waves, float amplitude);

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    float period_ = 0, elapsed_ = 0, amplitude_ = 0;
    int columns_ = 1, rows_ = 1, waves_ = 0;
    std::vector<engine::Vertex> triangles_;
};
