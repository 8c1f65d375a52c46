#pragma once
// What the two scrolling games (the tree climb and the fall) share and need no screen for: the owls' flights
// across the window, the glide of an arrow move or a side push, the clamp of a tilt move to the cat's bounds,
// the areas of the arrow buttons, the quick pair of two pick-ups close together, and the last level's speed-up.
#include <functional>
#include <optional>

#include "engine/core/Geometry.h"

namespace scroll {

constexpr float kTicksPerSecond = 48;

// The last level's course speeds up by a twentieth at the first score step after each 59 s in the scene; the
// other levels keep their speed.
constexpr float kSpeedUpSeconds = 59;
constexpr float kSpeedUpShare = 0.05f;
float speedUp(int level, float speed);
// A score step that reaches a multiple of this pays the level's reward, and one that crosses it costs the
// kitten some playfulness.
constexpr int kRewardEvery = 100;
// A hit's knock-back costs a point of score for every this many design units the course is thrown back.
constexpr int kKnockBackPerPoint = 5;
// Seconds owl 2 sets off after owl 1.
constexpr float kOwl2Delay = 5;

// One crossing of an owl, in design units: where it appears, where it flies to, and which way its picture
// faces (-1 mirrored, coming in from the left).
struct OwlFlight {
    engine::Vec2 start, end;
    int facing;
};
// Owl 1 or 2; `draw` is the game's random generator, drawn five times in the games' order.
OwlFlight owlFlight(int owl, const std::function<long()>& draw);
// Seconds an owl flies, and how long it then waits out of sight before the next crossing.
constexpr float kOwlFlightTime = 1.6f;
float owlRestTime(int owl);

// How long a glide of `distance` points takes at `pointsPerSecond`; none for a speed of 0 (a paused game),
// when the cat must stay where it is.
std::optional<float> glideTime(float distance, float pointsPerSecond);

// A tilt move of the cat from x by dx, kept within [left, right]: the move to make and whether it was cut.
struct TiltMove {
    float dx;
    bool clamped;
};
TiltMove clampMove(float x, float dx, float left, float right);
// A tilt reading's sideways step: for a reading `ax` (in g) and the cat picture's width in points, larger at
// the level chosen at the last start; and the seconds that step takes at the level played, with the host's
// width scale.
float tiltStep(float catWidthPoints, float ax, int selectedLevel);
float tiltTime(int level, float scaleX);

// A change of `amount` spread evenly over `duration` seconds, taken a frame at a time. A tilt reading comes on
// every frame and replaces the glide under way, so each glide must make its first frame's share of the way
// at once: an action restarted on every frame would never leave its start.
struct Glide {
    float amount = 0, duration = 0, elapsed = 0;
    bool running() const { return elapsed < duration; }
    // The part of the amount due for `dt` more seconds (all of it for a duration of 0).
    float step(float dt);
    void stop() { duration = elapsed = 0; }
};

// The area of an arrow or the pause button for touches: from its box's corner, its picture's size in design
// units, grown by 100 design units on every side.
engine::Rect buttonArea(engine::Rect box, engine::Size picture, float fitX, float fitY);

// Two pick-ups closer together than the window make a quick pair; the first pick-up of a scene never does.
class QuickPair {
public:
    // Records a pick-up at `now` (seconds); true when it completes a pair with the one before.
    bool pickUp(double now, double window);

private:
    std::optional<double> lastPickupTime;
};

}  // namespace scroll
