#pragma once
// The three lights of the outdoor places. Every place is drawn once for each: the sky, what glows and what is lit
// change with the light, and the colours of things are taken towards its ambient colour and, far away, its haze.
#include <cairo.h>

#include "kit/Draw.h"

namespace places {

using bake::Color;

enum class Time { Dusk, Day, Night };

struct Light {
    Time time;
    Color skyTop, skyUpper, skyLower, skyHorizon;
    Color ambient;  // what the light gives everything it falls on
    double ambientShare;
    double dim;    // 0 at noon; how much darker surfaces are
    Color haze;    // what distant things fade into
    Color window;  // a window pane as seen from outside
    bool lamps;    // street lamps, lanterns and windows glow
};

const Light& light(Time time);

Color mix(Color a, Color b, double t);
// A colour of a thing as this light shows it, `far` from 0 (at hand) to 1 (at the horizon).
Color lit(const Light& light, const char* hex, double far = 0);
Color lit(const Light& light, Color color, double far = 0);

// The sky from the top of the picture down to the horizon and a little below, with the light's sun, or moon
// and stars. `sunX` says where over the horizon the sun sets or the moon hangs.
void sky(cairo_t* c, const Light& light, double width, double horizon, double sunX, int seed);
// A soft round light, for lamps and lit windows at night.
void halo(cairo_t* c, double x, double y, double radius, Color color, double strength);
// Rolling ground from `top` down to `bottom`, its upper edge waving by `wave`.
void ground(cairo_t* c, double width, double top, double bottom, double wave, int seed, const bake::Source& fill,
            const bake::Source& line = {});

}  // namespace places
