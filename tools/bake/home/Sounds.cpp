// The care actions' sounds: crunching a meal, lapping a drink or soft food, and a bubbly wash.
#include <cmath>

#include "HomePictures.h"
#include "kit/Synth.h"

using namespace bake;
using namespace bake::synth;

namespace {

// Small teeth on kibble: short bright crunches in an uneven chewing rhythm, each a little different.
Samples crunching() {
    Samples out = silence(1.6);
    Noise timing(61);
    double at = 0.0;
    for (int bite = 0; bite < 9; ++bite) {
        Samples crunch = Noise(70 + bite).white(0.07);
        filter(crunch, Filter::BandPass, line({{0, 2200 + 900 * timing.uniform()}}), 1.6);
        envelope(crunch, 0.002, 0.03, 0.03);
        Samples thud = sine(0.05, glide({{0, 180}, {0.05, 120}}));
        envelope(thud, 0.002, 0.02, 0.02);
        mix(out, crunch, at, 0.7);
        mix(out, thud, at, 0.25);
        at += 0.13 + 0.06 * timing.uniform();
    }
    fadeOut(out, 0.08);
    return out;
}

// A tongue in milk: soft wet laps, a falling blip in a band of water noise, in a steady rhythm.
Samples lapping() {
    Samples out = silence(1.6);
    for (int lap = 0; lap < 8; ++lap) {
        const double at = 0.02 + lap * 0.19;
        Samples blip = sine(0.06, glide({{0, 900}, {0.05, 380}}));
        envelope(blip, 0.003, 0.03, 0.02);
        Samples wet = Noise(90 + lap).white(0.08);
        filter(wet, Filter::BandPass, glide({{0, 1400}, {0.08, 700}}), 3);
        envelope(wet, 0.004, 0.04, 0.03);
        mix(out, blip, at, 0.45);
        mix(out, wet, at + 0.01, 0.5);
    }
    fadeOut(out, 0.08);
    return out;
}

// Soap and water: a swish of running water under a stream of little bubbles rising in pitch as they pop.
Samples washing() {
    const double length = 1.0;
    Samples out = Noise(111).white(length);
    filter(out, Filter::BandPass, glide({{0, 900}, {0.5, 1500}, {1.0, 800}}), 0.9);
    gain(out, glide({{0, 0.0}, {0.1, 0.22}, {0.8, 0.2}, {1.0, 0.0}}));
    Noise pops(120);
    for (int i = 0; i < 22; ++i) {
        const double at = 0.04 + 0.88 * pops.uniform();
        const double f = 700 + 900 * pops.uniform();
        Samples bubble = sine(0.05, glide({{0, f}, {0.04, f * 1.9}}));
        envelope(bubble, 0.002, 0.025, 0.015);
        mix(out, bubble, at, 0.28);
    }
    fadeOut(out, 0.06);
    return out;
}

}  // namespace

namespace home {

std::vector<Sound> careSounds() {
    return {toSound("KittenEating1.mp3", crunching()), toSound("Kitty_milk eating.m4a", lapping()),
            toSound("Kitty_Washed.m4a", washing())};
}

}  // namespace home
