#include "engine/render/Blocks.h"

#include <cstring>

namespace engine::blocks {
namespace {

// The eight alphas that a block's two ends give: six between them when the first is the larger, else four
// between them and then fully clear and fully opaque.
std::uint8_t alphaCode(unsigned a0, unsigned a1, unsigned code) {
    if (code < 2) return std::uint8_t(code ? a1 : a0);
    if (a0 > a1) return std::uint8_t(((8 - code) * a0 + (code - 1) * a1 + 3) / 7);
    if (code >= 6) return code == 6 ? 0 : 255;
    return std::uint8_t(((6 - code) * a0 + (code - 1) * a1 + 2) / 5);
}

void alphaTable(std::uint8_t a0, std::uint8_t a1, std::uint8_t table[8]) {
    for (unsigned code = 0; code < 8; ++code) table[code] = alphaCode(a0, a1, code);
}

void colour565(std::uint16_t c, int rgb[3]) {
    const int r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
    rgb[0] = r << 3 | r >> 2, rgb[1] = g << 2 | g >> 4, rgb[2] = b << 3 | b >> 2;
}

}  // namespace

void alphaOf(const std::uint8_t* block, std::uint8_t alpha[16]) {
    std::uint8_t table[8];
    alphaTable(block[0], block[1], table);
    std::uint64_t indices = 0;
    for (int i = 0; i < 6; ++i) indices |= std::uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) alpha[i] = table[indices >> (3 * i) & 7];
}

Cover coverOf(const std::uint8_t* block) {
    std::uint64_t indices = 0;
    for (int i = 0; i < 6; ++i) indices |= std::uint64_t(block[2 + i]) << (8 * i);
    // Most blocks of a sheet are one alpha throughout: sixteen equal codes.
    constexpr std::uint64_t kEveryCode = 0x249249249249ull;  // a 1 in each of the sixteen 3-bit codes
    if (indices == (indices & 7) * kEveryCode) {
        const std::uint8_t alpha = alphaCode(block[0], block[1], unsigned(indices & 7));
        return alpha == 255 ? Cover::Solid : alpha == 0 ? Cover::Clear : Cover::Mixed;
    }
    std::uint8_t table[8];
    alphaTable(block[0], block[1], table);
    unsigned solid = 0, clear = 0;  // which of the table's codes are fully opaque, fully clear
    for (unsigned i = 0; i < 8; ++i) solid |= unsigned(table[i] == 255) << i, clear |= unsigned(table[i] == 0) << i;
    unsigned used = 0;
    for (int i = 0; i < 16; ++i) used |= 1u << (indices >> (3 * i) & 7);
    if ((used & ~solid) == 0) return Cover::Solid;
    if ((used & ~clear) == 0) return Cover::Clear;
    return Cover::Mixed;
}

void unpackBlock(const std::uint8_t* block, std::uint8_t rgba[64]) {
    std::uint8_t alpha[16];
    alphaOf(block, alpha);
    // The colour half always has two colours between its ends, whatever their order.
    const std::uint8_t* colour = block + 8;
    int ends[2][3], table[4][3];
    colour565(std::uint16_t(colour[0] | colour[1] << 8), ends[0]);
    colour565(std::uint16_t(colour[2] | colour[3] << 8), ends[1]);
    for (int c = 0; c < 3; ++c) {
        table[0][c] = ends[0][c], table[1][c] = ends[1][c];
        table[2][c] = (2 * ends[0][c] + ends[1][c] + 1) / 3;
        table[3][c] = (ends[0][c] + 2 * ends[1][c] + 1) / 3;
    }
    const std::uint32_t indices = std::uint32_t(colour[4]) | std::uint32_t(colour[5]) << 8 |
                                  std::uint32_t(colour[6]) << 16 | std::uint32_t(colour[7]) << 24;
    for (int i = 0; i < 16; ++i) {
        const int* rgb = table[indices >> (2 * i) & 3];
        std::uint8_t* out = rgba + 4 * i;
        out[0] = std::uint8_t(rgb[0]), out[1] = std::uint8_t(rgb[1]), out[2] = std::uint8_t(rgb[2]);
        out[3] = alpha[i];
    }
}

void unpackRows(const std::uint8_t* blocks, int width, int firstRow, int rows, std::uint8_t* rgba) {
    const int across = width / kSide;
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::uint8_t pixels[64];
    for (int by = 0; by < rows / kSide; ++by) {
        const std::uint8_t* block = blocks + (std::size_t(firstRow / kSide + by) * across) * kBlockBytes;
        for (int bx = 0; bx < across; ++bx, block += kBlockBytes) {
            unpackBlock(block, pixels);
            for (int y = 0; y < kSide; ++y)
                std::memcpy(rgba + std::size_t(by * kSide + y) * rowBytes + std::size_t(bx) * kSide * 4,
                            pixels + y * kSide * 4, kSide * 4);
        }
    }
}

}  // namespace engine::blocks
