// The pond's pictures against the game's geometry: a fish is caught by nearly the whole of its box, a shark
// bites with a box that leaves out its left end and the strip under its belly, and the creatures swim in a
// band that must be water in both layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "minigames/fish/FishRules.h"

using namespace engine;
using namespace fishrules;

namespace {

Image picture(const std::string& name) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    if (!root) return {};
    const auto bytes = files::read(std::string(root) + "/graph/hd/" + name);
    return bytes ? images::decode(*bytes) : Image{};
}

bool solid(const Image& image, int x, int y) {
    return image.at(x, y)[3] > 128;
}

// The share of solid pixels in a rectangle of points (x, y from the top-left).
double cover(const Image& image, double x0, double y0, double x1, double y1) {
    const float d = image.density;
    int count = 0, all = 0;
    for (int y = int(y0 * d); y < int(y1 * d); ++y)
        for (int x = int(x0 * d); x < int(x1 * d); ++x, ++all) count += solid(image, x, y) ? 1 : 0;
    return all ? double(count) / all : 0;
}

}  // namespace

TEST(PondArt, EveryFishFillsTheBoxItIsCaughtBy) {
    for (int kind = kFirstFish; kind <= kLastFish; ++kind) {
        const Image fish = picture("fishcatch/fish" + std::to_string(kind) + ".png");
        ASSERT_FALSE(fish.empty()) << kind;
        const images::PixelRect drawn = images::opaqueBounds(fish);
        EXPECT_GT(drawn.width, 0.9 * fish.width) << kind;
        EXPECT_GT(drawn.height, 0.9 * fish.height) << kind;
        EXPECT_GT(cover(fish, 0, 0, fish.width / fish.density, fish.height / fish.density), 0.45) << kind;
    }
}

TEST(PondArt, ASharksBodyFillsItsBiteBoxFacingEitherWay) {
    // A shark is drawn at half its size, half as large again, so the box's insets are these in its points.
    const double scale = 0.5 * 1.5, left = 85 / scale, right = 10 / scale, bottom = 25 / scale;
    for (int kind = kFirstShark; kind <= kLastShark; ++kind)
        for (auto [prefix, swimming] : {std::pair{"fishcatch/fish", true}, {"fishcatch/sharkattk", false}}) {
            const std::string file = prefix + std::to_string(kind) + ".png";
            const Image shark = picture(file);
            ASSERT_FALSE(shark.empty()) << file;
            const double w = shark.width / shark.density, h = shark.height / shark.density;
            // Facing left, and mirrored to face right: the same box on screen covers the other end.
            EXPECT_GT(cover(shark, left, 0, w - right, h - bottom), 0.4) << file;
            EXPECT_GT(cover(shark, right, 0, w - left, h - bottom), 0.4) << file;
            // Little of a swimming shark hangs below the box, only the tips of its fins; its bite, shown once it
            // is hidden, may drop its jaw lower.
            if (swimming) {
                EXPECT_LT(cover(shark, 0, h - bottom, w, h), 0.15) << file;
            }
        }
}

TEST(PondArt, TheCreaturesSwimOverWaterInBothLayouts) {
    for (auto [name, h] : {std::pair{"fishcatch/bg_big.png", 1136.f}, {"fishcatch/bg_small.png", 960.f}}) {
        const Image pond = picture(name);
        ASSERT_FALSE(pond.empty()) << name;
        // From the lowest place a creature swims to the highest, as the picture's rows count from the top.
        for (float y = 320; y <= h - 260; y += 20)
            for (float x = 40; x <= 600; x += 40) {
                const std::uint8_t* c = pond.at(int(x * pond.density), int((h - y) * pond.density));
                EXPECT_GT(int(c[2]), int(c[0]) + 40) << name << " at " << x << ", " << y;
            }
    }
}
