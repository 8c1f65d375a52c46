// The cat as the home screen places it: the pictures that stand in for the animated cat, and the clips that
// the game moves while they play, must show the kitten exactly where the still one stands, or it jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/GLTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

constexpr float kW = 640, kH = 1136;
constexpr Color kPaper{255, 233, 196, 255};

class KittenPlacement : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        files::setAssetRoot(root);
        Director::shared().setWinSize({kW, kH}, {kW, kH});
        for (int i = 1; i <= 11; ++i) add("cat_animation" + std::to_string(i));
        add("HappyToHungry-0001-default");
    }
    static void add(const std::string& sheet) {
        ASSERT_TRUE(sheets::add("graph/hd/" + sheet + ".plist", "graph/hd/" + sheet + ".pvr.ccz")) << sheet;
    }
    // A frame, or else a picture file, on the home screen's anchor at the given place and scale.
    static Sprite* placed(const char* frame, Vec2 at, Vec2 anchor, float scale, const char* picture = nullptr) {
        Sprite* sprite = picture ? Sprite::create(picture) : Sprite::create(sheets::frame(frame));
        sprite->setAnchor(anchor);
        sprite->setScale(scale);
        sprite->setPosition(at);
        return sprite;
    }
    // The tree drawn on a screen of paper.
    static Image drawn(Node* tree) {
        RenderTarget* target = RenderTarget::create({kW, kH}, 1.0f);
        target->begin(Director::shared().renderer());
        target->clear(kPaper);
        target->draw(Director::shared().renderer(), tree);
        target->end(Director::shared().renderer());
        return target->image();
    }
    // Where the drawing's weight lies on the screen, in pixels: a shift of the cat moves it by as much.
    static Vec2 centre(Node* tree) {
        const Image image = drawn(tree);
        double sx = 0, sy = 0, sw = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.at(x, y);
                const double w = std::abs(p[0] - kPaper.r) + std::abs(p[1] - kPaper.g) + std::abs(p[2] - kPaper.b);
                sx += w * x, sy += w * y, sw += w;
            }
        }
        return {float(sx / sw), float(sy / sw)};
    }
    static void expectSamePlace(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.6);
        EXPECT_NEAR(a.y, b.y, 0.6);
    }
};

TEST_F(KittenPlacement, TheTurningHeadAndItsBodyStandWhereTheCatStood) {
    for (int level : {1, 20}) {
        SCOPED_TRACE(level);
        const float base = level > 19 ? 1.1f : 0.8f + 0.3f * level / 20;
        const float s = 2 * (base - 0.1f);
        const Vec2 cat = centre(placed("meow0001.png", {0.5f * kW, 0.14f * kH}, {0.5f, 0}, s));
        Node* overlays = Node::create();
        overlays->addChild(placed("cat_body1.png", {0.504f * kW, 0.139f * kH}, {0.5f, 0}, s));
        overlays->addChild(placed("head028.png", {0.5f * kW, 0.139f * kH + s * 640 / 1.43f * 0.24f}, {0.5f, 0.5f}, s));
        expectSamePlace(centre(overlays), cat);
    }
}

TEST_F(KittenPlacement, ClipsThatTheGameMovesKeepTheCatStill) {
    const float s = 2;
    const Vec2 home{0.5f * kW, 0.14f * kH};
    const Vec2 still = centre(placed("meow0001.png", home, {0.5f, 0}, s));
    // Eating: the sprite is set 4 points right and 28 lower for the whole clip.
    const Vec2 eating{home.x + 4 * s, home.y - 28 * s};
    expectSamePlace(centre(placed("new eating0001.png", eating, {0.5f, 0}, s)), still);
    expectSamePlace(centre(placed("new eating0082.png", eating, {0.5f, 0}, s)), still);
    // Waking: the sprite has slid right by a twentieth of its width when the last frame gives way to the still.
    const Vec2 woken{home.x + 200 * 0.05232558f * s, home.y};
    expectSamePlace(centre(placed("sleeping to normal0024.png", woken, {0.5f, 0}, s)), still);
    // Falling asleep starts from the sleepy still with the sprite already slid right.
    expectSamePlace(centre(placed("sleep2 to sleeping0001.png", woken, {0.5f, 0}, s)),
                    centre(placed("sleepy2a0001.png", home, {0.5f, 0}, s)));
}

