/*
 * Writes sheets and loose PNG files into a test's asset folder, loads them and checks the frames
 * that come out, down to the pixels drawn. A sheet's frames can be looked up by name only after
 * sheets::add has read its plist, while a loose picture is found by its file name without that
 * step. SetUp writes the cat sheet but does not add it, so each test chooses when, and from which
 * folder, it is loaded. Damaged input must cost no more than the frames it touches, and the log
 * must name what was refused.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <vector>

#include "GLTest.h"
#include "SheetWriter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::pvrCcz;
using testing_support::solid;

using testing_support::frameEntry;
using testing_support::sheetPlist;

class Sheets : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        asset("cat/meow.pvr.ccz", pvrCcz(solid(64, 32, {0, 255, 0, 255})));
        // Rectangles are in pixels, offsets and sizes in points, at sheetPlist's default density
        // of 2. The first two frames share one rectangle on purpose. The third ends exactly on the
        // texture's edges, 30 + 34 = 64 and 0 + 32 = 32, which must still count as inside. The
        // texture is named relative to the plist's own folder.
        asset("cat/meow.plist", sheetPlist(frameEntry("meow0001.png", "{{2,4},{20,10}}", "{1.5,-2}", "{15,9}") +
                                               frameEntry("meow0002.png", "{{2,4},{20,10}}", "{1.5,-2}", "{15,9}") +
                                               frameEntry("meow0003.png", "{{30,0},{34,32}}", "{0,0}", "{17,16}"),
                                           "meow.pvr.ccz"));
    }
};

TEST_F(Sheets, FramesKeepTheirRectangleTrimAndDensityAndMayShareARect) {
    ASSERT_TRUE(sheets::add("cat/meow.plist"));
    SpriteFrame* one = sheets::frame("meow0001.png");
    SpriteFrame* two = sheets::frame("meow0002.png");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->pixelRect(), (Rect{{2, 4}, {20, 10}}));
    EXPECT_EQ(one->offset(), (Vec2{1.5f, -2}));
    EXPECT_EQ(one->originalSize(), (Size{15, 9}));
    // Only the rectangle is divided by the density: 20 x 10 pixels become 10 x 5 points, while the
    // offset and original size above come through as written.
    EXPECT_EQ(one->trimmedSize(), (Size{10, 5}));
    EXPECT_EQ(one->texture(), two->texture());
    EXPECT_FLOAT_EQ(one->texture()->density(), 2);
    EXPECT_EQ(one->texture()->size(), (Size{32, 16}));
    EXPECT_TRUE(one->inAtlas());
}

TEST_F(Sheets, AFrameAlreadyInTheCacheKeepsItsPlaceAndRemovingASheetTakesOnlyItsOwn) {
    asset("other.pvr.ccz", pvrCcz(solid(8, 8, {255, 0, 0, 255})));
    // This sheet claims meow0001.png as well, with another rectangle, so the size found later
    // tells which sheet's frame is in the cache.
    asset("other.plist", sheetPlist(frameEntry("meow0001.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}") +
                                        frameEntry("button.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}"),
                                    "other.pvr.ccz", "1"));
    ASSERT_TRUE(sheets::add("cat/meow.plist"));
    ASSERT_TRUE(sheets::add("other.plist"));
    // 20 x 10 is the cat sheet's rectangle; 8 x 8 would mean that the later sheet had replaced it.
    EXPECT_EQ(sheets::frame("meow0001.png")->pixelRect().size, (Size{20, 10}));
    // other.plist lists meow0001.png too, but the cached frame came from the cat sheet. Removing
    // by the names in the plist alone would take away a frame that the other sheet still owns.
    sheets::remove("other.plist");
    EXPECT_EQ(sheets::frame("button.png"), nullptr);
    ASSERT_NE(sheets::frame("meow0001.png"), nullptr);
    sheets::remove("cat/meow.plist");
    EXPECT_EQ(sheets::frame("meow0001.png"), nullptr);
    EXPECT_EQ(sheets::frame("meow0003.png"), nullptr);
}

TEST_F(Sheets, AnAssetRootGivenFromTheWorkingFolderStillFindsASheetsTexture) {
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path root = assets.path();
    // From the parent folder the root's bare name is a valid relative path, so the loader has to
    // join a relative root with the sheet's folder and the texture's name.
    std::filesystem::current_path(root.parent_path());
    files::setAssetRoot(root.filename().string());
    // The result is kept and asserted only after the working folder is back: a failed ASSERT
    // returns at once and would leave later tests in the wrong folder.
    const bool added = sheets::add("cat/meow.plist");
    std::filesystem::current_path(before);
    ASSERT_TRUE(added);
    ASSERT_NE(sheets::frame("meow0001.png"), nullptr);
    EXPECT_EQ(sheets::frame("meow0001.png")->texture()->size(), (Size{32, 16}));
}

TEST_F(Sheets, ALoosePictureIsAFrameTrimmedToWhatItShows) {
    Image picture = solid(10, 8, {0, 0, 0, 0});
    // Only alpha is set, in columns 6 to 8 of rows 1 and 2, so the trim must go by opacity; the
    // colour is black both inside and outside.
    for (int y = 1; y < 3; ++y)
        for (int x = 6; x < 9; ++x) picture.at(x, y)[3] = 255;
    asset("dot.png", images::encodePng(picture));
    SpriteFrame* frame = sheets::frame("dot.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pixelRect(), (Rect{{6, 1}, {3, 2}}));
    EXPECT_EQ(frame->originalSize(), (Size{10, 8}));
    // Its centre (7.5, 2) sits 2.5 right of and 2 above the picture's centre (5, 4).
    EXPECT_EQ(frame->offset(), (Vec2{2.5f, 2}));
    EXPECT_FALSE(frame->inAtlas());
}

// A PNG chunk of that type and data, with its CRC.
std::string pngChunk(const char* type, const std::vector<std::uint8_t>& data) {
    std::string chunk;
    // PNG stores its integers with the highest byte first, hence shifts of 24, 16, 8 and 0.
    auto put32 = [&chunk](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) chunk += char(v >> (24 - 8 * b));
    };
    // The length counts the data alone, without the type or the CRC.
    put32(std::uint32_t(data.size()));
    chunk.append(type, 4);
    chunk.append(data.begin(), data.end());
    // The CRC covers type and data but not the length, so it starts 4 bytes in.
    put32(std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4))));
    return chunk;
}

// The picture cut to `rect`, as the baker stores a loose picture trimmed (its ink and a clear pixel round it,
// which smooth sampling reads at the ink's edge as it did in the whole): with oFFs and vpAg after IHDR.
std::string trimmedPng(const Image& whole, images::PixelRect ink, int canvasWidth = 0) {
    std::string png = images::encodePng(images::crop(whole, ink));
    auto be = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8),
                                         std::uint8_t(v)};
    };
    // Both chunks hold two 4-byte numbers and a unit byte: oFFs says where the cut lies in the
    // whole picture, vpAg how large the whole was. A canvasWidth other than 0 replaces the true
    // width, to write a page that does not fit.
    std::vector<std::uint8_t> offset = be(std::uint32_t(ink.x)),
                              page = be(std::uint32_t(canvasWidth ? canvasWidth : whole.width));
    for (std::uint8_t b : be(std::uint32_t(ink.y))) offset.push_back(b);
    for (std::uint8_t b : be(std::uint32_t(whole.height))) page.push_back(b);
    offset.push_back(0), page.push_back(0);
    // 33 bytes are the 8 of the signature and the 25 of IHDR: length 4, type 4, data 13, CRC 4.
    // IHDR has to stay the first chunk.
    png.insert(33, pngChunk("oFFs", offset) + pngChunk("vpAg", page));
    return png;
}

TEST_F(Sheets, ALoosePictureBakedTrimmedDrawsWhereItsWholePictureDid) {
    Image whole = solid(24, 20, {0, 0, 0, 0}, 2);
    for (int y = 3; y < 9; ++y)
        for (int x = 13; x < 20; ++x) {
            // The ink fills columns 13 to 19 and rows 3 to 8, so the cut at (12, 2) of 9 x 8
            // leaves one clear pixel on every side. Each pixel has its own colour, and a picture
            // drawn one pixel off would show; the largest values, 19 x 12 = 228 and 8 x 25 = 200,
            // still fit a byte.
            std::uint8_t* p = whole.at(x, y);
            p[0] = std::uint8_t(x * 12), p[1] = std::uint8_t(y * 25), p[2] = 90, p[3] = 255;
        }
    asset("room/whole.png", images::encodePng(whole));
    asset("room/cut.png", trimmedPng(whole, {12, 2, 9, 8}));
    // A canvas that cannot hold the picture is ignored: it is drawn as it stands.
    asset("room/bad.png", trimmedPng(whole, {12, 2, 9, 8}, 15));
    // The cut would end at 12 + 9 = 21 on a canvas 15 wide, so the size is that of the cut itself:
    // 9 x 8 pixels at density 2.
    SpriteFrame* bad = sheets::frame("room/bad.png");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->originalSize(), (Size{4.5f, 4}));

    showScene({32, 32});
    std::vector<std::uint8_t> drawn[2];
    Size sizes[2];
    int i = 0;
    for (const char* name : {"room/whole.png", "room/cut.png"}) {
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr) << name;
        // A fractional place, a scale and a turn make smooth sampling blend the ink's edge with
        // its surroundings, where a cut made too tight would differ from the whole.
        sprite->setPosition({15.3f, 17.6f});
        sprite->setScale(1.3f);
        sprite->setRotation(10);
        scene->addChild(sprite);
        pixel(0, 0);
        drawn[i] = gl().pixels();
        sizes[i++] = sprite->contentSize();
        // The first sprite has to leave the scene before the second is drawn, or the second buffer
        // would show both.
        scene->removeChild(sprite, true);
    }
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_EQ(sizes[1], (Size{12, 10}));
    EXPECT_EQ(drawn[0], drawn[1]);
    // The texture is only as large as the cut, so equal drawings do not come from having rebuilt
    // the whole picture.
    EXPECT_EQ(sheets::frame("room/cut.png")->texture()->pixelSize(), (Size{9, 8}));
}

TEST_F(Sheets, ABrokenSheetIsLoggedAndItsGoodFramesStillLoad) {
    asset("bad.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(sheets::add("bad.plist"));
    EXPECT_TRUE(loggedSomething("bad.plist"));
    // This plist is well formed but its texture was never written, so the log has to name the
    // texture.
    asset("gone.plist", sheetPlist(frameEntry("x.png", "{{0,0},{1,1}}", "{0,0}", "{1,1}"), "gone.pvr.ccz"));
    EXPECT_FALSE(sheets::add("gone.plist"));
    EXPECT_TRUE(loggedSomething("gone.pvr.ccz"));

    asset("mixed.pvr.ccz", pvrCcz(solid(8, 8, {255, 0, 0, 255})));
    // One sound frame among eight bad ones on an 8 x 8 texture. outside.png ends at 4 + 8 = 12.
    // Comparisons with NaN are false, so a check that only asks whether a value is too large lets
    // it through. The empty tiles text makes "endless tiled.png" a tiled frame, whose size is not
    // bounded by the texture.
    asset("mixed.plist", sheetPlist(frameEntry("fine.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}") +
                                        frameEntry("outside.png", "{{4,4},{8,8}}", "{0,0}", "{8,8}") +
                                        frameEntry("garbled.png", "{{a,b}}", "{0,0}", "{8,8}") +
                                        frameEntry("nan rect.png", "{{nan,0},{4,4}}", "{0,0}", "{8,8}") +
                                        frameEntry("nan width.png", "{{0,0},{nan,4}}", "{0,0}", "{8,8}") +
                                        frameEntry("nan offset.png", "{{0,0},{4,4}}", "{nan,0}", "{8,8}") +
                                        frameEntry("endless size.png", "{{0,0},{4,4}}", "{0,0}", "{inf,8}") +
                                        frameEntry("endless tiled.png", "{{0,0},{inf,4}}", "{0,0}", "{8,8}", "") +
                                        frameEntry("negative size.png", "{{0,0},{4,4}}", "{0,0}", "{-8,8}"),
                                    "mixed.pvr.ccz", "1"));
    // add succeeds although frames were refused: a bad entry costs itself, not the sheet.
    EXPECT_TRUE(sheets::add("mixed.plist"));
    EXPECT_NE(sheets::frame("fine.png"), nullptr);
    for (const char* name : {"outside.png", "garbled.png", "nan rect.png", "nan width.png", "nan offset.png",
                             "endless size.png", "endless tiled.png", "negative size.png"})
        EXPECT_EQ(sheets::frame(name), nullptr) << name;
    EXPECT_TRUE(loggedSomething("outside.png"));
    EXPECT_TRUE(loggedSomething("nan offset.png"));
}

TEST_F(Sheets, ATiledFrameLoadsItsTilesAndOneThatReachesOutsideIsRefused) {
    // An 8 by 8 texture: a tile's pixels start inside its 1-pixel border, which must lie in the texture too.
    asset("tiles.pvr.ccz", pvrCcz(solid(8, 8, {255, 0, 0, 255})));
    // Tiles read x, y, w, h in the frame, then u, v in the texture. The second tile of fine.png
    // just fits: 1 + 6 pixels and 1 of border make 8. The refused ones break one rule each: 4 + 4
    // + 1 = 9 passes the texture, u = 0 leaves no room for a border, 2 + 3 = 5 passes a frame 4
    // wide, and the last has five numbers.
    asset("tiles.plist",
          sheetPlist(frameEntry("fine.png", "{{0,0},{12,3}}", "{0,0}", "{12,3}", "0,0,6,3,1,1 6,0,6,2,1,4") +
                         frameEntry("empty.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}", "") +
                         frameEntry("past texture.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}", "0,0,4,4,4,1") +
                         frameEntry("no border.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}", "0,0,4,4,0,1") +
                         frameEntry("past frame.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}", "2,0,3,3,1,1") +
                         frameEntry("short.png", "{{0,0},{4,4}}", "{0,0}", "{4,4}", "0,0,4,4,1"),
                     "tiles.pvr.ccz", "1"));
    ASSERT_TRUE(sheets::add("tiles.plist"));
    SpriteFrame* fine = sheets::frame("fine.png");
    ASSERT_NE(fine, nullptr);
    ASSERT_TRUE(fine->tiled());
    // Asserted, not expected, because the next lines index the second tile.
    ASSERT_EQ(fine->tiles().size(), 2u);
    EXPECT_EQ(fine->tiles()[1].inFrame, (Rect{{6, 0}, {6, 2}}));
    EXPECT_EQ(fine->tiles()[1].inTexture, (Vec2{1, 4}));
    // A frame wider than its texture is fine when tiled: its rectangle is only its size.
    EXPECT_EQ(fine->trimmedSize(), (Size{12, 3}));
    ASSERT_NE(sheets::frame("empty.png"), nullptr);
    // An empty list still makes a tiled frame: it loads and simply has no tiles.
    EXPECT_TRUE(sheets::frame("empty.png")->tiled());
    for (const char* name : {"past texture.png", "no border.png", "past frame.png", "short.png"}) {
        EXPECT_EQ(sheets::frame(name), nullptr) << name;
        EXPECT_TRUE(loggedSomething(name)) << name;
    }
}

}  // namespace
}  // namespace engine
