/*
 * Works out movement for a scrolling game: owl flight paths, tilt moves held between two edges,
 * glides spread over time steps, and touch areas. The free functions keep no state, while Glide
 * and QuickPair remember progress between calls.
 */
#include "minigames/scroll/ScrollRules.h"

#include <algorithm>
#include <cmath>

#include "minigames/frame/FrameRules.h"

namespace scroll {

float speedUp(int level, float speed) {
    return level == minigame::kLastLevel ? speed + speed * kSpeedUpShare : speed;
}

OwlFlight owlFlight(int owl, const std::function<long()>& draw) {
    // All five draws happen whichever owl or side is chosen, so each call advances the source
    // equally. Negative draws would leave the ranges below.
    const bool fromLeft = draw() % 2 == 0;
    // Start x, start y, end x, end y, drawn in that order.
    const long a = draw(), b = draw(), c = draw(), d = draw();
    auto f = [](long value) { return float(value); };
    if (owl == 1) {
        if (fromLeft) return {{f(a % 100 - 200), f(b % 500 + 700)}, {f(c % 450 + 200), f(d % 250 - 600)}, -1};
        return {{f(a % 100 + 700), f(b % 100 + 600)}, {f(c % 300 - 450), f(d % 300 - 350)}, 1};
    }
    if (fromLeft) return {{f(a % 100 - 200), f(b % 600 + 400)}, {f(c % 450 + 700), f(d % 550 - 400)}, -1};
    return {{f(a % 400 + 800), f(b % 500 + 700)}, {f(c % 300 - 650), f(d % 550 - 400)}, 1};
}

float owlRestTime(int owl) {
    return owl == 1 ? 23.f : 65.f;
}

std::optional<float> glideTime(float distance, float pointsPerSecond) {
    // The negated test also refuses a NaN speed.
    if (!(pointsPerSecond > 0) || !std::isfinite(distance)) return std::nullopt;
    return std::fabs(distance) / pointsPerSecond;
}

TiltMove clampMove(float x, float dx, float left, float right) {
    const float target = x + dx;
    // At x 90, dx 20 and right 100, the move is cut to 10 and flagged true.
    if (left >= target) return {left - x, true};
    if (target >= right) return {right - x, true};
    return {dx, false};
}

float tiltStep(float catWidthPoints, float ax, int selectedLevel) {
    return catWidthPoints * ax * 1.3f * 2 * (float(selectedLevel) / 100 + 1);
}

float tiltTime(int level, float scaleX) {
    return (0.5f - 0.02f * float(level)) * 0.5f * scaleX;
}

engine::Rect buttonArea(engine::Rect box, engine::Size picture, float fitX, float fitY) {
    return {box.origin.x - 100 * fitX, box.origin.y - 100 * fitY, picture.width * fitX + 200 * fitX,
            picture.height * fitY + 200 * fitY};
}

float Glide::step(float dt) {
    if (!running() || !(dt > 0)) return 0;
    // The last step is cut to the time left, so the steps add up to amount: with 0.1 of 1 second
    // left, dt 0.3 yields a tenth of it.
    const float share = std::min(dt, duration - elapsed);
    elapsed += share;
    return amount * share / duration;
}

bool QuickPair::pickUp(double now, double window) {
    const bool pair = lastPickupTime && now - *lastPickupTime < window;
    // Stored even after a pair, so three quick pickups make two pairs.
    lastPickupTime = now;
    return pair;
}

}  // namespace scroll