// The bottom menu reaches up to just below the still cat's feet on the shortest screens, so nothing of the meal
// may reach lower than they do.
TEST_F(KittenPlacement, TheMealNeverReachesBelowTheFeetOfTheStillCat) {
    const float s = 2;
    const Vec2 home{0.5f * kW, 0.14f * kH}, eating{home.x + 4 * s, home.y - 28 * s};
    // The lowest row of the screen (y up) that the drawing covers.
    auto lowest = [](Node* tree) {
        const Image image = drawn(tree);
        for (int y = image.height - 1; y >= 0; --y)
            for (int x = 0; x < image.width; ++x)
                if (std::abs(image.at(x, y)[2] - kPaper.b) > 8) return image.height - 1 - y;
        return image.height;
    };
    const int feet = lowest(placed("meow0001.png", home, {0.5f, 0}, s));
    for (int frame = 1; frame <= 82; frame += 3) {
        SCOPED_TRACE(frame);
        char name[32];
        std::snprintf(name, sizeof name, "new eating%04d.png", frame);
        EXPECT_GE(lowest(placed(name, eating, {0.5f, 0}, s)), feet - 1);
    }
}

}  // namespace

// Each clip begins and ends on the still picture that the cat shows before and after it, drawn where the game
// puts the sprite at those moments, so that no clip starts or stops with a jump of pose or place.
class KittenJoins : public KittenPlacement {
protected:
    // The share of pixels that differ visibly between the two pictures.
    static double differing(const Image& a, const Image& b) {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(a.at(x, y)[c] - b.at(x, y)[c]) > 40) {
                        ++count;
                        break;
                    }
        return double(count) / (a.width * a.height);
    }
};

TEST_F(KittenJoins, EveryClipStartsAndEndsOnTheStillItIsPlayedFrom) {
    files::setSearchPaths({"graph/hd"});
    const float s = 2;
    const Vec2 home{0.5f * kW, 0.14f * kH}, eating{home.x + 4 * s, home.y - 28 * s};
    const Vec2 slid{home.x + 200 * 0.05232558f * s, home.y};
    struct Join {
        const char* frame;
        const char* still;
        Vec2 at;
    };
    const Join joins[] = {
        {"blink breathing0001.png", "meow0001.png", home},
        {"blink breathing0106.png", "meow0001.png", home},
        {"front 340001.png", "meow0001.png", home},
        {"34 front0019.png", "meow0001.png", home},
        {"scratch20001.png", "meow0001.png", home},
        {"scratch20078.png", "meow0001.png", home},
        {"lick0001.png", "meow0001.png", home},
        {"lick0075.png", "meow0001.png", home},
        {"meow0001.png", "meow0001.png", home},
        {"meow0030.png", "meow0001.png", home},
        {"normal to hungry0001.png", "meow0001.png", home},
        {"normal to hungry0007.png", "eager0001.png", home},
        {"eager0001.png", "eager0001.png", home},
        {"eager blink0015.png", "eager0001.png", home},
        {"new hungry10001.png", "eager0001.png", home},
        {"new hungry10081.png", "eager0001.png", home},
        {"hungry20001.png", "eager0001.png", home},
        {"hungry20080.png", "eager0001.png", home},
        {"new eating0001.png", "meow0001.png", eating},
        {"new eating0082.png", "meow0001.png", eating},
        {"sick1 ing0001.png", "sick1 ing0001.png", home},
        {"sick1 ing0009.png", "sick1 ing0001.png", home},
        {"sick2 ing0001.png", "sick1 ing0001.png", home},
        {"sick2 ing0035.png", "sick1 ing0001.png", home},
        {"meow sick10001.png", "sick1 ing0001.png", home},
        {"meow sick10022.png", "sick1 ing0001.png", home},
        {"meow sick20001.png", "sick1 ing0001.png", home},
        {"meow sick20024.png", "sick1 ing0001.png", home},
        {"sick1 to normal0001.png", "sick1 ing0001.png", home},
        {"sick1 to normal0005.png", "meow0001.png", home},
        {"sick2 to normal0001.png", "sick1 ing0001.png", home},
        {"sick2 to normal0005.png", "meow0001.png", home},
        {"sleepy2a0001.png", "sleepy2a0001.png", home},
        {"sleepy2 to norm0001.png", "sleepy2a0001.png", home},
        {"sleepy2 to norm0004.png", "meow0001.png", home},
        {"sleep2 to sleeping0001.png", "sleepy2a0001.png", slid},
        {"sleep2 to sleeping0023.png", "sleeping0001.png", home},
        {"sleeping0001.png", "sleeping0001.png", home},

        {"sleeping to normal0001.png", "sleeping0001.png", home},
        {"sleeping to normal0024.png", "meow0001.png", slid},
    };
    for (const Join& join : joins) {
        SCOPED_TRACE(join.frame);
        const Image still =
            drawn(placed(nullptr, home, {0.5f, 0}, s, (std::string("default_frames/") + join.still).c_str()));
        EXPECT_LT(differing(drawn(placed(join.frame, join.at, {0.5f, 0}, s)), still), 0.002);
    }
    files::setSearchPaths({});
}
