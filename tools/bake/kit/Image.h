#pragma once
// Rendered pictures as straight-alpha RGBA pixels, and their PNG form.
#include <cstdint>
#include <string>
#include <vector>

#include "Bake.h"

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Image {
    int width = 0, height = 0;
    double density = 1;         // pixels a point
    std::vector<uint8_t> rgba;  // straight alpha, top row first

    uint8_t* at(int x, int y) { return rgba.data() + (size_t(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (size_t(y) * width + x) * 4; }
    // The smallest rectangle that holds every pixel that is not fully transparent; empty when there is none.
    PixelRect opaqueBounds() const;
    Image crop(const PixelRect& rect) const;
};

// Renders the drawing at its density; the canvas is round(size x density) pixels.
Image render(const Picture& picture);
// Straight alpha from a Cairo ARGB32 surface, which holds premultiplied native-endian words.
Image fromSurface(cairo_surface_t* surface, double density);
// Draws the image at (x, y) in the context's user space, density-independent: one pixel is 1/density points.
void drawImage(cairo_t* c, const Image& image, double x, double y);

// A PNG with a pHYs chunk, so that readers know the density (72 points an inch). A picture cut from a larger
// canvas says where: `canvas` holds its top-left on the canvas and the canvas's size, in pixels, written as the
// oFFs and vpAg chunks.
std::string encodePng(const Image& image, const PixelRect& canvas = {});
Image decodePng(const std::string& bytes);

}  // namespace bake
