#pragma once
// A small synthesiser for effects: oscillators whose pitch moves, seeded noise, filters, envelopes and a voice
// with formants. Everything works on mono float samples at 44.1 kHz and depends on nothing but its seed.
#include <cstdint>
#include <functional>
#include <vector>

#include "Bake.h"

namespace bake::synth {

inline constexpr int rate = 44100;

using Samples = std::vector<float>;
// A value that moves over time t in seconds, such as a pitch glide.
using Curve = std::function<double(double t)>;

Samples silence(double seconds);
// Adds `source` into `into` from `at` seconds on, scaled by gain; `into` grows when needed.
void mix(Samples& into, const Samples& source, double at = 0, double gain = 1);
Sound toSound(const std::string& name, const Samples& samples);

// Numbers that only depend on the seed.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double uniform();  // [0, 1)
    double white() { return 2 * uniform() - 1; }
    Samples white(double seconds);

private:
    uint64_t state_;
};

// Straight or curved lines between points: {{0, 400}, {0.2, 800}, {0.5, 450}}, held flat outside them.
Curve line(std::vector<std::pair<double, double>> points);
// A smooth (cosine) glide between the same kind of points.
Curve glide(std::vector<std::pair<double, double>> points);

Samples sine(double seconds, const Curve& frequency, double phase = 0);
// Band-limited: the harmonics stop below the Nyquist frequency, so high glides never alias.
Samples saw(double seconds, const Curve& frequency);
// Partials of a struck or plucked body: frequency ratios, gains and decay times in seconds.
struct Partial {
    double ratio, gain, decay;
};
Samples ring(double seconds, double frequency, const std::vector<Partial>& partials);

// Attack and release shapes: the sound rises over `attack`, then falls exponentially with time constant
// `decay` (0: holds), and ends with a `release` fade at its end.
void envelope(Samples& samples, double attack, double decay, double release);
void gain(Samples& samples, const Curve& amount);
void fadeIn(Samples& samples, double seconds);
void fadeOut(Samples& samples, double seconds);

// Resonant filters (two-pole), whose cutoff may move.
enum class Filter { LowPass, HighPass, BandPass };
void filter(Samples& samples, Filter kind, const Curve& cutoff, double q = 0.707);

// A voiced sound shaped by formants, as a throat shapes a vowel: the pitch glides along `pitch`, and each
// formant is a (frequency, bandwidth, gain) curve triple. Breath adds a share of noise through the same formants.
struct Formant {
    Curve frequency, bandwidth, gain;
};
Samples voice(double seconds, const Curve& pitch, const std::vector<Formant>& formants, double breath, uint64_t seed);

}  // namespace bake::synth
