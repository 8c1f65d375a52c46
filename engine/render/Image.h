#pragma once
// Pictures in memory: RGBA8888 with premultiplied alpha, top row first, and their density in pixels a point.
// Decoding never trusts a size read from the file: a damaged file gives an empty image, not a crash.
#include <cstdint>
#include <functional>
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

// A picture kept in DXT5 blocks (see Blocks.h), as a ".pvr.ccz" may hold it: top row first, its sides whole
// blocks, premultiplied or not as its file says.
struct BlockImage {
    int width = 0, height = 0;
    bool premultiplied = false;
    std::vector<std::uint8_t> blocks;
    bool empty() const { return blocks.empty(); }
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
// A ".pvr.ccz" of DXT5 blocks is unpacked to RGBA8888.
Image decodePvrCcz(std::string_view bytes);
// The blocks of a ".pvr.ccz" that holds DXT5, for a GL that draws them as they are; empty when the file holds
// anything else or is damaged.
BlockImage decodeBlocks(std::string_view bytes);
// Blocks as premultiplied RGBA8888; empty when they do not fill their size.
Image unpack(const BlockImage& blocks);

// A picture handed over in bands of rows: its size first, then each band from the top, on the caller's thread.
struct BandSink {
    std::function<bool(int width, int height)> start;  // false reads no further
    std::function<void(int firstRow, const Image& rows)> band;
};
// Reads a ".pvr.ccz" whose file holds its rows in bands, a few bands at a time, so that the whole picture never
// exists in memory; bands of DXT5 blocks come unpacked. False when the file holds no bands, or they do not add up (a
// damaged band or checksum): whatever was handed over is then to be thrown away, and decode() reads the file as well as
// it can be read.
bool decodeBands(std::string_view bytes, const BandSink& sink);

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
