#pragma once
// Pictures in memory: RGBA8888 with premultiplied alpha, top row first, and their density in pixels a point.
// Decoding never trusts a size read from the file: a damaged file gives an empty image, not a crash.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    float density = 1;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    // A picture baked trimmed to its ink: where its top-left lies on the canvas it was cut from, and that
    // canvas's size, in pixels. A zero size when the picture is whole.
    int canvasX = 0, canvasY = 0, canvasWidth = 0, canvasHeight = 0;

    bool empty() const { return pixels.empty(); }
    std::uint8_t* at(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 4; }
};

namespace images {

// Larger pictures than this are refused, whatever the file says: no phone's GL takes them.
constexpr int kMaxSide = 8192;

// PNG (density from its pHYs chunk, the canvas of a trimmed one from its oFFs and vpAg chunks, in pixels), JPEG
// (density 1) and ".pvr.ccz"; chosen by the bytes, not the name.
// An empty image when the bytes are none of these or are damaged.
Image decode(std::string_view bytes);
Image decodePng(std::string_view bytes);
Image decodeJpeg(std::string_view bytes);
Image decodePvrCcz(std::string_view bytes);

// PNG keeps alpha (and writes the density); JPEG drops it, on black. Empty on failure.
std::string encodePng(const Image& image);
std::string encodeJpeg(const Image& image, int quality = 90);

// The smallest rectangle (x, y from the top-left) that holds every pixel that is not fully clear; empty when
// there is none.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect opaqueBounds(const Image& image);
// The pixels of a rectangle that lies within the image.
Image crop(const Image& image, PixelRect rect);

// Turns top-to-bottom rows into bottom-to-top ones and back, as GL reads framebuffers.
void flipRows(Image& image);

}  // namespace images
}  // namespace engine
