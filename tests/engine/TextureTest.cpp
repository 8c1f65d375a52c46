#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "GLTest.h"
#include "SheetWriter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

class Textures : public GLTest {
protected:
    // The texture drawn one texel a pixel into the framebuffer's bottom-left corner, read back.
    std::vector<std::uint8_t> drawn(Texture* texture) {
        const Size size = texture->pixelSize();
        graphics::setWindow({kWidth, kHeight}, {kWidth, kHeight});
        Renderer renderer;
        renderer.beginFrame();
        Quad quad;
        quad.corners[0] = {{0, 0}, 0, 1, Color::white()};
        quad.corners[1] = {{size.width, 0}, 1, 1, Color::white()};
        quad.corners[2] = {{0, size.height}, 0, 0, Color::white()};
        quad.corners[3] = {{size.width, size.height}, 1, 0, Color::white()};
        renderer.drawQuads(texture, nullptr, Blend::Opaque, &quad, 1);
        renderer.flush();
        return gl().pixels();
    }
    static bool inked(const std::vector<std::uint8_t>& pixels) {
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            if (pixels[i] != 0) return true;
        return false;
    }
};

TEST_F(Textures, APictureIsLoadedOnceAndMeasuredInPoints) {
    asset("cat.png", images::encodePng(solid(40, 20, {255, 0, 0, 255}, 2)));
    Texture* first = textures::load("cat.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, textures::load(assets / "cat.png"));
    EXPECT_EQ(first->pixelSize(), (Size{40, 20}));
    EXPECT_EQ(first->size(), (Size{20, 10}));
    EXPECT_NE(first->glName(), 0u);
    EXPECT_EQ(first->bytes(), 40u * 20 * 4);
}

TEST_F(Textures, AMissingOrDamagedPictureIsLoggedByNameAndGivesNull) {
    asset("broken.png", "\x89PNG\r\n\x1a\n but then nothing");
    EXPECT_EQ(textures::load("missing.png"), nullptr);
    EXPECT_TRUE(loggedSomething("missing.png"));
    EXPECT_EQ(textures::load("broken.png"), nullptr);
    EXPECT_TRUE(loggedSomething("broken.png"));
}

TEST_F(Textures, PurgingFreesOnlyWhatNobodyHolds) {
    asset("a.png", images::encodePng(solid(8, 8, {0, 0, 0, 255})));
    asset("b.png", images::encodePng(solid(8, 8, {0, 0, 0, 255})));
    Ref<Texture> held = textures::load("a.png");
    textures::load("b.png");
    std::size_t before = textures::bytes();
    Object::drainReleasePool();
    textures::purgeUnused();
    EXPECT_EQ(textures::bytes(), before - 8 * 8 * 4);
    EXPECT_EQ(textures::load("a.png"), held.get());
}

TEST_F(Textures, APictureMadeInMemoryIsRefusedWhenItsSizeIsWrong) {
    Image wrong = solid(4, 4, {1, 1, 1, 255});
    wrong.width = 5;
    EXPECT_EQ(Texture::create(wrong), nullptr);
    EXPECT_NE(Texture::create(solid(4, 4, {1, 1, 1, 255})), nullptr);
}

// A picture of many colours and alphas, clear but for the ink inside `ink`.
Image varied(int width, int height, images::PixelRect ink) {
    Image image{width, height, 1, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = ink.y; y < ink.y + ink.height; ++y)
        for (int x = ink.x; x < ink.x + ink.width; ++x) {
            const int a = 60 + (x * 5 + y * 3) % 196;
            for (int c = 0; c < 3; ++c) image.at(x, y)[c] = std::uint8_t((x * 7 + y * 13 + c * 31) % (a + 1));
            image.at(x, y)[3] = std::uint8_t(a);
        }
    return image;
}

// A large sheet goes up a band at a time, its pixels never whole in memory, and must come out as the same
// texture as when the picture is read whole: its pixels, its ink and, from a file of straight alpha, its colours.
TEST_F(Textures, ASheetUploadedBandByBandIsTheSameTextureAsOneUploadedWhole) {
    const images::PixelRect ink{3, 5, 40, 50};
    const Image picture = varied(48, 62, ink);
    for (std::uint32_t flags : {0x02u, 0x00u}) {
        SCOPED_TRACE(flags ? "premultiplied" : "straight alpha");
        testing_support::PvrHeader header;
        header.flags = flags;
        // Three rows a band: more bands than are read ahead at once, and a last one short of the others.
        asset("whole.pvr.ccz", testing_support::pvrCcz(picture, header));
        asset("banded.pvr.ccz", testing_support::bandedPvrCcz(picture, 3, header));
        textures::remove("whole.pvr.ccz"), textures::remove("banded.pvr.ccz");
        Object::drainReleasePool();
        Texture* whole = textures::load("whole.pvr.ccz");
        Texture* banded = textures::load("banded.pvr.ccz");
        ASSERT_TRUE(whole && banded);
        EXPECT_EQ(banded->pixelSize(), whole->pixelSize());
        EXPECT_EQ(banded->opaqueBounds(), whole->opaqueBounds());
        EXPECT_EQ(banded->opaqueBounds(), (Rect{{3, 5}, {40, 50}}));
        const auto pixels = drawn(banded);
        EXPECT_TRUE(inked(pixels));
        EXPECT_EQ(pixels, drawn(whole));
    }
}

// The large sheets that stay loaded are DXT5 blocks, which the GL keeps as they are, at a byte a pixel. Drawn,
// they show what the blocks unpacked here show (the picture that a GL without them gets), and the texture knows
// their ink and their opaque cells as it would from those pixels. In bands or in one stream, they read the same.
TEST_F(Textures, ASheetOfBlocksIsHeldAtAQuarterAndDrawnAsItsUnpackedPixels) {
    constexpr int kAcross = 12, kDown = 10, width = kAcross * 4, height = kDown * 4;
    // Clear blocks round the edge, a band of fully opaque ones, and noise, which tries every code of both halves.
    std::vector<std::uint8_t> blocks;
    std::uint32_t seed = 12345;
    auto noise = [&seed] { return std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24); };
    for (int by = 0; by < kDown; ++by)
        for (int bx = 0; bx < kAcross; ++bx) {
            std::uint8_t block[16];
            for (std::uint8_t& byte : block) byte = noise();
            const bool edge = by == 0 || bx == 0 || by == kDown - 1 || bx == kAcross - 1;
            if (edge || by == 4 || by == 5) {
                block[0] = block[1] = edge ? 0 : 255;
                std::fill(block + 2, block + 8, 0);
            }
            blocks.insert(blocks.end(), block, block + 16);
        }
    const std::string file = testing_support::blocksPvrCcz(width, height, blocks);
    const Image unpacked = images::decode(file);
    ASSERT_EQ(unpacked.width, width);
    ASSERT_EQ(unpacked.height, height);
    Ref<Texture> plain = Texture::create(unpacked);
    for (std::uint32_t rows : {0u, 8u, 12u}) {
        SCOPED_TRACE(rows);
        const std::string bytes = rows ? testing_support::blocksPvrCcz(width, height, blocks, rows) : file;
        asset("blocks.pvr.ccz", bytes);
        if (rows) {
            // A GL without them takes the blocks unpacked, band by band.
            Image banded;
            ASSERT_TRUE(
                images::decodeBands(bytes, {[&](int w, int h) {
                                                banded = {w, h, 1, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
                                                return true;
                                            },
                                            [&](int first, const Image& part) {
                                                std::copy(part.pixels.begin(), part.pixels.end(), banded.at(0, first));
                                            }}));
            EXPECT_EQ(banded.pixels, unpacked.pixels);
        }
        textures::remove("blocks.pvr.ccz");
        Object::drainReleasePool();
        Ref<Texture> held = textures::load("blocks.pvr.ccz");
        ASSERT_TRUE(held);
        EXPECT_EQ(held->pixelSize(), (Size{float(width), float(height)}));
        EXPECT_EQ(held->bytes(), std::size_t(width) * height);
        EXPECT_EQ(plain->bytes(), std::size_t(width) * height * 4);
        EXPECT_EQ(held->opaqueBounds(), plain->opaqueBounds());
        for (int y = 0; y < height; y += Texture::kSolidCell)
            for (int x = 0; x < width; x += Texture::kSolidCell)
                EXPECT_EQ(held->solidIn(x, y, x + 7, y + 7), plain->solidIn(x, y, x + 7, y + 7)) << x << "," << y;
        EXPECT_TRUE(held->solidIn(8, 16, 39, 23));
        EXPECT_FALSE(held->solidIn(0, 16, 39, 23));
        // The GL's own unpacking may round a level apart from ours.
        const auto shown = drawn(held.get()), expected = drawn(plain.get());
        ASSERT_EQ(shown.size(), expected.size());
        int worst = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) worst = std::max(worst, std::abs(shown[i] - expected[i]));
        EXPECT_LE(worst, 1);
        EXPECT_TRUE(inked(shown));
        // Let go of and loaded again, it comes back as blocks.
        held->unload();
        EXPECT_EQ(held->bytes(), 0u);
        ASSERT_TRUE(held->reload());
        EXPECT_EQ(held->bytes(), std::size_t(width) * height);
        EXPECT_EQ(drawn(held.get()), shown);
    }
}

