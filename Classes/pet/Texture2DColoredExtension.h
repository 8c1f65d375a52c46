#pragma once
// Recolouring on the processor, for pictures that are drawn without the recolour program: pixels near a key
// colour, and a two-pixel border around them, take a new hue and keep their saturation and brightness.
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "pet/PetColors.h"

namespace engine {
class Texture;
}

class Texture2DColoredExtension {
public:
    enum PixelFormat { kRGBA8888 = 0, kRGB888 = 1, kRGBA4444 = 6 };

    // Changes the pixels in place; hue from 0 to 1. False for a format it does not know or too little data.
    static bool replaceColors(std::uint8_t* data, std::size_t size, int width, int height,
                              const std::vector<ColorRGB>& keys, float hue, PixelFormat format);
    // A texture of the picture with the colours replaced; null for an empty picture.
    static engine::Texture* textureWithReplacedColors(engine::Image image, const std::vector<ColorRGB>& keys,
                                                      float hue);
};
