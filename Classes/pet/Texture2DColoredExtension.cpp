/*
 * Gives a new hue to the pixels near a set of key colours, and to their neighbours, directly in an
 * image buffer. replaceColors() first marks the pixels, then passes each marked one through
 * read(), withHue() and write(), which handle the packing of each format.
 * textureWithReplacedColors() applies this to a whole image and makes a texture from the result.
 */
#include "pet/Texture2DColoredExtension.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/Texture.h"

namespace {

struct Rgb {
    float r, g, b;  // 0 to 1
};

// Swaps the hue and keeps brightness and saturation: (1, 0.5, 0.5) with hue 0.5 becomes (0.5, 1,
// 1). Greys have no saturation and come out unchanged, and the test on v avoids dividing by zero
// for black.
Rgb withHue(Rgb c, float hue) {
    float v = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    float s = v > 0 ? (v - low) / v : 0;
    // Wraps any finite hue into one turn before scaling to six sectors: -0.25 becomes 0.75, then
    // 4.5, which is sector 4 with f at 0.5.
    float h = std::fmod(std::fmod(hue, 1.0f) + 1.0f, 1.0f) * 6;
    int sector = int(h) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

int bytesPerPixel(Texture2DColoredExtension::PixelFormat format) {
    switch (format) {
    case Texture2DColoredExtension::kRGBA8888: return 4;
    case Texture2DColoredExtension::kRGB888: return 3;
    case Texture2DColoredExtension::kRGBA4444: return 2;
    }
    return 0;
}

// Every format is brought to 0 to 1, so the key test and the hue change work alike for all: a
// nibble of 8 reads as 8/15, or 136 on the key scale.
Rgb read(const std::uint8_t* p, Texture2DColoredExtension::PixelFormat format) {
    if (format == Texture2DColoredExtension::kRGBA4444)
        return {float(p[0] >> 4) / 15, float(p[0] & 15) / 15, float(p[1] >> 4) / 15};
    return {float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255};
}

void write(std::uint8_t* p, Rgb c, Texture2DColoredExtension::PixelFormat format) {
    if (format == Texture2DColoredExtension::kRGBA4444) {
        // Red and green share the first byte, blue the high half of the second; alpha keeps its nibble.
        auto nibble = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 15)); };
        p[0] = std::uint8_t(nibble(c.r) << 4 | nibble(c.g));
        p[1] = std::uint8_t(nibble(c.b) << 4 | (p[1] & 15));
        return;
    }
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b);
}

bool nearKey(Rgb c, const std::vector<ColorRGB>& keys) {
    for (const ColorRGB& k : keys) {
        // All three channels must be less than 20 away: for a key value of 100, 119 matches and
        // 121 does not.
        if (std::fabs(c.r * 255 - k.r) < 20 && std::fabs(c.g * 255 - k.g) < 20 && std::fabs(c.b * 255 - k.b) < 20)
            return true;
    }
    return false;
}

}  // namespace

bool Texture2DColoredExtension::replaceColors(std::uint8_t* data, std::size_t size, int width, int height,
                                              const std::vector<ColorRGB>& keys, float hue, PixelFormat format) {
    int bpp = bytesPerPixel(format);
    if (!data || bpp == 0 || width <= 0 || height <= 0) return false;
    std::size_t pixels = std::size_t(width) * std::size_t(height);
    // Dividing the size avoids a product that could overflow. A 10 by 10 image at 4 bytes a pixel
    // needs 400 bytes; 399 gives 99 pixels and is refused.
    if (size / std::size_t(bpp) < pixels) return false;
    // Marking is finished before any pixel changes, because a recoloured pixel would spoil later
    // key tests. It also means overlapping squares recolour a pixel once.
    std::vector<bool> marked(pixels, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!nearKey(read(data + (std::size_t(y) * width + x) * bpp, format), keys)) continue;
            // Each match marks a square of 5 by 5 pixels, clipped at the borders, so a match in a
            // corner of a large image marks 9.
            for (int yy = std::max(0, y - 2); yy <= std::min(height - 1, y + 2); ++yy)
                for (int xx = std::max(0, x - 2); xx <= std::min(width - 1, x + 2); ++xx)
                    marked[std::size_t(yy) * width + xx] = true;
        }
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        if (!marked[i]) continue;
        std::uint8_t* p = data + i * bpp;
        write(p, withHue(read(p, format), hue), format);
    }
    return true;
}

engine::Texture* Texture2DColoredExtension::textureWithReplacedColors(engine::Image image,
                                                                      const std::vector<ColorRGB>& keys, float hue) {
    if (image.empty()) return nullptr;
    // The result is not checked: a refusal changes no pixel, and the texture is then made from the
    // image as it came.
    replaceColors(image.pixels.data(), image.pixels.size(), image.width, image.height, keys, hue, kRGBA8888);
    return engine::Texture::create(std::move(image));
}
