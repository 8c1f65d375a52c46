#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "GLTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

Quad rect(Rect r, Color color, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    Quad q;
    q.corners[0] = {{r.minX(), r.minY()}, u0, v1, color};
    q.corners[1] = {{r.maxX(), r.minY()}, u1, v1, color};
    q.corners[2] = {{r.minX(), r.maxY()}, u0, v0, color};
    q.corners[3] = {{r.maxX(), r.maxY()}, u1, v0, color};
    return q;
}

class Rendering : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        graphics::setWindow({kWidth, kHeight}, {kWidth, kHeight});
        renderer.beginFrame();
    }
    // The framebuffer's pixel at window point (x, y), y up.
    Color at(int x, int y) {
        renderer.flush();
        auto pixels = gl().pixels();
        const std::uint8_t* p = &pixels[(std::size_t(kHeight - 1 - y) * kWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void fill(Rect r, Color c, Texture* texture = nullptr, const ShaderProgram* program = nullptr,
              Blend blend = Blend::Normal) {
        Quad q = rect(r, c);
        renderer.drawQuads(texture, program, blend, &q, 1);
    }
    Renderer renderer;
};

TEST_F(Rendering, QuadsOfOnePictureBecomeOneDrawCallAndAnyChangeStartsAnother) {
    Ref<Texture> a = Texture::create(solid(2, 2, {255, 0, 0, 255}));
    Ref<Texture> b = Texture::create(solid(2, 2, {0, 255, 0, 255}));
    // Translucent, so that none hides the others.
    std::vector<Quad> quads(500, rect({{0, 0}, {4, 4}}, {255, 255, 255, 128}));
    renderer.drawQuads(a, nullptr, Blend::Normal, quads.data(), quads.size());
    for (int i = 0; i < 500; ++i) renderer.drawQuads(a, nullptr, Blend::Normal, &quads[0], 1);
    renderer.flush();
    EXPECT_EQ(renderer.stats().drawCalls, 1u);
    EXPECT_EQ(renderer.stats().quads, 1000u);

    renderer.beginFrame();
    renderer.drawQuads(a, nullptr, Blend::Normal, &quads[0], 1);
    renderer.drawQuads(b, nullptr, Blend::Normal, &quads[0], 1);
    renderer.drawQuads(b, nullptr, Blend::Additive, &quads[0], 1);
    renderer.drawQuads(b,
                       ShaderProgram::fromSource(ShaderProgram::standardVertexSource(),
                                                 "uniform sampler2D u_texture; void main() { gl_FragColor = "
                                                 "vec4(1.0); }",
                                                 "white"),
                       Blend::Additive, &quads[0], 1);
    renderer.flush();
    EXPECT_EQ(renderer.stats().drawCalls, 4u);
}

TEST_F(Rendering, AQuadClearAtEveryCornerIsLeftOutUnlessItCutsOrReplaces) {
    Ref<Texture> a = Texture::create(solid(2, 2, {255, 0, 0, 255}));
    Ref<Texture> b = Texture::create(solid(2, 2, {0, 255, 0, 255}));
    const Quad left = rect({{0, 0}, {32, 64}}, Color::white());
    const Quad narrower = rect({{0, 0}, {16, 64}}, Color::white());  // hides only part of the first
    const Quad clear = rect({{0, 0}, {64, 64}}, {0, 0, 255, 0});
    Quad faint = rect({{32, 0}, {32, 64}}, {255, 255, 255, 0});
    faint.corners[3].color.a = 255;  // the top-right corner alone shows
    // Left out, a clear quad neither draws nor parts the quads around it into two calls.
    renderer.drawQuads(a, nullptr, Blend::Normal, &left, 1);
    renderer.drawQuads(b, nullptr, Blend::Normal, &clear, 1);
    renderer.drawQuads(b, nullptr, Blend::Additive, &clear, 1);
    renderer.drawQuads(a, nullptr, Blend::Normal, &narrower, 1);
    renderer.drawQuads(b, nullptr, Blend::Normal, &faint, 1);
    EXPECT_EQ(at(10, 10), (Color{255, 0, 0, 255}));
    EXPECT_GT(at(62, 62).g, 200);
    EXPECT_EQ(at(33, 1), (Color{0, 0, 0, 255}));
    EXPECT_EQ(renderer.stats().quads, 3u);
    EXPECT_EQ(renderer.stats().drawCalls, 2u);

    // Where a clear source takes away what lies beneath, it is drawn; one that replaces it whole hides it.
    const struct {
        Blend blend;
        unsigned quads;
    } kCuts[] = {{Blend::Opaque, 1}, {{BlendFactor::One, BlendFactor::SourceAlpha}, 2}};
    for (const auto& cut : kCuts) {
        renderer.beginFrame();
        fill({{0, 0}, {64, 64}}, Color::white());
        renderer.drawQuads(nullptr, nullptr, cut.blend, &clear, 1);
        EXPECT_EQ(at(10, 10), (Color{0, 0, 0, 0}));
        EXPECT_EQ(renderer.stats().quads, cut.quads);
    }
}

// A dialog's panel: clear at its edges, opaque within.
Image panel() {
    Image image = solid(64, 64, {200, 180, 150, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (x < 8 || y < 8 || x >= 56 || y >= 56) std::fill_n(image.at(x, y), 4, std::uint8_t(0));
    return image;
}

TEST_F(Rendering, WhatAnOpaqueCoverHidesIsLeftOutAndAFrameChangedOnlyUnderItDrawsNothing) {
    Ref<Texture> cover = Texture::create(panel());
    // Each frame the kitten moves a point; `above` draws it over the panel instead.
    auto frame = [&](float x, float y, bool above) {
        renderer.beginFrame(true);
        if (!above) fill({{x, y}, {8, 8}}, {255, 0, 0, 255});
        fill({{0, 0}, {64, 64}}, Color::white(), cover);
        if (above) fill({{x, y}, {8, 8}}, {255, 0, 0, 255});
        return renderer.endFrame(true);
    };
    const struct {
        const char* where;
        float y;
        bool above;
        bool drawn;
    } kCases[] = {
        {"under the opaque middle", 20, false, false},
        {"under the clear edge", 1, false, true},
        {"over the panel", 20, true, true},
    };
    for (const auto& c : kCases) {
        frame(20, c.y, c.above);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(frame(20.f + float(i), c.y, c.above), c.drawn) << c.where;
    }
    // What is left out is what the panel hides: the picture is the panel's, and only the panel is drawn.
    frame(20, 20, false);
    renderer.beginFrame();
    fill({{20, 20}, {8, 8}}, {255, 0, 0, 255});
    fill({{0, 0}, {64, 64}}, Color::white(), cover);
    EXPECT_EQ(at(24, 24), (Color{200, 180, 150, 255}));
    EXPECT_EQ(renderer.stats().quads, 1u);
}

TEST_F(Rendering, ATargetPassThatWouldDrawWhatItsTextureHoldsIsLeftOutAndAChangedOneDraws) {
    Ref<RenderTarget> left = RenderTarget::create({16, 16}), right = RenderTarget::create({16, 16});
    ASSERT_TRUE(left && right);
    const Color blue{0, 0, 255, 255}, red{255, 0, 0, 255};
    // Each frame fills both targets, a switch's track each, and shows them side by side.
    auto frame = [&](Color leftColor, bool cleared = true) {
        renderer.beginFrame(true);
        for (RenderTarget* target : {left.get(), right.get()}) {
            target->begin(renderer);
            if (cleared) target->clear({0, 0, 0, 0});
            fill({{0, 0}, {16, 16}}, target == left ? leftColor : blue);
            target->end(renderer);
            fill({{target == left ? 0.f : 16.f, 0}, {16, 16}}, Color::white(), target->texture());
        }
        return renderer.endFrame(true);
    };
    EXPECT_TRUE(frame(blue));
    EXPECT_FALSE(frame(blue));
    EXPECT_EQ(renderer.stats().drawCalls, 0u);
    EXPECT_EQ(at(8, 8), blue);
    EXPECT_EQ(at(24, 8), blue);
    const Image held = left->image();
    EXPECT_EQ((Color{held.at(8, 8)[0], held.at(8, 8)[1], held.at(8, 8)[2], held.at(8, 8)[3]}), blue);
    // Another colour in one target: that one draws, the window shows it, and the other is still left out.
    EXPECT_TRUE(frame(red));
    EXPECT_EQ(renderer.stats().drawCalls, 3u);
    EXPECT_EQ(at(8, 8), red);
    EXPECT_EQ(at(24, 8), blue);
    EXPECT_FALSE(frame(red));
    // A pass that draws over what the texture held, with no clear first, depends on it: it always draws.
    EXPECT_TRUE(frame(red, false));
    EXPECT_TRUE(frame(red, false));

    // A quad queued before the target is drawn again shows the pixels that the target held then.
    renderer.beginFrame(true);
    fill({{0, 0}, {16, 16}}, Color::white(), left->texture());
    left->begin(renderer);
    left->clear({0, 0, 0, 0});
    fill({{0, 0}, {16, 16}}, blue);
    left->end(renderer);
    fill({{16, 0}, {16, 16}}, Color::white(), left->texture());
    EXPECT_TRUE(renderer.endFrame(true));
    EXPECT_EQ(at(8, 8), red);
    EXPECT_EQ(at(24, 8), blue);
}

TEST_F(Rendering, ABatchTooBigForOneBufferIsSplitAndNothingIsLost) {
    std::vector<Quad> quads;
    for (int i = 0; i < 20000; ++i) quads.push_back(rect({{float(i % 64), 0}, {1, 1}}, {0, 0, 255, 255}));
    // Added light, so that no quad hides another.
    renderer.drawQuads(nullptr, nullptr, Blend::Additive, quads.data(), quads.size());
    EXPECT_EQ(at(63, 0), (Color{0, 0, 255, 255}));
    EXPECT_EQ(renderer.stats().quads, 20000u);
    EXPECT_EQ(renderer.stats().drawCalls, 2u);
}

TEST_F(Rendering, ColourIsTintTimesPictureAndOpacityBlendsOver) {
    Ref<Texture> picture = Texture::create(solid(1, 1, {255, 255, 255, 255}));
    fill({{0, 0}, {32, 64}}, {255, 128, 0, 255}, picture);
    fill({{32, 0}, {32, 64}}, {255, 255, 255, 255});
    fill({{32, 0}, {32, 64}}, {0, 0, 255, 128});
    EXPECT_EQ(at(10, 10), (Color{255, 128, 0, 255}));
    Color blended = at(40, 10);
    EXPECT_NEAR(blended.r, 127, 2);
    EXPECT_NEAR(blended.b, 255, 1);
}

TEST_F(Rendering, TheWindowIsInPointsOverAFramebufferOfMorePixels) {
    // 32 by 32 points on 64 by 64 pixels: one point is two pixels wide.
    graphics::setWindow({32, 32}, {kWidth, kHeight});
    renderer.beginFrame();
    fill({{0, 0}, {8, 8}}, {255, 0, 0, 255});
    EXPECT_EQ(at(15, 15).r, 255);
    EXPECT_EQ(at(16, 16).r, 0);
    EXPECT_FLOAT_EQ(graphics::pixelsPerPoint(), 2);
}

TEST_F(Rendering, TwoRenderersOverOnePictureProgramEachKeepTheirOwnWindow) {
    Renderer other;
    graphics::setWindow({32, 32}, {kWidth, kHeight});
    other.beginFrame();
    other.flush();                               // its clear goes out now, before the other renderer draws
    fill({{0, 0}, {32, 32}}, {255, 0, 0, 255});  // the fixture's window is 64 points: the bottom-left quarter
    renderer.flush();
    Quad q = rect({{16, 16}, {16, 16}}, {0, 0, 255, 255});  // 32 points: the top-right quarter
    other.drawQuads(nullptr, nullptr, Blend::Normal, &q, 1);
    other.flush();
    EXPECT_EQ(at(10, 10).r, 255);
    EXPECT_EQ(at(48, 48).b, 255);
    EXPECT_EQ(at(20, 20).b, 0);
}

TEST_F(Rendering, ClipsCutWhatIsDrawnAndNestedClipsIntersect) {
    renderer.pushClip({{0, 0}, {32, 64}});
    renderer.pushClip({{16, 0}, {48, 32}});
    fill({{0, 0}, {64, 64}}, {0, 255, 0, 255});
    renderer.popClip();
    fill({{0, 60}, {64, 4}}, {255, 0, 0, 255});
    renderer.popClip();
    EXPECT_EQ(at(20, 10).g, 255);
    EXPECT_EQ(at(10, 10).g, 0);  // outside the inner clip
    EXPECT_EQ(at(40, 10).g, 0);  // outside the outer clip
    EXPECT_EQ(at(20, 40).g, 0);  // above the inner clip
    EXPECT_EQ(at(10, 62).r, 255);
    EXPECT_EQ(at(40, 62).r, 0);
}

TEST_F(Rendering, BlendsAndChannelMasksCutAndReplace) {
    fill({{0, 0}, {64, 64}}, {255, 255, 255, 255});
    // Cutting: where the source is opaque, what lies beneath goes.
    fill({{0, 0}, {16, 64}}, {0, 0, 0, 255}, nullptr, nullptr, {BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
    // Writing alpha alone leaves the colour as it was.
    renderer.setColorMask(false, false, false, true);
    fill({{16, 0}, {16, 64}}, {0, 0, 0, 255}, nullptr, nullptr, Blend::Opaque);
    renderer.setColorMask(true, true, true, true);
    fill({{32, 0}, {16, 64}}, {255, 0, 0, 0}, nullptr, nullptr, Blend::Opaque);
    EXPECT_EQ(at(5, 5), (Color{0, 0, 0, 0}));
    EXPECT_EQ(at(20, 5), (Color{255, 255, 255, 255}));
    EXPECT_EQ(at(40, 5), (Color{0, 0, 0, 0}));  // premultiplied: no alpha, no colour
    EXPECT_EQ(at(60, 5), (Color{255, 255, 255, 255}));
}

TEST_F(Rendering, EachProgramObjectKeepsItsOwnUniformsOverOneCompiledSource) {
    asset("Shaders/Tint.fsh", R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_tint;
uniform float u_strength;
void main() { gl_FragColor = vec4(u_tint * u_strength, 1.0); })");
    Ref<ShaderProgram> red = ShaderProgram::withFragment("Shaders/Tint.fsh");
    Ref<ShaderProgram> blue = ShaderProgram::withFragment("Shaders/Tint.fsh");
    Ref<ShaderProgram> unset = ShaderProgram::withFragment("Shaders/Tint.fsh");
    ASSERT_TRUE(red && blue && unset);
    EXPECT_EQ(red->glName(), blue->glName());
    red->set("u_tint", Vec3{1, 0, 0});
    red->set("u_strength", 1.f);
    blue->set("u_tint", Vec3{0, 0, 1});
    blue->set("u_strength", 1.f);
    blue->set("u_unknown", 3.f);     // not in the shader: ignored
    red->set("u_strength", Vec2{});  // the wrong type reads as zero
    red->set("u_strength", 1.f);
    fill({{0, 0}, {20, 64}}, Color::white(), nullptr, red);
    fill({{20, 0}, {20, 64}}, Color::white(), nullptr, blue);
    fill({{40, 0}, {24, 64}}, Color::white(), nullptr, unset);
    EXPECT_EQ(at(5, 5), (Color{255, 0, 0, 255}));
    EXPECT_EQ(at(25, 5), (Color{0, 0, 255, 255}));
    EXPECT_EQ(at(50, 5), (Color{0, 0, 0, 255}));
    EXPECT_EQ(renderer.stats().drawCalls, 3u);
}

TEST_F(Rendering, AShaderThatDoesNotBuildIsLoggedByNameAndGivesNull) {
    asset("Broken.fsh", "void main() { gl_FragColor = nonsense; }");
    EXPECT_EQ(ShaderProgram::withFragment("Broken.fsh"), nullptr);
    EXPECT_TRUE(loggedSomething("Broken.fsh"));
    EXPECT_EQ(ShaderProgram::withFragment("Missing.fsh"), nullptr);
    EXPECT_TRUE(loggedSomething("Missing.fsh"));
}

}  // namespace
}  // namespace engine
