// The recolour shader finds the fur by how far a pixel's green rises above its red and blue, and the irises by
// how far their blue rises above the other two. That share is exact where the key colour mixes with a colour
// whose green (or blue) is as high as its strongest other channel: white, greys, the greens of the fur. Where
// the key meets pink, a warm brown or orange, their antialiased mixture reads as a yellow or olive that no coat
// takes away, and every coat shows a fringe there. So nothing of that kind may touch the key colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kit/Image.h"
#include "kitten/Frames.h"

namespace {

// How far a channel rises above the strongest other one, straight alpha, 0 to 255.
int rise(const std::uint8_t* p, int channel) {
    int others = 0;
    for (int c = 0; c < 3; ++c)
        if (c != channel) others = std::max(others, int(p[c]));
    return int(p[channel]) - others;
}

// The first pixel that holds a clear share of a key colour beside a solid pixel whose key channel lies well
// below its others; empty when there is none.
std::string fringe(const bake::Image& image) {
    constexpr int kKeyShare = 24, kFarBelow = -16;
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 1; x + 1 < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            if (p[3] < 64) continue;
            for (int key : {1, 2}) {
                if (rise(p, key) * p[3] / 255 < kKeyShare) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::uint8_t* q = image.at(x + dx, y + dy);
                        if (q[3] > 192 && rise(q, key) < kFarBelow)
                            return (key == 1 ? "fur" : "iris") + std::string(" at ") + std::to_string(x) + "," +
                                   std::to_string(y) + " touches " + std::to_string(q[0]) + "," + std::to_string(q[1]) +
                                   "," + std::to_string(q[2]);
                    }
                }
            }
        }
    }
    return {};
}

}  // namespace

TEST(KittenFringe, NoKeyColourTouchesAColourThatWouldKeepAFringe) {
    // Every pose of the cat's own sheets and stills, sampled through each clip; the overlays beside the cat
    // are drawn at the screen's scale and never go through the shader.
    std::vector<kitten::Drawing> drawings;
    for (const kitten::CatSheet& sheet : kitten::catSheets())
        for (std::size_t i = 0; i < sheet.frames.size(); i += 5) drawings.push_back(sheet.frames[i]);
    for (const kitten::Drawing& picture : kitten::catPictures()) drawings.push_back(picture);
    int looked = 0;
    for (const kitten::Drawing& d : drawings) {
        if (d.density != kitten::kDensity) continue;
        ++looked;
        const std::string where = fringe(bake::render({d.name, d.width, d.height, d.density, d.draw}));
        EXPECT_EQ(where, "") << d.name;
    }
    EXPECT_GT(looked, 100);
}
