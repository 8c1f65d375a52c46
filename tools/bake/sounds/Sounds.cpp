// The home's sounds: its two background tracks and the seven effects that buttons and the kitten play.
#include <cmath>
#include <functional>
#include <vector>

#include "kit/Bake.h"
#include "kit/Baker.h"
#include "kit/Inputs.h"
#include "kit/Pool.h"
#include "kit/Synth.h"

using namespace bake;
using namespace bake::synth;

namespace {

// A soft wooden "tock": a quick downward blip with a touch of tap noise, round rather than sharp.
Samples buttonClick() {
    Samples body = sine(0.12, glide({{0, 1250}, {0.035, 720}}));
    envelope(body, 0.0015, 0.028, 0.02);
    Samples overtone = sine(0.12, glide({{0, 2900}, {0.03, 1900}}));
    envelope(overtone, 0.001, 0.01, 0.02);
    Samples tap = Noise(2).white(0.02);
    filter(tap, Filter::BandPass, line({{0, 3500}}), 1.2);
    envelope(tap, 0.0008, 0.004, 0.005);
    Samples out = body;
    mix(out, overtone, 0, 0.25);
    mix(out, tap, 0, 0.35);
    return out;
}

// A whip: air rushing faster and higher, then the crack.
Samples whip() {
    Samples rush = Noise(3).white(0.3);
    filter(rush, Filter::BandPass, glide({{0, 500}, {0.26, 4200}}), 2.5);
    gain(rush, glide({{0, 0.0}, {0.2, 0.55}, {0.26, 1.0}, {0.3, 0.0}}));
    Samples crack = Noise(4).white(0.12);
    filter(crack, Filter::HighPass, line({{0, 1400}}), 0.8);
    envelope(crack, 0.0007, 0.018, 0.03);
    Samples snap = sine(0.06, glide({{0, 2600}, {0.05, 900}}));
    envelope(snap, 0.0005, 0.012, 0.02);
    Samples out = rush;
    mix(out, crack, 0.255, 0.9);
    mix(out, snap, 0.255, 0.5);
    fadeOut(out, 0.04);
    return out;
}

// A short kitten's meow, "mi-aow": the pitch rises, then falls, while the mouth opens from a closed "m"
// and "i" through a wide "a" to a rounded "ow". A slow wander of the pitch and some breath keep it from
// sounding like an instrument.
Samples meow() {
    const double length = 0.62;
    Curve pitch = glide({{0, 560}, {0.16, 840}, {0.3, 800}, {0.62, 480}});
    Noise wander(8);
    std::vector<std::pair<double, double>> drift;
    for (double t = 0; t <= length + 0.03; t += 0.03) drift.push_back({t, 1 + 0.012 * wander.white()});
    Curve rough = glide(drift);
    Curve alive = [pitch, rough](double t) { return pitch(t) * rough(t) * (1 + 0.01 * std::sin(2 * M_PI * 6.5 * t)); };
    std::vector<Formant> vowel = {
        {glide({{0, 420}, {0.12, 700}, {0.3, 1100}, {0.5, 850}, {0.62, 620}}), line({{0, 200}, {0.3, 300}}),
         glide({{0, 0.6}, {0.25, 1.0}, {0.62, 0.9}})},
        {glide({{0, 2300}, {0.14, 2050}, {0.3, 1700}, {0.5, 1200}, {0.62, 980}}), line({{0, 300}, {0.62, 260}}),
         glide({{0, 0.55}, {0.3, 0.6}, {0.62, 0.4}})},
        {glide({{0, 3300}, {0.3, 3000}, {0.62, 2700}}), line({{0, 450}}), line({{0, 0.32}})},
        {glide({{0, 4600}, {0.62, 4200}}), line({{0, 800}}), line({{0, 0.18}})},
    };
    Samples out = voice(length, alive, vowel, 0.05, 7);
    // The "m" closes the start: quiet and dark, then the mouth opens.
    gain(out, glide({{0, 0.0}, {0.04, 0.45}, {0.11, 1.0}, {0.42, 0.9}, {0.62, 0.0}}));
    filter(out, Filter::LowPass, glide({{0, 1100}, {0.1, 8500}, {0.5, 7000}, {0.62, 2500}}), 0.6);
    return out;
}

// Munching kibble: four bites, each a crunch of tiny cracks and a soft thump of the jaw.
Samples eating() {
    Samples out = silence(1.3);
    Noise chance(11);
    const double bites[] = {0.0, 0.3, 0.58, 0.9};
    for (int b = 0; b < 4; ++b) {
        const double at = bites[b] + 0.02 * chance.uniform();
        Samples jaw = sine(0.12, glide({{0, 170}, {0.1, 95}}));
        envelope(jaw, 0.004, 0.03, 0.03);
        mix(out, jaw, at, 0.5);
        for (int grain = 0; grain < 14; ++grain) {
            Samples crack = Noise(100 + b * 20 + grain).white(0.03);
            filter(crack, Filter::BandPass, line({{0, 1800 + 2600 * chance.uniform()}}), 2.0);
            envelope(crack, 0.0006, 0.004 + 0.005 * chance.uniform(), 0.006);
            mix(out, crack, at + 0.012 + 0.14 * chance.uniform() * chance.uniform(), 0.7 + 0.6 * chance.uniform());
        }
        // A wet little smack as the mouth closes.
        Samples smack = Noise(200 + b).white(0.05);
        filter(smack, Filter::BandPass, glide({{0, 900}, {0.05, 500}}), 3);
        envelope(smack, 0.002, 0.012, 0.02);
        mix(out, smack, at + 0.17, 0.6);
    }
    fadeOut(out, 0.05);
    return out;
}

// A camera: the shutter opens and shuts with two crisp clicks, then the flash charges up with a faint whine.
Samples photo() {
    Samples out = silence(0.9);
    for (double at : {0.0, 0.075}) {
        Samples click = Noise(at > 0 ? 21 : 20).white(0.05);
        filter(click, Filter::BandPass, line({{0, at > 0 ? 2600 : 3400}}), 4);
        envelope(click, 0.0005, 0.006, 0.01);
        Samples body = sine(0.05, glide({{0, 420}, {0.04, 260}}));
        envelope(body, 0.001, 0.01, 0.01);
        mix(out, click, at, 1.0);
        mix(out, body, at, 0.35);
    }
    Samples whine = sine(0.7, glide({{0, 1800}, {0.7, 5200}}));
    gain(whine, glide({{0, 0.0}, {0.15, 0.035}, {0.55, 0.03}, {0.7, 0.0}}));
    mix(out, whine, 0.16);
    return out;
}

// A coin landing on a table: a bright metallic ring, struck again as it bounces lower and faster.
Samples coinDrop() {
    Samples out = silence(1.2);
    const std::vector<Partial> metal = {{1, 1.0, 0.35}, {2.32, 0.55, 0.22}, {4.25, 0.35, 0.12}, {6.63, 0.2, 0.08}};
    double at = 0, strength = 1;
    Noise wobble(31);
    for (int bounce = 0; bounce < 8; ++bounce) {
        Samples hit = ring(0.7, 2450 + 90 * wobble.white(), metal);
        envelope(hit, 0.0006, 0, 0.05);
        Samples tick = Noise(40 + bounce).white(0.01);
        filter(tick, Filter::HighPass, line({{0, 5000}}), 0.7);
        envelope(tick, 0.0003, 0.002, 0.003);
        mix(out, hit, at, 0.5 * strength);
        mix(out, tick, at, 0.3 * strength);
        at += 0.16 * std::pow(0.66, bounce);
        strength *= 0.68;
    }
    fadeOut(out, 0.1);
    return out;
}

}  // namespace

BAKE_GROUP("sounds") {
    // Each sound on a core of its own: the two long tracks take the longest.
    const std::vector<std::function<void()>> jobs = {
        [&] { out.music("POL-green-tea-long.mp3", out.read("green-tea.score")); },
        [&] { out.music("POL-heartbeats-long.mp3", out.read("heartbeats.score")); },
        [&] { out.music("minigame_common/sound/LevelUp.mp3", out.read("level-up.score")); },
        [&] { out.sound(toSound("button02_tolvenbrask-v04.mp3", buttonClick())); },
        [&] { out.sound(toSound("whip03.mp3", whip())); },
        [&] { out.sound(toSound("short-meow-pcm.mp3", meow())); },
        [&] { out.sound(toSound("KittenEating.mp3", eating())); },
        [&] { out.sound(toSound("photo-capture-with-flash.mp3", photo())); },
        [&] { out.sound(toSound("coin-drop.mp3", coinDrop())); },
    };
    parallelFor(jobs.size(), [&](size_t i) { jobs[i](); });
    out.file("licences/MuseScore_General.txt", bake::readFile(bake::inputs::soundfontLicence));
}
