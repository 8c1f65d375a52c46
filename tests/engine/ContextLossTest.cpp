/*
 * Draws a picture, a sheet frame, a sprite with its own shader, a label and an offscreen target,
 * drops the GL context, restores it and expects the same pixels. The nodes are built once and left
 * alone after the loss, so what they show afterwards depends on runtime::contextRestored(). The
 * target's content is the exception: look() draws it again before each reading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GLTest.h"
#include "SheetWriter.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

using testing_support::frameEntry;
using testing_support::GLTest;
using testing_support::pvrCcz;
using testing_support::sheetPlist;
using testing_support::solid;

class ContextLoss : public GLTest {
protected:
    void TearDown() override {
        // The base class lets go of the scene first, so the label is no longer on screen when the
        // fonts are cleared.
        GLTest::TearDown();
        fonts::clear();
    }
};

TEST_F(ContextLoss, EverythingOnScreenComesBackAfterTheContextIsLost) {
    asset("red.png", images::encodePng(solid(8, 8, {255, 0, 0, 255})));
    asset("sheet.pvr.ccz", pvrCcz(solid(8, 8, {0, 255, 0, 255})));
    asset("sheet.plist", sheetPlist(frameEntry("green.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}"), "sheet.pvr.ccz", "1"));
    // Takes only alpha from the texture and the colour from u_tint, so the red picture comes out
    // blue. A rebuilt program whose uniform was not set again would give black, as GL starts
    // uniforms at zero.
    asset("Tint.fsh",
          "varying vec4 v_fragmentColor; varying vec2 v_texCoord; uniform sampler2D u_texture; uniform vec3 u_tint;"
          "void main() { gl_FragColor = vec4(u_tint, 1.0) * texture2D(u_texture, v_texCoord).a; }");
    std::ifstream font("/usr/share/fonts/truetype/lato/Lato-Black.ttf", std::ios::binary);
    std::stringstream bytes;
    bytes << font.rdbuf();
    asset("fonts/system.ttf", bytes.str());
    // Has to come before the sprite that asks for green.png by its frame name.
    ASSERT_TRUE(sheets::add("sheet.plist"));
    showScene({64, 64});

    auto place = [&](Node* node, Vec2 at) {
        // With the anchor in the corner, the 8 by 8 sprites start at x 0, 16, 32 and 48, and
        // look() samples each 4 pixels in: 4, 20, 36 and 52.
        node->setAnchor({0, 0});
        node->setPosition(at);
        scene->addChild(node);
    };
    place(Sprite::create("red.png"), {0, 0});
    place(Sprite::create("#green.png"), {16, 0});
    Sprite* tinted = Sprite::create("red.png");
    Ref<ShaderProgram> program = ShaderProgram::withFragment("Tint.fsh");
    program->set("u_tint", Vec3{0, 0, 1});
    tinted->setProgram(program);
    place(tinted, {32, 0});
    Label* label = Label::create("I", "Arial", 40);
    label->setColor({255, 255, 0, 255});
    place(label, {0, 20});
    RenderTarget* target = RenderTarget::create({8, 8});
    // The sprite is given only the texture, while look() needs the target itself after frames have
    // run, so a reference is held here.
    Ref<RenderTarget> keep = target;
    Sprite* still = Sprite::create(target->texture());
    place(still, {48, 0});

    auto look = [&] {
        target->draw(Director::shared().renderer(), Sprite::create("red.png"), {-4, -4});
        // Braced values are evaluated left to right: the first call draws the frame and the other
        // three read that same frame.
        return std::vector<Color>{pixel(4, 4), pixel(20, 4, false), pixel(36, 4, false), pixel(52, 4, false)};
    };
    std::vector<Color> before = look();
    int yellowBefore = 0;
    // Counts the label's yellow by high green and low blue. Pure green would pass too, so the rows
    // start at 20, above the green sprite.
    for (int y = 20; y < 64; ++y)
        for (int x = 0; x < 64; ++x) yellowBefore += pixel(x, y, false).b < 50 && pixel(x, y, false).g > 200;

    ASSERT_TRUE(gl().loseContext());
    // The screens hear of the new context, so that what they drew themselves can be made again.
    int told = 0;
    notifications::observe(this, "event_come_to_foreground", [&](Object*) { ++told; });
    runtime::contextRestored();
    // The observer refers to the local told, so it must be gone before this test returns.
    notifications::forgetAll(this);
    EXPECT_EQ(told, 1);
    std::vector<Color> after = look();
    int yellowAfter = 0;
    for (int y = 20; y < 64; ++y)
        for (int x = 0; x < 64; ++x) yellowAfter += pixel(x, y, false).b < 50 && pixel(x, y, false).g > 200;

    EXPECT_EQ(before[0], (Color{255, 0, 0, 255}));
    EXPECT_EQ(before[1], (Color{0, 255, 0, 255}));
    EXPECT_EQ(before[2], (Color{0, 0, 255, 255}));
    EXPECT_EQ(before[3], (Color{255, 0, 0, 255}));
    EXPECT_EQ(after, before);
    // Without this, a label that never drew would pass the next check as 0 equal to 0.
    EXPECT_GT(yellowBefore, 20);
    EXPECT_EQ(yellowAfter, yellowBefore);
}

}  // namespace
}  // namespace engine
