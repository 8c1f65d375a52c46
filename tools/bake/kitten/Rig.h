#pragma once
// The kitten: one rig posed by a handful of numbers, drawn on a 200 x 215 point canvas with its feet on the
// bottom edge. Fur is drawn in greens with red equal to blue and the iris in blues with red equal to green, so
// that the recolour shader can take out each pixel's share of those keys and put the chosen coat in its place.
#include <cairo.h>

namespace kitten {

constexpr double kCanvasWidth = 200, kCanvasHeight = 215;

// Every number is 0 at the still picture; the comments give the range a clip normally uses.
struct Pose {
    // Head.
    double yaw = 0;     // -1 looks to the left of the screen .. 1 to the right
    double pitch = 0;   // -1 down .. 1 up
    double tilt = 0;    // degrees, clockwise
    double lids = 0;    // 0 open .. 1 shut
    double smile = 0;   // shut eyes arch upwards above 0.5
    double mouth = 0;   // 0 shut .. 1 wide
    double tongue = 0;  // 0 in .. 1 out
    double chew = 0;    // 0 .. 1, the small mouth of chewing
    double ears = 0;    // degrees of droop, both ears
    double earL = 0;    // extra degrees on the left ear, for a flick
    double earR = 0;
    double lookX = 0, lookY = 0;  // where the irises glance, -1 .. 1, on top of yaw and pitch
    double pupil = 0;             // 0 normal .. 1 wide and pleading
    double worry = 0;             // 0 .. 1, brows up and inward
    double sick = 0;              // 0 .. 1, flushed cheeks and tired eyes
    double headX = 0, headY = 0;  // points that the head moves off the neck (y down)
    double sink = 0;              // points the head sinks into the shoulders

    // Body.
    double lean = 0;      // degrees the body leans, turning about the feet
    double bodyYaw = 0;   // -1 .. 1, the body turns with the head into three-quarter view
    double breath = 0;    // 0 .. 1, chest swells
    double crouch = 0;    // 0 .. 1, shoulders and head down to a bowl on the floor
    double lie = 0;       // 0 sits .. 1 lies down
    double curl = 0;      // 0 .. 1, lying head down on the paws with the tail wrapped in front
    double beg = 0;       // 0 .. 1, sits up with both front paws raised
    double pawR = 0;      // 0 .. 1, the right front paw rises to the mouth (the left of the screen)
    double scratch = 0;   // 0 .. 1, the left hind leg rises to the ear (the right of the screen)
    double tail = 0;      // degrees of swing
    double tailCurl = 0;  // -1 .. 1, the tip curls in or out
    double reachL = 0;    // 0 .. 1, a front paw reaches up above the head, as in climbing
    double reachR = 0;
    double spread = 0;    // 0 .. 1, all four legs out to the sides, as in a tumble
    double spin = 0;      // degrees the whole cat turns about its middle
    double x = 0, y = 0;  // points the whole cat moves on the canvas (y down)
    double snooze = 0;    // 0 none, 1 .. 2 the sleeping z's rise through one cycle
};

Pose mix(const Pose& a, const Pose& b, double t);
// Rounds every number so that poses computed by different roads but meant to be equal draw equal bytes.
Pose settle(const Pose& pose);
bool operator==(const Pose& a, const Pose& b);

enum class Part { Whole, Head, Body };

// Draws the kitten with the canvas's top-left corner at the current origin, in points.
void draw(cairo_t* cr, const Pose& pose, Part part = Part::Whole);
// The kitten seen from behind, as it climbs, on the same canvas. Of the pose it takes the reaches (a front paw up,
// the hind foot of the other side up with it), the spread of the hind legs, the ears, the head's tilt and place,
// the tail's swing, the lean and the whole cat's place.
void drawFromBehind(cairo_t* cr, const Pose& pose);

// Where the still kitten's features lie on its canvas (points, top-left origin, y down), for pictures that are
// laid over it, such as the clothes of the dressed cat.
struct Landmarks {
    double headX, headY;  // centre of the head
    double eyeLeftX, eyeRightX, eyeY;
    double noseY, chinY, collarY;  // the collar sits where the head meets the chest
    double earTipY;
    double feetY;
};
Landmarks landmarks();

// A bowl on the floor with its rim's centre at the origin, grown from nothing, with food in it.
void drawBowl(cairo_t* cr, double grow, double food);

// The still picture that most clips start and end on.
inline Pose still() {
    return {};
}

}  // namespace kitten