TEST_F(Textures, ASheetWithADamagedBandIsRefusedWhole) {
    std::string packed = testing_support::bandedPvrCcz(varied(48, 60, {0, 0, 48, 60}), 2);
    packed[packed.size() * 2 / 3] ^= 0x20;
    asset("damaged.pvr.ccz", packed);
    EXPECT_EQ(textures::load("damaged.pvr.ccz"), nullptr);
    EXPECT_TRUE(loggedSomething("damaged.pvr.ccz"));
}

// A dialog kept while closed lets go of its sheet; drawing it, or loading its sheet again, brings it back whole.
TEST_F(Textures, AnUnloadedPictureHoldsNoPixelsAndComesBackWhenLoadedOrDrawn) {
    asset("sheet.pvr.ccz", testing_support::bandedPvrCcz(varied(48, 60, {0, 0, 48, 60}), 4));
    Ref<Texture> sheet = textures::load("sheet.pvr.ccz");
    ASSERT_TRUE(sheet);
    const auto shown = drawn(sheet);
    const std::size_t held = textures::bytes();

    sheet->unload();
    EXPECT_TRUE(sheet->unloaded());
    EXPECT_EQ(sheet->glName(), 0u);
    EXPECT_EQ(textures::bytes(), held - 48 * 60 * 4);
    EXPECT_EQ(drawn(sheet), shown);
    EXPECT_FALSE(sheet->unloaded());

    sheet->unload();
    EXPECT_EQ(textures::load("sheet.pvr.ccz"), sheet.get());
    EXPECT_EQ(textures::bytes(), held);
    EXPECT_EQ(drawn(sheet), shown);

    // One unloaded when undrawn keeps its pixels through the frames that draw it, and loses them after the first
    // that does not.
    sheet->unloadWhenUndrawn();
    drawn(sheet);
    drawn(sheet);
    EXPECT_FALSE(sheet->unloaded());
    Renderer renderer;
    renderer.beginFrame();
    renderer.beginFrame();
    EXPECT_TRUE(sheet->unloaded());

    // A picture made in memory has no file to come back from: it keeps its pixels.
    Ref<Texture> made = Texture::create(solid(4, 4, {1, 2, 3, 255}));
    made->unload();
    made->unloadWhenUndrawn();
    renderer.beginFrame();
    renderer.beginFrame();
    EXPECT_FALSE(made->unloaded());
}

}  // namespace
}  // namespace engine
