// The cat's own colours: the choice it loads with, and the time-of-day fade over them.
#include <gtest/gtest.h>

#include "PetFixture.h"

namespace {

class CatColours : public PetTest {};

TEST_F(CatColours, WithNothingChosenTheCatLoadsInTheFirstColour) {
    start();
    EXPECT_EQ(cat->colors(), CatColors::fromIndices(0, 0));
    EXPECT_EQ(cat->getFurColorDeltaBrightness(), -80);
    engine::store::setInt(kFurColorIndexKey, 4);
    engine::store::setInt(kEyesColorIndexKey, 99);  // nothing in the game writes this
    engine::store::flush();
    restart();
    EXPECT_EQ(cat->colors(), (CatColors{329, 0, 0, -80}));
}

TEST_F(CatColours, AFadeOfNoDurationReachesItsEndAtOnce) {
    start();
    cat->setBrightness(0, 0, -30, 0, 20);
    tick(1 / 60.f);
    EXPECT_EQ(cat->shownColors(), (CatColors{0, -110, 0, -60}));
    EXPECT_EQ(cat->colors(), CatColors::fromIndices(0, 0));  // the offsets are never stored
}

TEST_F(CatColours, AFadeMovesTheBrightnessEvenlyAndNewColoursDropIt) {
    start();
    cat->setColors(141, 0, 212, 0);
    cat->setBrightness(3, 0, -30, 0, 30);
    for (int i = 0; i < 10; ++i) tick(0.1f);
    tick(0.05f);
    // 1.05 s of 3: a little over a third of the way, whole steps only.
    EXPECT_EQ(cat->shownColors(), (CatColors{141, -10, 212, 10}));
    play(3);
    EXPECT_EQ(cat->shownColors(), (CatColors{141, -30, 212, 30}));
    cat->setColors(20, 0, 80, 0);
    play(1);
    EXPECT_EQ(cat->shownColors(), (CatColors{20, 0, 80, 0}));
}

}  // namespace
