/*
 * Draws a sprite as a grid of triangles whose corners are shifted by a moving wave. Starting the
 * waves stores the grid and turns on frame updates; each update advances the time within the
 * period, and each draw rebuilds the triangles from that time alone.
 */
#include "minigames/fish/Ripple.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"

using namespace engine;

namespace ripple {

float depthAt(Vec2 p, float t, int waves, float amplitude) {
    // Points with the same x + y rise together, so the crests lie on diagonals. A whole number of
    // waves makes the shares 0 and 1 agree, and the loop shows no jump.
    return std::sin(std::numbers::pi_v<float> * t * waves * 2 + (p.x + p.y) * 0.01f) * amplitude;
}

Vec2 seen(Vec2 p, float depth, Vec2 centre, float eye) {
    // A point level with the eye or beyond it would divide by zero or flip over, so it stays where
    // it is.
    if (eye - depth <= 1) return p;
    const float k = eye / (eye - depth);
    return {centre.x + (p.x - centre.x) * k, centre.y + (p.y - centre.y) * k};
}

}  // namespace ripple

void RippleSprite::startWaves(float period, int columns, int rows, int waves, float amplitude) {
    period_ = period;
    // At least one cell each way keeps the grid shares in draw from dividing by zero.
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    waves_ = waves;
    amplitude_ = amplitude;
    elapsed_ = 0;
    updateEveryFrame();
}

void RippleSprite::update(float dt) {
    if (period_ <= 0) return;
    elapsed_ = std::fmod(elapsed_ + dt, period_);
    redraw::request();  // the waves run on by themselves
}

void RippleSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame() || displayedOpacity() == 0) return;
    const Quad quad = localQuad();
    // Two opposite corners are enough, as the rest is interpolated between them.
    const Vertex& bl = quad.corners[0];
    const Vertex& tr = quad.corners[3];
    Color tint = displayedColor();
    tint.a = displayedOpacity();
    const Size window = Director::shared().winSize();
    const Vec2 centre{window.width / 2, window.height / 2};
    // The eye stands where a 60-degree view just takes in the window's height.
    const float eye = window.height / 1.1566f;
    const float t = period_ > 0 ? elapsed_ / period_ : 0;

    auto corner = [&](int i, int j) {
        const float a = float(i) / columns_, b = float(j) / rows_;
        Vertex v;
        const Vec2 local{bl.position.x + (tr.position.x - bl.position.x) * a,
                         bl.position.y + (tr.position.y - bl.position.y) * b};
        // The wave is taken in window coordinates, so it does not stretch with the sprite's scale.
        const Vec2 world = toWorld.apply(local);
        v.position = ripple::seen(world, ripple::depthAt(world, t, waves_, amplitude_), centre, eye);
        v.u = bl.u + (tr.u - bl.u) * a;
        v.v = bl.v + (tr.v - bl.v) * b;
        v.color = tint;
        return v;
    };
    triangles_.clear();
    // Six vertices a cell: a grid of 15 by 10 needs 900.
    triangles_.reserve(std::size_t(columns_) * rows_ * 6);
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            const Vertex a = corner(i, j), b = corner(i + 1, j), c = corner(i, j + 1), d = corner(i + 1, j + 1);
            triangles_.insert(triangles_.end(), {a, b, c, b, d, c});
        }
    renderer.drawTriangles(frame()->texture(), program(), blend(), triangles_.data(), triangles_.size());
}
