// The splash pictures bake the cat in a fixed coat with the processor's copy of the recolour arithmetic; the
// game draws every other cat through the shader. The two must agree, or the splash cat is a different cat.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/GLTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "kit/Coat.h"

namespace {

using engine::Color;

class CoatTwin : public testing_support::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        auto source = engine::files::read(std::string(root) + "/RecolorTexture.fsh");
        ASSERT_TRUE(source) << "the shader is not among the assets";
        asset("RecolorTexture.fsh", *source);
        engine::graphics::setWindow({kWidth, kHeight}, {kWidth, kHeight});
        renderer.beginFrame();
        program = engine::ShaderProgram::withFragment("RecolorTexture.fsh");
        ASSERT_TRUE(program);
        program->set("v_furColorToReplace", engine::Vec3{0, 1, 0});
        program->set("v_furColorThreshold", engine::Vec3{160 / 255.f, 180 / 255.f, 160 / 255.f});
        program->set("v_eyesColorToReplace", engine::Vec3{0, 0, 1});
        program->set("v_eyesColorThreshold", engine::Vec3{130 / 255.f, 130 / 255.f, 100 / 255.f});
    }

    // One premultiplied pixel through the shader, read back straight from the opaque frame buffer.
    Color shaded(Color premultiplied, bake::Coat fur, bake::Coat eyes) {
        program->set("f_furHue", float(fur.hue));
        program->set("f_furDeltaBrightness", float(fur.delta));
        program->set("f_eyesHue", float(eyes.hue));
        program->set("f_eyesDeltaBrightness", float(eyes.delta));
        engine::Image image{2, 2, 1, {}};
        for (int i = 0; i < 4; ++i)
            image.pixels.insert(image.pixels.end(),
                                {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a});
        engine::Ref<engine::Texture> texture = engine::Texture::create(image);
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

    // The same pixel through the processor's copy, on a one-pixel cairo surface.
    static Color baked(Color premultiplied, bake::Coat fur, bake::Coat eyes) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        unsigned char* p = cairo_image_surface_get_data(surface);
        p[0] = premultiplied.b, p[1] = premultiplied.g, p[2] = premultiplied.r, p[3] = premultiplied.a;
        cairo_surface_mark_dirty(surface);
        bake::recolour(surface, fur, eyes);
        Color out{p[2], p[1], p[0], p[3]};
        cairo_surface_destroy(surface);
        return out;
    }

    engine::Renderer renderer;
    engine::Ref<engine::ShaderProgram> program;
};

TEST_F(CoatTwin, TheBakedCoatMatchesTheShaderForEveryChoiceByDayAndNight) {
    // Opaque colours of the drawings: fur and its light, shade and outline, an iris ramp, the bib, and
    // the mixtures that antialiasing makes along their edges.
    const Color samples[] = {{0, 240, 0, 255},  {56, 255, 56, 255},   {0, 188, 0, 255},     {0, 96, 0, 255},
                             {0, 0, 168, 255},  {120, 120, 255, 255}, {255, 246, 232, 255}, {128, 248, 116, 255},
                             {16, 58, 10, 255}, {10, 6, 90, 255},     {216, 252, 216, 255}};
    for (int fur = 0; fur < 12; ++fur) {
        for (double night : {0.0, -30.0}) {
            const bake::Coat f{bake::kCoats[fur].hue, bake::kCoats[fur].delta + night};
            const bake::Coat e = bake::kCoats[(fur * 5) % 12];
            for (Color sample : samples) {
                SCOPED_TRACE(testing::Message() << "coat " << fur << " offset " << night << " colour " << int(sample.r)
                                                << "," << int(sample.g) << "," << int(sample.b));
                const Color gpu = shaded(sample, f, e), cpu = baked(sample, f, e);
                EXPECT_NEAR(gpu.r, cpu.r, 3);
                EXPECT_NEAR(gpu.g, cpu.g, 3);
                EXPECT_NEAR(gpu.b, cpu.b, 3);
            }
        }
    }
}

// The hue of a colour in degrees.
double hueOf(Color c) {
    const double r = c.r, g = c.g, b = c.b, top = std::max({r, g, b}), span = top - std::min({r, g, b});
    if (span == 0) return 0;
    double h = top == r ? std::fmod((g - b) / span, 6.0) : top == g ? (b - r) / span + 2 : (r - g) / span + 4;
    return h < 0 ? h * 60 + 360 : h * 60;
}

TEST_F(CoatTwin, TheOutermostPixelsOfAnEdgeKeepNoTintOfTheKey) {
    // A fifth of the iris's dark blue beside the near-black eye line, in grey eyes, and an eighth of the fur
    // beside a neutral line, in the charcoal coat: each comes out grey.
    const bake::Coat grey{0, -50}, charcoal{0, -80};
    const Color iris = shaded({21, 21, 54, 255}, charcoal, grey);
    EXPECT_NEAR(iris.b, iris.r, 6);
    EXPECT_NEAR(iris.g, iris.r, 2);
    const Color fur = shaded({65, 95, 65, 255}, charcoal, grey);
    EXPECT_NEAR(fur.g, fur.r, 3);
    EXPECT_NEAR(fur.b, fur.r, 2);
}

TEST_F(CoatTwin, AGoldenCoatDeepensTowardsAmberAtDuskAndByNightRatherThanOlive) {
    const Color fur{0, 240, 0, 255};
    const bake::Coat eyes{0, -80};
    EXPECT_NEAR(hueOf(shaded(fur, {42, 0}, eyes)), 42, 2);  // by day the table's own colour
    const double dusk = hueOf(shaded(fur, {42, -10}, eyes)), night = hueOf(shaded(fur, {42, -30}, eyes));
    EXPECT_LT(dusk, 41);
    EXPECT_LT(night, dusk);
    EXPECT_GT(night, 30);  // still apart from the orange coat
    // The other coats keep their hue in the dark.
    for (double hue : {20.0, 141.0, 212.0, 329.0}) EXPECT_NEAR(hueOf(shaded(fur, {hue, -30}, eyes)), hue, 3) << hue;
}

}  // namespace
