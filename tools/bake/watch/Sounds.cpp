// The alarm clock's sounds: seven alarms, each as long as the clock waits between its rings, a soft button
// press, and the click of the wheel passing a number.
#include <cmath>
#include <numbers>

#include "kit/Synth.h"
#include "watch/WatchArt.h"

namespace watch {

using namespace bake;
using namespace bake::synth;

namespace {

constexpr double kPi = std::numbers::pi;

// Keeps a sound to its length exactly, with a short fade so that it ends without a click.
Samples fit(Samples s, double seconds) {
    s.resize(std::size_t(seconds * rate), 0.f);
    fadeOut(s, 0.04);
    return s;
}

// Songbirds: quick rising and falling chirps in twos and threes, from two birds a little apart in pitch.
Samples birds() {
    Samples out = silence(2);
    Noise chance(3);
    double at = 0;
    while (at < 1.8) {
        const double base = (chance.uniform() < 0.5 ? 3200 : 4100) + 300 * chance.uniform();
        const int notes = 2 + int(chance.uniform() * 2);
        for (int n = 0; n < notes && at < 1.85; ++n) {
            const double len = 0.06 + 0.03 * chance.uniform();
            Samples chirp = sine(len, glide({{0, base * 0.8}, {len * 0.4, base * 1.25}, {len, base * 0.9}}));
            Samples trill = sine(len, line({{0, 38}}));
            for (std::size_t i = 0; i < chirp.size(); ++i) chirp[i] *= float(0.75 + 0.25 * trill[i]);
            envelope(chirp, 0.004, len * 0.5, 0.02);
            mix(out, chirp, at, 0.5);
            at += len + 0.03;
        }
        at += 0.12 + 0.12 * chance.uniform();
    }
    return fit(out, 2);
}

// A kitten calling: three meows, the last one longer and higher, as a hungry cat calls in the morning.
Samples meows() {
    Samples out = silence(3);
    const double starts[] = {0, 0.85, 1.75};
    for (int m = 0; m < 3; ++m) {
        const double len = m == 2 ? 0.95 : 0.62, up = m == 2 ? 1.15 : 1.0;
        Curve pitch = glide({{0, 560 * up}, {len * 0.28, 860 * up}, {len * 0.5, 820 * up}, {len, 470 * up}});
        std::vector<Formant> vowel = {
            {glide({{0, 420}, {len * 0.2, 720}, {len * 0.5, 1100}, {len * 0.8, 850}, {len, 620}}), line({{0, 220}}),
             glide({{0, 0.6}, {len * 0.4, 1.0}, {len, 0.85}})},
            {glide({{0, 2300}, {len * 0.5, 1700}, {len, 980}}), line({{0, 280}}), line({{0, 0.5}})},
            {glide({{0, 3300}, {len, 2700}}), line({{0, 450}}), line({{0, 0.3}})},
        };
        Samples meow = voice(len, pitch, vowel, 0.05, 20 + uint64_t(m));
        gain(meow, glide({{0, 0.05}, {0.05, 0.5}, {0.12, 1.0}, {len * 0.7, 0.9}, {len, 0.0}}));
        filter(meow, Filter::LowPass, glide({{0, 1500}, {0.1, 8000}, {len, 2500}}), 0.6);
        mix(out, meow, starts[m], 0.9);
    }
    return fit(out, 3);
}

// A digital alarm: four quick beeps and a rest, twice a second.
Samples beeps() {
    Samples out = silence(4);
    for (double group = 0; group < 4; group += 0.5)
        for (int b = 0; b < 4; ++b) {
            Samples beep = saw(0.06, line({{0, 2048}}));
            filter(beep, Filter::LowPass, line({{0, 5000}}), 0.7);
            Samples pure = sine(0.06, line({{0, 2048}}));
            mix(beep, pure, 0, 0.8);
            envelope(beep, 0.002, 0.05, 0.006);
            mix(out, beep, group + b * 0.075, 0.5);
        }
    return fit(out, 4);
}

// An old wind-up clock: a hammer rattling between two bells, with the bells' bright clang and a tinny edge.
Samples bells() {
    Samples out = silence(4);
    const std::vector<Partial> bell = {{1, 1, 1.2}, {2.76, 0.5, 0.6}, {5.4, 0.3, 0.3}, {8.9, 0.15, 0.15}};
    for (double t = 0; t < 3.9; t += 1 / 18.0) {
        const bool left = int(std::lround(t * 18)) % 2 == 0;
        Samples hit = ring(0.25, left ? 1960 : 2150, bell);
        Samples knock = Noise(uint64_t(t * 1000) + 5).white(0.01);
        filter(knock, Filter::HighPass, line({{0, 3000}}));
        envelope(knock, 0.0005, 0.005, 0.004);
        mix(out, hit, t, 0.22);
        mix(out, knock, t, 0.3);
    }
    // The little clock's small speaker.
    filter(out, Filter::BandPass, line({{0, 2600}}), 0.5);
    return fit(out, 4);
}

// A xylophone tune, bright wooden bars over a walking bass, that rises to wake.
Samples xylophone() {
    Samples out = silence(7);
    const std::vector<Partial> bar = {{1, 1, 0.5}, {3.93, 0.35, 0.12}, {9.2, 0.12, 0.05}};
    // C major: do mi sol do' ... a morning tune in eighth notes at 150 beats a minute.
    const int melody[] = {0,  4,  7,  12, 7, 4,  0,  4,  7,  12, 16, 12, 7,  12, 16, 19,
                          17, 14, 11, 7,  9, 12, 16, 21, 19, 16, 12, 16, 19, 24, 24, 19};
    const double eighth = 0.2;
    int i = 0;
    for (int note : melody) {
        const double f = 523.25 * std::pow(2.0, note / 12.0);
        mix(out, ring(0.6, f, bar), i * eighth, 0.4);
        if (i % 4 == 0) mix(out, ring(0.8, f / 4, {{1, 1, 0.5}, {3.93, 0.2, 0.1}}), i * eighth, 0.25);
        ++i;
    }
    return fit(out, 7);
}

// A rooster's crow, "cock-a-doodle-doo": four rising and falling calls, the last one long and held.
Samples rooster() {
    Samples out = silence(3);
    struct Call {
        double at, len, from, peak, to;
    };
    const Call calls[] = {
        {0, 0.22, 480, 620, 560}, {0.26, 0.18, 560, 700, 620}, {0.48, 0.3, 620, 820, 700}, {0.84, 1.7, 700, 880, 420}};
    int n = 0;
    for (const Call& call : calls) {
        Curve pitch = glide(
            {{0, call.from}, {call.len * 0.3, call.peak}, {call.len * 0.7, call.peak * 0.96}, {call.len, call.to}});
        std::vector<Formant> vowel = {
            {line({{0, 700}, {call.len, 600}}), line({{0, 160}}), line({{0, 1.0}})},
            {line({{0, 1200}, {call.len, 1000}}), line({{0, 200}}), line({{0, 0.7}})},
            {line({{0, 2600}}), line({{0, 400}}), line({{0, 0.4}})},
        };
        Samples crow = voice(call.len, pitch, vowel, 0.18, 40 + uint64_t(n++));
        gain(crow, glide({{0, 0.2}, {0.03, 1.0}, {call.len * 0.8, 0.9}, {call.len, 0.0}}));
        mix(out, crow, call.at, 0.9);
    }
    return fit(out, 3);
}

// A thunderclap: a sharp crack, then a long rolling rumble that swells and dies away.
Samples thunder() {
    Samples out = silence(3);
    Samples crack = Noise(77).white(0.4);
    filter(crack, Filter::HighPass, line({{0, 700}}));
    envelope(crack, 0.002, 0.15, 0.2);
    mix(out, crack, 0, 0.4);
    Samples rumble = Noise(78).white(3);
    filter(rumble, Filter::LowPass, glide({{0, 900}, {0.4, 300}, {3, 120}}), 0.9);
    filter(rumble, Filter::LowPass, line({{0, 400}}), 0.7);
    gain(rumble, glide({{0, 0.6}, {0.2, 1.0}, {0.9, 0.6}, {1.5, 0.9}, {3, 0.0}}));
    mix(out, rumble, 0, 1.6);
    return fit(out, 3);
}

// A soft press: a short wooden tock.
Samples press() {
    Samples out = sine(0.08, glide({{0, 900}, {0.08, 500}}));
    envelope(out, 0.001, 0.03, 0.04);
    Samples tap = Noise(9).white(0.02);
    filter(tap, Filter::BandPass, line({{0, 2500}}), 1.2);
    envelope(tap, 0.001, 0.006, 0.01);
    mix(out, tap, 0, 0.5);
    return out;
}

// The wheel's detent: a tiny dry click.
Samples tick() {
    Samples out = Noise(12).white(0.025);
    filter(out, Filter::BandPass, line({{0, 3500}}), 2);
    envelope(out, 0.0005, 0.006, 0.015);
    Samples body = sine(0.02, line({{0, 1400}}));
    envelope(body, 0.0005, 0.005, 0.012);
    mix(out, body, 0, 0.4);
    return out;
}

}  // namespace

std::vector<Sound> watchSounds() {
    return {toSound("BirdAlarm.mp3", birds()),
            toSound("CatAlarm2.mp3", meows()),
            toSound("ElectronicAlarm.mp3", beeps()),
            toSound("MechanicalAlarmLQ.mp3", bells()),
            toSound("XylophoneAlarm.mp3", xylophone()),
            toSound("RoosterAlarm.mp3", rooster()),
            toSound("ThunderAlarm.mp3", thunder()),
            toSound("ButtonPress.mp3", press()),
            toSound("DialWheel.mp3", tick())};
}

}  // namespace watch
