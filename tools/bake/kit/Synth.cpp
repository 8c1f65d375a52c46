/*
 * Builds effects as buffers of mono float samples. Generators such as sine, saw, ring, voice and
 * Noise::white return a new buffer, and envelope, gain and filter then alter it in place. Their
 * lengths in seconds pass through count, and every Curve is asked for its value at sample index
 * over rate, so time starts at zero for each buffer. mix lays finished buffers over each other,
 * and toSound wraps the result up under a name. Only Noise keeps state between calls, so the order
 * of its draws matters.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace bake::synth {

namespace {

// Rounds to the nearest sample (0.5 s gives 22050) and turns a negative time into 0. mix uses it
// for its start too, so a negative start lands on the first sample.
size_t count(double seconds) {
    return size_t(std::max(0.0, std::round(seconds * rate)));
}

// Points must come in order of time, because the first segment that ends at or after t is taken.
// Between {0, 400} and {0.2, 800}, t = 0.05 gives 500 on the straight line and about 459 on the
// smooth one. An empty list yields 0.
Curve between(std::vector<std::pair<double, double>> points, bool smooth) {
    return [points = std::move(points), smooth](double t) {
        if (points.empty()) return 0.0;
        if (t <= points.front().first) return points.front().second;
        for (size_t i = 1; i < points.size(); ++i) {
            // Two points at the same time make a jump: the earlier value holds at that instant,
            // the later one right after it.
            if (t <= points[i].first) {
                const auto [t0, v0] = points[i - 1];
                const auto [t1, v1] = points[i];
                double share = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
                if (smooth) share = 0.5 - 0.5 * std::cos(share * M_PI);
                return v0 + (v1 - v0) * share;
            }
        }
        return points.back().second;
    };
}

}  // namespace

Samples silence(double seconds) {
    return Samples(count(seconds));
}

void mix(Samples& into, const Samples& source, double at, double gain) {
    const size_t start = count(at);
    // New samples are zero, so a gap before the source is silence.
    if (into.size() < start + source.size()) into.resize(start + source.size());
    for (size_t i = 0; i < source.size(); ++i) into[start + i] += float(source[i] * gain);
}

Sound toSound(const std::string& name, const Samples& samples) {
    return {name, rate, 1, samples};
}

double Noise::uniform() {
    // xorshift64*: fast, and the same on every machine.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The top 53 bits are what a double holds exactly, so the result never rounds up to 1.
    return double((state_ * 2685821657736338717ull) >> 11) / double(1ull << 53);
}

Samples Noise::white(double seconds) {
    Samples out(count(seconds));
    for (float& s : out) s = float(white());
    return out;
}

Curve line(std::vector<std::pair<double, double>> points) {
    return between(std::move(points), false);
}
Curve glide(std::vector<std::pair<double, double>> points) {
    return between(std::move(points), true);
}

Samples sine(double seconds, const Curve& frequency, double phase) {
    Samples out(count(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = float(std::sin(2 * M_PI * phase));
        // The phase counts cycles, not radians, and is summed step by step, so a moving frequency
        // bends the wave without a jump. Dropping whole cycles keeps it precise in long sounds.
        phase += frequency(double(i) / rate) / rate;
        phase -= std::floor(phase);
    }
    return out;
}

Samples saw(double seconds, const Curve& frequency) {
    Samples out(count(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double f = frequency(double(i) / rate);
        // At 1000 Hz this sums 22 harmonics, at 50 Hz 441, so low notes take much longer to
        // render.
        const int harmonics = std::max(1, int(rate / 2 / std::max(f, 1.0)));
        double value = 0;
        for (int k = 1; k <= harmonics; ++k) value += std::sin(2 * M_PI * k * phase) / k;
        out[i] = float(value * 2 / M_PI);
        phase += f / rate;
        phase -= std::floor(phase);
    }
    return out;
}

Samples ring(double seconds, double frequency, const std::vector<Partial>& partials) {
    Samples out(count(seconds));
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone.
        if (f >= rate / 2) continue;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / rate;
            out[i] += float(p.gain * std::exp(-t / p.decay) * std::sin(2 * M_PI * f * t));
        }
    }
    return out;
}

void envelope(Samples& samples, double attack, double decay, double release) {
    const double length = double(samples.size()) / rate;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        double g = attack > 0 && t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
        // The stages multiply, so they may overlap. In a 1 s sound with attack 0.1, decay 0.3 and
        // release 0.2, the gain at 0.9 s is exp(-0.8 / 0.3) * 0.5, about 0.035.
        if (decay > 0 && t > attack) g *= std::exp(-(t - attack) / decay);
        if (release > 0 && t > length - release) g *= 0.5 + 0.5 * std::cos(M_PI * (t - (length - release)) / release);
        samples[i] = float(samples[i] * g);
    }
}

void gain(Samples& samples, const Curve& amount) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(samples[i] * amount(double(i) / rate));
}

void fadeIn(Samples& samples, double seconds) {
    envelope(samples, seconds, 0, 0);
}
void fadeOut(Samples& samples, double seconds) {
    envelope(samples, 0, 0, seconds);
}

void filter(Samples& samples, Filter kind, const Curve& cutoff, double q) {
    // The biquad of the audio cookbook, its coefficients renewed every 16 samples as the cutoff moves.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % 16 == 0) {
            const double f = std::clamp(cutoff(double(i) / rate), 10.0, rate * 0.45);
            const double w = 2 * M_PI * f / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
            const double a0 = 1 + alpha;
            switch (kind) {
            case Filter::LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
            case Filter::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
            case Filter::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
            }
            b0 /= a0, b1 /= a0, b2 /= a0;
            a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
        }
        const double x = samples[i];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move first, or both slots would hold the newest sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        samples[i] = float(y);
    }
}

Samples voice(double seconds, const Curve& pitch, const std::vector<Formant>& formants, double breath, uint64_t seed) {
    // Additive: every harmonic of the pitch, weighted by how near it lies to the formants, with a gentle
    // roll-off like a real throat's.
    Samples out(count(seconds));
    std::vector<double> phases(64, 0.0);
    auto shape = [&](double f, double t) {
        double g = 0;
        for (const Formant& formant : formants) {
            // A Lorentzian peak: half a bandwidth from the centre d is 1 and the gain is halved.
            // The bandwidth must not be zero.
            const double d = (f - formant.frequency(t)) / (formant.bandwidth(t) / 2);
            g += formant.gain(t) / (1 + d * d);
        }
        return g;
    };
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate, f0 = pitch(t);
        double value = 0;
        for (size_t k = 1; k < phases.size(); ++k) {
            const double f = f0 * double(k);
            // At a pitch of 200 Hz 45 harmonics sound; at 100 Hz the 63 usable phases run out
            // first, at 6300 Hz.
            if (f > 9000) break;
            value += shape(f, t) / std::pow(double(k), 0.3) * std::sin(2 * M_PI * phases[k]);
            phases[k] += f / rate;
            phases[k] -= std::floor(phases[k]);
        }
        out[i] = float(value);
    }
    if (breath > 0) {
        Noise noise(seed);
        Samples air = noise.white(seconds);
        Samples shaped(air.size());
        for (const Formant& formant : formants) {
            Samples band = air;
            filter(band, Filter::BandPass, formant.frequency, 4);
            for (size_t i = 0; i < band.size(); ++i) shaped[i] += float(band[i] * formant.gain(double(i) / rate));
        }
        mix(out, shaped, 0, breath);
    }
    return out;
}

}  // namespace bake::synth
