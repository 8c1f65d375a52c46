#include <gtest/gtest.h>

#include <cmath>

#include "kit/Image.h"
#include "kit/Props.h"
#include "kit/Review.h"

using namespace bake;

namespace {

Image buttonIn(Press press) {
    Picture picture{"button", 120, 120, 1};
    picture.draw = [press](cairo_t* c) {
        button(c, 4, 4, 112, 104, Color::hex(palette::orange), press, [c] { starIcon(c); });
    };
    return render(picture);
}

// The mean difference of two pictures' colours, 0 to 255.
double difference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / double(a.rgba.size());
}

}  // namespace

TEST(Props, PressedAndDisabledButtonsArePlainlyDifferent) {
    const Image up = buttonIn(Press::Up), down = buttonIn(Press::Down), off = buttonIn(Press::Disabled);
    EXPECT_GT(difference(up, down), 8);
    EXPECT_GT(difference(up, off), 8);
    EXPECT_GT(difference(down, off), 8);
    // Disabled is grey: no channel stands far from the others in the button's middle.
    const uint8_t* middle = off.at(30, 80);
    EXPECT_LT(std::abs(int(middle[0]) - int(middle[2])), 40);
}

TEST(Props, DigitStripHasOneEqualCellForEachCharacter) {
    Picture strip = digitStrip("digits.png", "0123456789", 20, 30, 2, {.size = 24});
    EXPECT_DOUBLE_EQ(strip.width, 200);
    const Image image = render(strip);
    // Every cell holds ink of its own, and the cells do not spill into each other.
    for (int cell = 0; cell < 10; ++cell) {
        int inked = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = cell * 40 + 2; x < cell * 40 + 38; ++x) inked += image.at(x, y)[3] > 128;
            EXPECT_LT(image.at(cell * 40, y)[3], 200) << "cell " << cell;
        }
        EXPECT_GT(inked, 40) << "cell " << cell;
    }
}

TEST(Review, RecolourReplacesOnlyTheKeyColours) {
    // Key green fur, key blue iris, an ink outline and a half-green edge pixel.
    Image image{4, 1, 1, {0, 240, 0, 255, 0, 0, 255, 255, 0x66, 0x33, 0, 255, 0x66, 0xb3, 0x66, 128}};
    recolour(image, {.fur = Coat{0, -80}, .eyes = Coat{206, 0}});
    const uint8_t* fur = image.at(0, 0);
    EXPECT_EQ(fur[0], fur[1]);  // charcoal is grey
    EXPECT_EQ(fur[1], fur[2]);
    EXPECT_NEAR(fur[0], 240 * std::exp(-80.0 / 75), 1);
    const uint8_t* iris = image.at(1, 0);
    EXPECT_GT(iris[2], iris[0]);  // a blue eye stays blue, no longer the key
    EXPECT_GT(iris[0], 0);
    EXPECT_EQ(std::vector<uint8_t>(image.at(2, 0), image.at(2, 0) + 4), (std::vector<uint8_t>{0x66, 0x33, 0, 255}));
    const uint8_t* edge = image.at(3, 0);
    EXPECT_NEAR(edge[0], 0x66 + 0x4d * std::exp(-80.0 / 75), 1);  // no green fringe: grey over the ink's share
    EXPECT_EQ(edge[0], edge[1]);
    EXPECT_EQ(edge[0], edge[2]);
    EXPECT_EQ(edge[3], 128);
}
