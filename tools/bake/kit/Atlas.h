#pragma once
// Sprite sheets: frames trimmed to what they show, equal ones stored once, packed without rotation into one
// texture of at most 4096 pixels a side, and written as a property list and a compressed texture. A sheet of
// large frames that differ only in places may be stored as tiles instead: each frame is cut into squares on
// a grid of its untrimmed canvas, clear squares are left out and equal ones are stored once.
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct NamedImage {
    std::string name;
    Image image;
};

// One square of a tiled frame: the pixels at (x, y) of the trimmed frame, y down, stored at (u, v) of the texture.
// Around them lies a 1-pixel border of the frame's own neighbouring pixels (its edge repeated where the frame
// ends), so that smooth sampling across a tile's edge reads what the whole frame would.
struct AtlasTile {
    int x = 0, y = 0, width = 0, height = 0;
    int u = 0, v = 0;
    bool operator==(const AtlasTile&) const = default;
};

struct AtlasFrame {
    std::string name;
    PixelRect rect;                   // in the texture, y down; a tiled frame's is {0, 0} and its trimmed size
    double offsetX = 0, offsetY = 0;  // points: trimmed centre minus untrimmed centre, y up
    double width = 0, height = 0;     // the untrimmed size in points
    bool tiled = false;
    std::vector<AtlasTile> tiles;  // of a tiled frame, in rows from the top
};

struct Atlas {
    Image texture;                   // straight alpha
    std::vector<AtlasFrame> frames;  // by name
    double density = 1;
};

inline constexpr int maxTextureSide = 4096;
// Each frame sits in a 2-pixel border: its edge pixels repeated once, then a transparent one, so linear
// filtering never reaches a neighbour.
inline constexpr int framePadding = 2;
// The side of a tile of a tiled sheet, in pixels, not counting its border.
inline constexpr int tileSide = 32;

// The side of a DXT5 block.
inline constexpr int blockSide = 4;

// Packs the frames, which must share one density; throws when they do not fit. With an `align` of blockSide, each
// frame or tile and its border take a place of whole blocks, so that no block holds two of them, and a tile's
// border is widened to fill its place.
Atlas pack(const std::vector<NamedImage>& frames, Trim trim, Layout layout = Layout::Whole, int align = 1);

// The property list that describes the atlas; `texture` is the file name beside it.
std::string atlasPlist(const Atlas& atlas, const std::string& texture);
// A zlib stream of a version-3 PVR texture holding premultiplied RGBA8888.
std::string pvrCcz(const Image& straight);
// The same holding premultiplied DXT5 blocks; the picture's sides must be whole blocks.
std::string pvrCczBlocks(const Image& straight);

// Numbers as the property list writes them: rounded to 1/10000, shortest form, never "-0".
std::string formatNumber(double value);

}  // namespace bake
