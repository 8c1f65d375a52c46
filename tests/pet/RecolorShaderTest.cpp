// The recolour program as the screen draws it: the key colours take the chosen hue, everything else stays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/GLTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "pet/PetColors.h"

namespace {

using engine::Color;

class RecolorShader : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        auto source = engine::files::read(std::string(root) + "/" + catcolors::kShaderFile);
        ASSERT_TRUE(source) << "the shader is not among the assets";
        asset(catcolors::kShaderFile, *source);
        engine::graphics::setWindow({kWidth, kHeight}, {kWidth, kHeight});
        renderer.beginFrame();
        program = engine::ShaderProgram::withFragment(catcolors::kShaderFile);
        ASSERT_TRUE(program) << "the recolour shader does not build";
    }
    // One pixel of `picture` drawn through the program with these colours.
    Color drawn(Color picture, const CatColors& colors) {
        catcolors::writeUniforms(*program, colors);
        engine::Ref<engine::Texture> texture = engine::Texture::create(testing_support::solid(2, 2, picture));
        engine::Quad q;
        q.corners[0] = {{0, 0}, 0, 1, Color::white()};
        q.corners[1] = {{8, 0}, 1, 1, Color::white()};
        q.corners[2] = {{0, 8}, 0, 0, Color::white()};
        q.corners[3] = {{8, 8}, 1, 0, Color::white()};
        renderer.drawQuads(texture, program, engine::Blend::Opaque, &q, 1);
        renderer.flush();
        auto pixels = gl().pixels();
        const std::uint8_t* p = &pixels[(std::size_t(kHeight - 1 - 4) * kWidth + 4) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static void expectNear(Color got, Color want) {
        EXPECT_NEAR(got.r, want.r, 3) << "red";
        EXPECT_NEAR(got.g, want.g, 3) << "green";
        EXPECT_NEAR(got.b, want.b, 3) << "blue";
    }
    engine::Renderer renderer;
    engine::Ref<engine::ShaderProgram> program;
};

TEST_F(RecolorShader, GreenFurAndBlueEyesTakeTheChosenColours) {
    // Fur in colour 1 (hue 141): pure green turns to a soft sea green of full brightness.
    expectNear(drawn({0, 255, 0, 255}, CatColors::fromIndices(1, 2)), {87, 255, 146});
    // Eyes in colour 2 (hue 212): pure blue turns to a sky blue.
    expectNear(drawn({0, 0, 255, 255}, CatColors::fromIndices(1, 2)), {87, 165, 255});
    // Colour 0 is uncoloured and dark: a charcoal cat, grey rather than tinted.
    expectNear(drawn({0, 255, 0, 255}, CatColors::fromIndices(0, 0)), {88, 88, 88});
}

TEST_F(RecolorShader, WhatIsNotAKeyColourStaysAsDrawn) {
    for (Color c : {Color{255, 255, 255, 255}, Color{0, 0, 0, 255}, Color{250, 200, 180, 255}}) {
        SCOPED_TRACE(testing::Message() << int(c.r) << "," << int(c.g) << "," << int(c.b));
        expectNear(drawn(c, CatColors::fromIndices(4, 5)), c);
    }
}

TEST_F(RecolorShader, TheTimeOfDayOffsetBrightensOrDarkensTheFurOnly) {
    Color day = drawn({0, 128, 0, 255}, CatColors::fromIndices(1, 1));
    Color dusk = drawn({0, 128, 0, 255}, CatColors::fromIndices(1, 1).brightened(-30, 0));
    EXPECT_LT(dusk.g, day.g);
    // The offset scales brightness by e^(offset / 75).
    EXPECT_NEAR(dusk.g, day.g * std::exp(-30.0 / 75), 3);
}

TEST_F(RecolorShader, NightDimsTheCharcoalCoatOnlyGentlySoItsMarkingsStillShow) {
    const Color fur{0, 240, 0, 255}, stripe{0, 144, 0, 255};
    const CatColors charcoal = CatColors::fromIndices(0, 0), night = charcoal.brightened(-30, 0);
    const Color furByDay = drawn(fur, charcoal), furByNight = drawn(fur, night);
    EXPECT_LT(furByNight.g, furByDay.g);
    EXPECT_GT(furByNight.g, 0.8 * furByDay.g);
    EXPECT_GE(furByNight.g - drawn(stripe, night).g, 25);
}

}  // namespace
