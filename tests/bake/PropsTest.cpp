#include <gtest/gtest.h>

#include <cmath>

#include "kit/Image.h"
#include "kit/Props.h"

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
