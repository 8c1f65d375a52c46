// The fish game's three effects: a catch, a miss and a shark's bite.
#include <cmath>

#include "fish/Fish.h"
#include "kit/Synth.h"

using namespace bake;
using namespace bake::synth;

namespace fishgame {
namespace {

// A bright bloop out of the water, then two rising chimes.
Samples fishCatch() {
    Samples out = silence(0.6);
    Samples bloop = sine(0.16, glide({{0, 380}, {0.12, 1100}}));
    envelope(bloop, 0.004, 0.05, 0.04);
    mix(out, bloop, 0, 0.8);
    Samples spray = Noise(5).white(0.12);
    filter(spray, Filter::BandPass, glide({{0, 2500}, {0.12, 5200}}), 1.2);
    envelope(spray, 0.003, 0.04, 0.04);
    mix(out, spray, 0.02, 0.25);
    const std::vector<Partial> chime = {{1, 1.0, 0.25}, {2.0, 0.3, 0.12}, {3.0, 0.12, 0.08}};
    for (auto [at, pitch] : {std::pair{0.1, 1318.5}, {0.19, 1975.5}}) {
        Samples ding = ring(0.4, pitch, chime);
        envelope(ding, 0.002, 0, 0.08);
        mix(out, ding, at, 0.4);
    }
    fadeOut(out, 0.08);
    return out;
}

// A paw swishing through water and finding nothing: a falling swish and a small dull plop.
Samples fishMiss() {
    Samples swish = Noise(13).white(0.34);
    filter(swish, Filter::BandPass, glide({{0, 2400}, {0.3, 700}}), 1.1);
    gain(swish, glide({{0, 0.0}, {0.04, 0.7}, {0.2, 0.45}, {0.34, 0.0}}));
    Samples plop = sine(0.2, glide({{0, 520}, {0.15, 240}}));
    envelope(plop, 0.003, 0.05, 0.05);
    Samples out = silence(0.5);
    mix(out, swish, 0, 0.8);
    mix(out, plop, 0.2, 0.6);
    fadeOut(out, 0.06);
    return out;
}

// Jaws snapping shut: a low thump, a crunch of teeth and a short rumble.
Samples sharkBite() {
    Samples thump = sine(0.3, glide({{0, 160}, {0.2, 55}}));
    envelope(thump, 0.002, 0.09, 0.06);
    Samples crunch = Noise(23).white(0.14);
    filter(crunch, Filter::BandPass, line({{0, 1800}, {0.14, 900}}), 2.2);
    envelope(crunch, 0.001, 0.035, 0.03);
    Samples rumble = saw(0.45, glide({{0, 70}, {0.45, 52}}));
    filter(rumble, Filter::LowPass, line({{0, 500}, {0.45, 200}}), 0.9);
    envelope(rumble, 0.02, 0.18, 0.12);
    Samples out = silence(0.6);
    mix(out, crunch, 0, 0.7);
    mix(out, thump, 0, 0.9);
    mix(out, crunch, 0.07, 0.5);
    mix(out, rumble, 0.05, 0.45);
    fadeOut(out, 0.08);
    return out;
}

}  // namespace

std::vector<Sound> sounds() {
    return {toSound("minigame_common/sound/FishCatch.mp3", fishCatch()),
            toSound("minigame_common/sound/FishMiss.mp3", fishMiss()),
            toSound("minigame_common/sound/SharkBite.mp3", sharkBite())};
}

}  // namespace fishgame
