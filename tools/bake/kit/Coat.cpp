#include "Coat.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

struct Rgb {
    double r, g, b;
};

Rgb tint(Coat coat) {
    double saturation = std::abs(coat.hue) < 0.5 ? 0 : 0.66;
    // The shader's brightness curve: gentler below the charcoal coat's own offset.
    double value = std::min(1.0, std::exp(std::max(coat.delta, -80.0) / 75 + std::min(coat.delta + 80, 0.0) / 200));
    // A darkened yellow deepens towards amber.
    const double amber = saturation > 0 ? (1 - value) * std::clamp(1 - std::abs(coat.hue - 45) / 20, 0.0, 1.0) : 0;
    const double hue = coat.hue - 24 * amber;
    saturation += 0.3 * amber;
    double channel[3];
    const double offsets[3] = {1.0, 2.0 / 3.0, 1.0 / 3.0};
    for (int i = 0; i < 3; ++i) {
        double h = hue / 360 + offsets[i];
        double p = std::abs((h - std::floor(h)) * 6 - 3);
        channel[i] = value * (1 + (std::clamp(p - 1, 0.0, 1.0) - 1) * saturation);
    }
    return {channel[0], channel[1], channel[2]};
}

// Shares down to a quarter of the tolerance on the key's own channel count whole: 180 for the fur, 100 for the
// eyes.
double share(double own, double a, double b, double alpha, double tolerance) {
    double amount = std::max(own - std::max(a, b), 0.0);
    double whole = 0.25 * (1 - tolerance / 255);
    return amount * std::clamp(amount / std::max(alpha, 1e-4) / whole, 0.0, 1.0);
}

}  // namespace

void recolour(cairo_surface_t* surface, std::optional<Coat> fur, std::optional<Coat> eyes) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const Rgb f = tint(fur.value_or(Coat{})), e = tint(eyes.value_or(Coat{}));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = data + y * stride + x * 4;  // cairo keeps B, G, R, A in a native word
            double b = p[0] / 255.0, g = p[1] / 255.0, r = p[2] / 255.0, a = p[3] / 255.0;
            double k = fur ? share(g, r, b, a, 180) : 0, s = eyes ? share(b, r, g, a, 100) : 0;
            double out[3] = {r + k * f.r + s * e.r, g - k + k * f.g + s * e.g, b - s + k * f.b + s * e.b};
            for (int i = 0; i < 3; ++i) p[2 - i] = (unsigned char)std::lround(std::clamp(out[i], 0.0, a) * 255);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace bake
