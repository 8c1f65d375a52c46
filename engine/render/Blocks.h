#pragma once
// Pictures kept in blocks of 4 x 4 pixels, 16 bytes each (DXT5: 8 bytes of alpha, then 8 of colour), a quarter of
// their RGBA8888 size. Most desktop GLs draw them as they are; for one that cannot, they are unpacked here.
#include <cstddef>
#include <cstdint>

namespace engine::blocks {

constexpr int kSide = 4;
constexpr std::size_t kBlockBytes = 16;

// The bytes of a picture of that size; its sides must be multiples of kSide.
constexpr std::size_t bytesFor(int width, int height) {
    return std::size_t(width / kSide) * std::size_t(height / kSide) * kBlockBytes;
}
// The alpha of a block's 16 pixels, row after row.
void alphaOf(const std::uint8_t* block, std::uint8_t alpha[16]);
// Whether a block's pixels are all fully clear, all fully opaque, or neither; cheaper than their alphas.
enum class Cover { Clear, Solid, Mixed };
Cover coverOf(const std::uint8_t* block);
// A block as 16 RGBA8888 pixels, row after row.
void unpackBlock(const std::uint8_t* block, std::uint8_t rgba[64]);
// The rows [firstRow, firstRow + rows) of a picture `width` pixels wide, as RGBA8888 from the top;
// `firstRow` and `rows` are multiples of kSide.
void unpackRows(const std::uint8_t* blocks, int width, int firstRow, int rows, std::uint8_t* rgba);

}  // namespace engine::blocks
