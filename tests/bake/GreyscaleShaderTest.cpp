// The greyscale program of the achievement pictures: their own colours at 0, grey at 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/GLTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

using engine::Color;

// Runs the shader from the asset folder through the real renderer and reads the resulting pixel
// back.
class GreyscaleShader : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        const char* root = std::getenv("ZUMIRA_ASSETS");
        // A fatal failure in SetUp keeps the test body from running, and a null root must not
        // reach std::string below.
        ASSERT_NE(root, nullptr);
        auto source = engine::files::read(std::string(root) + "/Shaders/Shader_Grayscale.fsh");
        ASSERT_TRUE(source) << "the shader is not among the assets";
        // Has to come before withFragment, which asks for the shader by this same name.
        asset("Shaders/Shader_Grayscale.fsh", *source);
        engine::graphics::setWindow({kWidth, kHeight}, {kWidth, kHeight});
        renderer.beginFrame();
        program = engine::ShaderProgram::withFragment("Shaders/Shader_Grayscale.fsh");
        ASSERT_TRUE(program) << "the greyscale shader does not build";
    }
    // Draws a solid picture over an 8 by 8 square, with the uniform set before the draw and the
    // flush before the read.
    Color drawn(Color picture, float grey) {
        program->set("u_shouldGrayscale", grey);
        engine::Ref<engine::Texture> texture = engine::Texture::create(testing_support::solid(2, 2, picture));
        engine::Quad q;
        q.corners[0] = {{0, 0}, 0, 1, Color::white()};
        q.corners[1] = {{8, 0}, 1, 1, Color::white()};
        q.corners[2] = {{0, 8}, 0, 0, Color::white()};
        q.corners[3] = {{8, 8}, 1, 0, Color::white()};
        renderer.drawQuads(texture, program, engine::Blend::Opaque, &q, 1);
        renderer.flush();
        auto pixels = gl().pixels();
        // Takes the pixel at 4, 4, well inside the square. Rows are counted from the opposite end,
        // hence kHeight - 1 - 4, and each pixel takes four bytes.
        const std::uint8_t* p = &pixels[(std::size_t(kHeight - 1 - 4) * kWidth + 4) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    engine::Renderer renderer;
    engine::Ref<engine::ShaderProgram> program;
};

TEST_F(GreyscaleShader, ReachedPicturesKeepTheirColoursAndOthersTurnGreyByBrightness) {
    const Color gold{255, 207, 63, 255}, plum{155, 127, 224, 255};
    const Color ownGold = drawn(gold, 0);
    EXPECT_NEAR(ownGold.r, gold.r, 2);
    EXPECT_NEAR(ownGold.g, gold.g, 2);
    EXPECT_NEAR(ownGold.b, gold.b, 2);
    const Color greyGold = drawn(gold, 1), greyPlum = drawn(plum, 1);
    EXPECT_NEAR(greyGold.r, greyGold.g, 1);
    EXPECT_NEAR(greyGold.g, greyGold.b, 1);
    // A plain mean would not pass: gold gives 175 and plum about 169, only 6 apart. The margin of
    // 20 needs weights that favour green over blue.
    EXPECT_NEAR(greyPlum.r, greyPlum.b, 1);
    // A bright colour stays the lighter grey, so the picture still reads.
    EXPECT_GT(greyGold.r, greyPlum.r + 20);
}

}  // namespace
