#pragma once
// Sprite sheets: frames trimmed to what they show, equal ones stored once, packed without rotation into one
// texture of at most 4096 pixels a side, and written as a property list and a compressed texture.
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct NamedImage {
    std::string name;
    Image image;
};

struct AtlasFrame {
    std::string name;
    PixelRect rect;                   // in the texture, y down
    double offsetX = 0, offsetY = 0;  // points: trimmed centre minus untrimmed centre, y up
    double width = 0, height = 0;     // the untrimmed size in points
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

// Packs the frames, which must share one density; throws when they do not fit.
Atlas pack(const std::vector<NamedImage>& frames, Trim trim);

// The property list that describes the atlas; `texture` is the file name beside it.
std::string atlasPlist(const Atlas& atlas, const std::string& texture);
// A zlib stream of a version-3 PVR texture holding premultiplied RGBA8888.
std::string pvrCcz(const Image& straight);

// Numbers as the property list writes them: rounded to 1/10000, shortest form, never "-0".
std::string formatNumber(double value);

}  // namespace bake
