/*
 * Turns touch points into a tapering triangle strip. push adds points at the front of the path,
 * drops the oldest beyond the limit and rebuilds the strip; pop shortens the path from the tail,
 * on a timer while the drain interval is positive. The strip arrays keep their full size, so only
 * the first stripVertexCount() entries count, and draw reads just those.
 */
#include "ui/TouchTrail.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Redraw.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265358979323846f;
float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

float trailDirection(Vec2 v) {
    // A zero x is settled first because the division below can't take it.
    if (v.x == 0) {
        if (v.y == 0) return 0;
        return v.y > 0 ? kPi / 2 : -kPi / 2;
    }
    if (v.y == 0 && v.x < 0) return -kPi;
    const float angle = std::atan(v.y / v.x);
    // The arctangent covers only the right half-plane, so vectors to the left are turned by pi:
    // (-1, -1) gives pi / 4 + pi = 5 pi / 4.
    return v.x < 0 ? angle + kPi : angle;
}

// The engine draws in points, so the trail keeps its points and stroke as given and lets the node's
// transform take them to the screen.
bool TouchTrail::init(const std::string& textureFile, float strokePoints, int limit) {
    if (!Node::init()) return false;
    setColor(Color::white());
    setOpacity(255);
    texture = textures::load(textureFile);
    stroke = strokePoints;
    ENGINE_CHECK(limit >= kPointLimitMin, "point limit should be >= POINT_LIMIT_MIN");
    // A limit below three could not hold a ribbon; it is raised so that the strip arrays stay in bounds.
    pointLimit = limit < kPointLimitMin ? kPointLimitMin : limit;
    // The head and the tail take one vertex each and every point between them two: a limit of 3
    // needs 1 + 2 + 1 = 4.
    vertices.assign(std::size_t(2 * (pointLimit - 1)), {});
    texCoords.assign(vertices.size(), {});
    path.reserve(std::size_t(pointLimit) + 1);
    removeWhenDrained = false;
    return true;
}

void TouchTrail::setTexture(Texture* value) {
    if (value == texture.get()) return;
    texture = value;
    redraw::request();
}

void TouchTrail::setStroke(float points) {
    if (points != stroke) redraw::request();
    stroke = points;
}

void TouchTrail::push(Vec2 point) {
    redraw::request();
    if (path.empty()) {
        path.push_back(point);
        return;
    }
    const Vec2 first = path.front();
    const float d = length(point - first);
    if (d < kPointSpacing) {
        path.insert(path.begin(), point);
    } else {
        // A jump of 25 gives n = 3, so points land about 8.3 and 16.7 along the way and then on
        // the touch itself, which is stored exactly rather than through rounded steps.
        const int n = int(d / kPointSpacing) + 1;
        const Vec2 step = (point - first) * (1 / float(n));
        for (int i = 1; i <= n; ++i) path.insert(path.begin(), i == n ? point : first + step * float(i));
    }
    // The oldest points sit at the end, so this trims the tail and keeps the strip within its
    // arrays.
    if (path.size() > std::size_t(pointLimit)) path.resize(std::size_t(pointLimit));
    populateVertices();
}

void TouchTrail::populateVertices() {
    const std::size_t count = path.size();
    if (count < 2) return;
    const float dd = stroke / float(count);
    vertices[0] = path[0];
    texCoords[0] = {0, 0.5f};
    Vec2 prev = path[0];
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const Vec2 cur = path[i];
        // This is the half-width at the point. With a stroke of 8 and four points, the two inner
        // points get 6 and 4.
        const float w = stroke - float(i) * dd;
        const float angle = trailDirection(cur - prev);
        const float along = length(cur - prev);
        const float c = std::cos(angle), s = std::sin(angle);
        // Turns an offset about the previous point into the segment's direction, so (along, w) and
        // (along, -w) land w to either side of the current point.
        auto around = [&](float x, float y) { return Vec2{prev.x + x * c - y * s, prev.y + x * s + y * c}; };
        vertices[2 * i - 1] = around(along, w);
        vertices[2 * i] = around(along, -w);
        texCoords[2 * i - 1] = {0.5f, 1};
        texCoords[2 * i] = {0.5f, 0};
        prev = cur;
    }
    // The first pair's middle texture column is replaced by one nearer the head. With two points
    // there is no pair, and index 1 belongs to the tail.
    if (count > 2) {
        texCoords[1] = {0.25f, 1};
        texCoords[2] = {0.25f, 0};
    }
    vertices[2 * count - 3] = path[count - 1];
    texCoords[2 * count - 3] = {0.75f, 0.5f};
}

void TouchTrail::pop(int n) {
    if (n > 0 && !path.empty()) redraw::request();
    while (!path.empty() && n > 0) {
        path.pop_back();
        --n;
    }
    // The taper depends on the number of points, so the whole strip is rebuilt. Below three points
    // nothing is drawn and the old strip may stay.
    if (path.size() >= 3) populateVertices();
}

void TouchTrail::autoCleanup() {
    removeWhenDrained = true;
    // A drain that is already running keeps its own pace.
    if (drainInterval <= 0) setDrainInterval(1 / 60.f);
}

void TouchTrail::setDrainInterval(float seconds) {
    drainInterval = seconds;
    if (seconds > 0) {
        schedule(&TouchTrail::popLastOne, seconds);
    } else {
        unschedule(&TouchTrail::popLastOne);
    }
}

void TouchTrail::popLastOne(float /*dt*/) {
    pop(kPointsDrainedAStep);
    if (removeWhenDrained && path.size() <= 2) {
        path.clear();
        // Removal comes last, since the parent may hold the final reference to the trail.
        removeFromParent(true);
    }
}

void TouchTrail::draw(Renderer& renderer, const Affine& toWorld) {
    if (path.size() < 3) return;
    const std::size_t strip = stripVertexCount();
    Color tint = displayedColor();
    tint.a = displayedOpacity();
    triangles.clear();
    // Each vertex with the next two makes a triangle, so a strip of 4 becomes 0-1-2 and 1-2-3.
    for (std::size_t k = 0; k + 2 < strip; ++k) {
        for (std::size_t j = k; j < k + 3; ++j) {
            triangles.push_back({toWorld.apply(vertices[j]), texCoords[j].x, texCoords[j].y, tint});
        }
    }
    renderer.drawTriangles(texture, nullptr, Blend::Normal, triangles.data(), triangles.size());
}
