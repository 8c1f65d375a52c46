// The shop's two effects: paying, and moving a thing about the room.
#include <cmath>

#include "kit/Synth.h"
#include "shop/Items.h"

using namespace bake;
using namespace bake::synth;

namespace shop {
namespace {

// Two coins land in the till, then a small bright bell rings the sale.
Samples buying() {
    Samples out = silence(0.9);
    const std::vector<Partial> metal = {{1, 1.0, 0.3}, {2.32, 0.5, 0.18}, {4.25, 0.3, 0.1}};
    for (auto [at, pitch] : {std::pair{0.0, 2500.0}, {0.09, 2900.0}}) {
        Samples hit = ring(0.5, pitch, metal);
        envelope(hit, 0.0006, 0, 0.05);
        mix(out, hit, at, 0.45);
    }
    const std::vector<Partial> bell = {{1, 1.0, 0.5}, {2.0, 0.35, 0.3}, {3.0, 0.2, 0.2}, {4.2, 0.12, 0.12}};
    for (auto [at, pitch] : {std::pair{0.2, 1568.0}, {0.3, 2093.0}}) {
        Samples ding = ring(0.6, pitch, bell);
        envelope(ding, 0.002, 0, 0.1);
        mix(out, ding, at, 0.42);
    }
    fadeOut(out, 0.12);
    return out;
}

// A short slide over the floorboards that ends in a soft wooden knock.
Samples moving() {
    Samples slide = Noise(71).white(0.32);
    filter(slide, Filter::BandPass, glide({{0, 380}, {0.3, 700}}), 1.4);
    gain(slide, glide({{0, 0.0}, {0.05, 0.5}, {0.24, 0.6}, {0.32, 0.0}}));
    Samples knock = sine(0.25, glide({{0, 210}, {0.12, 120}}));
    envelope(knock, 0.002, 0.06, 0.08);
    Samples wood = ring(0.2, 620, {{1, 1.0, 0.05}, {2.7, 0.4, 0.03}});
    envelope(wood, 0.001, 0, 0.03);
    Samples out = silence(0.62);
    mix(out, slide, 0, 0.8);
    mix(out, knock, 0.3, 0.9);
    mix(out, wood, 0.3, 0.35);
    fadeOut(out, 0.05);
    return out;
}

}  // namespace

std::vector<Sound> shopSounds() {
    return {toSound("Buying.m4a", buying()), toSound("Moving Furniture.m4a", moving())};
}

}  // namespace shop
