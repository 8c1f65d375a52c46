// A frame stored as tiles must draw as the same frame stored whole: the same place, size and pixels, flipped,
// tinted, magnified with smooth sampling and through the coat shader, with no seam where its tiles meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/GLTest.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "kit/Atlas.h"
#include "kit/Draw.h"

namespace {

constexpr engine::Color kPaper{255, 233, 196, 255};

class TiledFrame : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Stripes, a soft disc and a hard edge across the tile grid, with clear corners to trim and leave out,
        // at 2 pixels a point on a 100 by 90 point canvas.
        bake::Picture picture{"", 100, 90, 2, [](cairo_t* c) {
                                  cairo_pattern_t* fade = cairo_pattern_create_radial(52, 44, 4, 52, 44, 40);
                                  cairo_pattern_add_color_stop_rgba(fade, 0, 0.1, 0.8, 0.1, 1);
                                  cairo_pattern_add_color_stop_rgba(fade, 1, 0.9, 0.2, 0.6, 0);
                                  cairo_set_source(c, fade);
                                  cairo_arc(c, 52, 44, 40, 0, 2 * M_PI);
                                  cairo_fill(c);
                                  cairo_pattern_destroy(fade);
                                  cairo_set_line_width(c, 1.3);
                                  for (int i = 0; i < 9; ++i) {
                                      cairo_set_source_rgba(c, i % 2, 0.3, 0.9, 0.8);
                                      cairo_move_to(c, 14 + 8.3 * i, 8);
                                      cairo_line_to(c, 30 + 7.1 * i, 82);
                                      cairo_stroke(c);
                                  }
                                  cairo_rectangle(c, 31, 30.5, 17.25, 33);
                                  cairo_set_source_rgb(c, 0.2, 0.2, 1);
                                  cairo_fill(c);
                              }};
        const bake::Image image = bake::render(picture);
        write("whole", bake::pack({{"whole.png", image}}, bake::Trim::Yes, bake::Layout::Whole));
        write("tiled", bake::pack({{"tiled.png", image}}, bake::Trim::Yes, bake::Layout::Tiles));
        engine::Director::shared().setWinSize({kWidth, kHeight}, {kWidth, kHeight});
    }
    void write(const std::string& name, const bake::Atlas& atlas) {
        asset(name + ".plist", bake::atlasPlist(atlas, name + ".pvr.ccz"));
        asset(name + ".pvr.ccz", bake::pvrCcz(atlas.texture));
        ASSERT_TRUE(engine::sheets::add(name + ".plist"));
    }

    struct Look {
        float density, scale, rotation;
        bool flipX, flipY;
        engine::Color tint;
        engine::ShaderProgram* program;
    };
    // The frame drawn on paper, centred on a target of 120 by 110 points at the given density.
    static engine::Image drawn(const char* frame, const Look& look) {
        engine::Sprite* sprite = engine::Sprite::create(std::string("#") + frame);
        sprite->setPosition({60, 55});
        sprite->setScale(look.scale);
        sprite->setRotation(look.rotation);
        sprite->setFlipX(look.flipX);
        sprite->setFlipY(look.flipY);
        sprite->setColor({look.tint.r, look.tint.g, look.tint.b, 255});
        sprite->setOpacity(look.tint.a);
        if (look.program) sprite->setProgram(look.program);
        engine::Renderer& renderer = engine::Director::shared().renderer();
        engine::RenderTarget* target = engine::RenderTarget::create({120, 110}, look.density);
        target->begin(renderer);
        target->clear(kPaper);
        target->draw(renderer, sprite);
        target->end(renderer);
        return target->image();
    }
    // The largest difference of any channel, and how many pixels differ by more than one step.
    static std::pair<int, int> difference(const engine::Image& a, const engine::Image& b) {
        int most = 0, beyondOne = 0;
        for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
            int here = 0;
            for (int k = 0; k < 4; ++k) here = std::max(here, std::abs(a.pixels[i + k] - b.pixels[i + k]));
            most = std::max(most, here);
            beyondOne += here > 1;
        }
        return {most, beyondOne};
    }
};

TEST_F(TiledFrame, KeepsTheWholeFramesSizeOffsetAndHitBox) {
    engine::SpriteFrame *whole = engine::sheets::frame("whole.png"), *tiled = engine::sheets::frame("tiled.png");
    ASSERT_TRUE(whole && tiled);
    EXPECT_FALSE(whole->tiled());
    ASSERT_TRUE(tiled->tiled());
    EXPECT_GT(tiled->tiles().size(), 10u);
    EXPECT_EQ(tiled->originalSize(), whole->originalSize());
    EXPECT_EQ(tiled->offset(), whole->offset());
    EXPECT_EQ(tiled->trimmedSize(), whole->trimmedSize());
    EXPECT_EQ(tiled->pixelRect().size, whole->pixelRect().size);
}

TEST_F(TiledFrame, DrawsAsTheWholeFrameDoesWithNoSeam) {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    ASSERT_NE(root, nullptr);
    auto source = engine::files::read(std::string(root) + "/RecolorTexture.fsh");
    ASSERT_TRUE(source);
    asset("RecolorTexture.fsh", *source);
    engine::Ref<engine::ShaderProgram> program = engine::ShaderProgram::withFragment("RecolorTexture.fsh");
    ASSERT_TRUE(program);
    program->set("v_furColorToReplace", engine::Vec3{0, 1, 0});
    program->set("v_furColorThreshold", engine::Vec3{160 / 255.f, 180 / 255.f, 160 / 255.f});
    program->set("v_eyesColorToReplace", engine::Vec3{0, 0, 1});
    program->set("v_eyesColorThreshold", engine::Vec3{130 / 255.f, 130 / 255.f, 100 / 255.f});
    program->set("f_furHue", 30.f);
    program->set("f_furDeltaBrightness", -20.f);
    program->set("f_eyesHue", 200.f);
    program->set("f_eyesDeltaBrightness", 0.f);

    const Look looks[] = {
        {2, 1, 0, false, false, {255, 255, 255, 255}, nullptr},      // texel for pixel
        {1, 1, 0, false, false, {255, 255, 255, 255}, nullptr},      // halved
        {1, 2.37f, 0, false, false, {255, 255, 255, 255}, nullptr},  // magnified, smooth
        {2, 1.61f, 0, true, false, {255, 255, 255, 255}, nullptr},
        {2, 1.61f, 0, false, true, {200, 120, 255, 180}, nullptr},  // tinted and faded
        {1, 1.83f, 17, true, true, {255, 255, 255, 255}, nullptr},
        {2, 1.3f, 0, true, false, {255, 255, 255, 255}, program.get()},  // recoloured
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "density " << look.density << " scale " << look.scale << " rotation "
                                        << look.rotation << " flips " << look.flipX << look.flipY);
        const engine::Image whole = drawn("whole.png", look), tiled = drawn("tiled.png", look);
        ASSERT_EQ(whole.pixels.size(), tiled.pixels.size());
        // The rasteriser rounds a smooth sample's weights a little differently on a small quad than on a large
        // one; a seam would be a line of pixels along a tile's edge.
        const auto [most, beyondOne] = difference(whole, tiled);
        EXPECT_LE(most, 2);
        EXPECT_LE(beyondOne, 4);
    }
}

}  // namespace
