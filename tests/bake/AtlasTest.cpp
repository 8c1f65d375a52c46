#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"
#include "kit/Atlas.h"
#include "kit/Draw.h"

using namespace bake;

namespace {

// A picture of `width` x `height` points at density 2 with one opaque square somewhere in it.
Image squareAt(double width, double height, double x, double y, double side, const char* color = "#ff0000") {
    Picture picture{"square", width, height, 2};
    picture.draw = [=](cairo_t* c) { box(c, x, y, side, side, 0, color); };
    return render(picture);
}

std::string inflate(const std::string& packed) {
    std::string out(8 << 20, '\0');
    uLongf size = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         uLong(packed.size())),
              Z_OK);
    out.resize(size);
    return out;
}

uint32_t u32At(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

}  // namespace

TEST(Atlas, TrimmedFrameKeepsItsSizeAndOffsetInPointsWithYUp) {
    // A 10-point square in the top-right corner of a 100 x 60 picture.
    Atlas atlas = pack({{"corner", squareAt(100, 60, 90, 0, 10)}}, Trim::Yes);
    ASSERT_EQ(atlas.frames.size(), 1u);
    const AtlasFrame& frame = atlas.frames[0];
    EXPECT_EQ(frame.rect.width, 20);
    EXPECT_EQ(frame.rect.height, 20);
    EXPECT_DOUBLE_EQ(frame.width, 100);
    EXPECT_DOUBLE_EQ(frame.height, 60);
    EXPECT_DOUBLE_EQ(frame.offsetX, 45);  // centre at x 95 against 50
    EXPECT_DOUBLE_EQ(frame.offsetY, 25);  // centre at y 5 against 30, and up is positive
    EXPECT_EQ(atlas.density, 2);
}

TEST(Atlas, UntrimmedFrameKeepsItsWholeCanvas) {
    Atlas atlas = pack({{"whole", squareAt(100, 60, 90, 0, 10)}}, Trim::No);
    EXPECT_EQ(atlas.frames[0].rect.width, 200);
    EXPECT_EQ(atlas.frames[0].rect.height, 120);
    EXPECT_DOUBLE_EQ(atlas.frames[0].offsetX, 0);
    EXPECT_DOUBLE_EQ(atlas.frames[0].offsetY, 0);
}

TEST(Atlas, EqualPixelsShareOneRectWhateverTheirPlace) {
    // Same pixels after trimming, at different places: one rect, two offsets; another colour gets its own.
    Atlas atlas = pack({{"a", squareAt(50, 50, 0, 0, 10)},
                        {"b", squareAt(50, 50, 30, 30, 10)},
                        {"c", squareAt(50, 50, 0, 0, 10, "#00ff00")}},
                       Trim::Yes);
    ASSERT_EQ(atlas.frames.size(), 3u);
    EXPECT_EQ(atlas.frames[0].rect, atlas.frames[1].rect);
    EXPECT_NE(atlas.frames[0].offsetX, atlas.frames[1].offsetX);
    EXPECT_NE(atlas.frames[0].rect, atlas.frames[2].rect);
}

TEST(Atlas, FramesNeverOverlapAndTheirBordersRepeatTheEdge) {
    std::vector<NamedImage> frames;
    for (int i = 0; i < 40; ++i) {
        const char* colors[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00"};
        frames.push_back({"f" + std::to_string(i), squareAt(30, 30, 0, 0, 4 + i % 9 * 3, colors[i % 4])});
    }
    Atlas atlas = pack(frames, Trim::Yes);
    int right = 0, bottom = 0;
    for (size_t i = 0; i < atlas.frames.size(); ++i) {
        const PixelRect& a = atlas.frames[i].rect;
        right = std::max(right, a.x + a.width + framePadding);
        bottom = std::max(bottom, a.y + a.height + framePadding);
        EXPECT_GE(a.x, framePadding);
        EXPECT_LE(a.x + a.width + framePadding, atlas.texture.width);
        EXPECT_LE(a.y + a.height + framePadding, atlas.texture.height);
        for (size_t j = 0; j < i; ++j) {
            const PixelRect& b = atlas.frames[j].rect;
            if (a == b) continue;
            const bool apart = a.x + a.width + framePadding <= b.x || b.x + b.width + framePadding <= a.x ||
                               a.y + a.height + framePadding <= b.y || b.y + b.height + framePadding <= a.y;
            EXPECT_TRUE(apart) << atlas.frames[i].name << " and " << atlas.frames[j].name;
        }
        // The pixel just outside the rect repeats the edge, so linear filtering at the edge sees the frame.
        EXPECT_EQ(0, std::memcmp(atlas.texture.at(a.x - 1, a.y), atlas.texture.at(a.x, a.y), 4));
        EXPECT_EQ(0, std::memcmp(atlas.texture.at(a.x + a.width, a.y + a.height - 1),
                                 atlas.texture.at(a.x + a.width - 1, a.y + a.height - 1), 4));
        EXPECT_EQ(atlas.texture.at(a.x - 2, a.y)[3], 0);
    }
    // No empty band along the right or the bottom edge: the texture ends where its frames do.
    EXPECT_EQ(atlas.texture.width, right);
    EXPECT_EQ(atlas.texture.height, bottom);
}

TEST(Atlas, RefusesWhatCannotFitOrMixesDensities) {
    Picture huge{"huge", 2100, 10, 2};
    EXPECT_THROW(pack({{"huge", render(huge)}}, Trim::No), std::runtime_error);
    Image other = squareAt(10, 10, 0, 0, 5);
    other.density = 1.5;
    EXPECT_THROW(pack({{"a", squareAt(10, 10, 0, 0, 5)}, {"b", other}}, Trim::Yes), std::runtime_error);
    EXPECT_THROW(pack({{"a", squareAt(10, 10, 0, 0, 5)}, {"a", squareAt(10, 10, 0, 0, 6)}}, Trim::Yes),
                 std::runtime_error);
}

TEST(Atlas, PlistNamesEveryFrameWithRectOffsetSizeAndTheTexture) {
    Atlas atlas = pack({{"cat_1.png", squareAt(100, 60, 90, 0, 10)}}, Trim::Yes);
    const std::string plist = atlasPlist(atlas, "cat.pvr.ccz");
    const PixelRect& r = atlas.frames[0].rect;
    const std::string rect = "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{20,20}}";
    for (const std::string& expected :
         {std::string("<key>frames</key>"), std::string("<key>cat_1.png</key>"), "<string>" + rect + "</string>",
          std::string("<key>offset</key>\n            <string>{45,25}</string>"),
          std::string("<key>size</key>\n            <string>{100,60}</string>"),
          std::string("<key>texture</key>\n        <string>cat.pvr.ccz</string>"),
          std::string("<key>density</key>\n        <real>2</real>")})
        EXPECT_NE(plist.find(expected), std::string::npos) << expected;
}

// A picture of `width` x `height` pixels at density 1 whose pixels all differ, clear outside the given box.
Image noise(int width, int height, PixelRect shown, uint32_t seed) {
    Image image{width, height, 1, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = shown.y; y < shown.y + shown.height; ++y)
        for (int x = shown.x; x < shown.x + shown.width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint8_t* p = image.at(x, y);
            p[0] = uint8_t(seed >> 24), p[1] = uint8_t(seed >> 16), p[2] = uint8_t(seed >> 8);
            p[3] = uint8_t(1 + (seed >> 4) % 255);
        }
    return image;
}

// The frame put together again from its tiles in the texture, with each tile's border checked against the
// frame's own neighbouring pixels, its edge repeated where the frame ends.
Image reassembled(const Atlas& atlas, const AtlasFrame& frame, const Image& trimmed) {
    Image out{frame.rect.width, frame.rect.height, 1,
              std::vector<uint8_t>(size_t(frame.rect.width) * frame.rect.height * 4)};
    for (const AtlasTile& tile : frame.tiles) {
        for (int y = -1; y <= tile.height; ++y)
            for (int x = -1; x <= tile.width; ++x) {
                const uint8_t* stored = atlas.texture.at(tile.u + x, tile.v + y);
                const int fx = std::clamp(tile.x + x, 0, trimmed.width - 1),
                          fy = std::clamp(tile.y + y, 0, trimmed.height - 1);
                if (x < 0 || y < 0 || x == tile.width || y == tile.height)
                    EXPECT_EQ(0, std::memcmp(stored, trimmed.at(fx, fy), 4))
                        << "border of tile at " << tile.x << "," << tile.y;
                else
                    std::memcpy(out.at(tile.x + x, tile.y + y), stored, 4);
            }
    }
    return out;
}

TEST(Atlas, TiledFramesAreTheirTilesWithTheFramesOwnBorders) {
    // Trimmed to a box that starts off the grid, so its edge tiles are cut short; the clear band inside the
    // picture leaves a row of tiles out.
    Image picture = noise(150, 140, {7, 5, 130, 120}, 1);
    for (int y = 40; y < 100; ++y) std::memset(picture.at(0, y), 0, size_t(picture.width) * 4);
    const Atlas atlas = pack({{"a", picture}}, Trim::Yes, Layout::Tiles);
    const AtlasFrame& frame = atlas.frames[0];
    ASSERT_TRUE(frame.tiled);
    EXPECT_EQ(frame.rect, (PixelRect{0, 0, 130, 120}));
    EXPECT_DOUBLE_EQ(frame.offsetX, (7 + 65 - 75) / 1.0);  // as a whole frame reports it
    EXPECT_DOUBLE_EQ(frame.width, 150);
    const Image trimmed = picture.crop({7, 5, 130, 120});
    EXPECT_EQ(reassembled(atlas, frame, trimmed).rgba, trimmed.rgba);
    // Canvas rows 64 to 95 are clear border and all; rows 32 to 63 and 96 on have pixels or border.
    for (const AtlasTile& tile : frame.tiles) EXPECT_FALSE(tile.y + 5 == 64) << tile.y;
    // The grid is the canvas's: the first column of tiles is cut at canvas x 32.
    EXPECT_EQ(frame.tiles[0].width, 32 - 7);
    // The same picture again gives the same bytes.
    const Atlas again = pack({{"a", picture}}, Trim::Yes, Layout::Tiles);
    EXPECT_EQ(again.texture.rgba, atlas.texture.rgba);
    EXPECT_EQ(atlasPlist(again, "t"), atlasPlist(atlas, "t"));
}

TEST(Atlas, EqualTilesAreStoredOnceButOnlyWithEqualBorders) {
    // Two frames that differ in one pixel, in the first column of the third tile of the top row: that tile
    // differs, and so does the second, whose border holds the pixel; a tile shared with it would show a seam.
    Image a = noise(128, 64, {0, 0, 128, 64}, 7), b = a;
    b.at(64, 10)[0] ^= 0x55;
    const Atlas atlas = pack({{"a", a}, {"b", b}}, Trim::No, Layout::Tiles);
    ASSERT_EQ(atlas.frames[0].tiles.size(), 8u);
    int shared = 0;
    for (size_t t = 0; t < 8; ++t) {
        const AtlasTile &ta = atlas.frames[0].tiles[t], &tb = atlas.frames[1].tiles[t];
        const bool same = ta.u == tb.u && ta.v == tb.v;
        shared += same;
        EXPECT_EQ(same, !(ta.y == 0 && (ta.x == 32 || ta.x == 64))) << ta.x << "," << ta.y;
    }
    EXPECT_EQ(shared, 6);
    EXPECT_EQ(atlas.texture.width * atlas.texture.height, 10 * 34 * 34);
    // The plist lists each tile as six numbers.
    const std::string plist = atlasPlist(atlas, "t");
    EXPECT_NE(plist.find("<key>tiles</key>\n            <string>0,0,32,32,"), std::string::npos);
}

// A sheet kept in DXT5 blocks gives every frame and every tile, border and all, whole blocks of its own, so that
// no block mixes two of them; tiles still make their frames, and equal tiles are still stored once.
TEST(Atlas, ASheetOfBlocksGivesEveryFrameAndTileWholeBlocksOfItsOwn) {
    struct Area {
        int x0, y0, x1, y1;  // in blocks, inclusive
    };
    auto inBlocks = [](int x, int y, int width, int height) {
        return Area{x / blockSide, y / blockSide, (x + width - 1) / blockSide, (y + height - 1) / blockSide};
    };
    auto apart = [](const std::vector<Area>& areas) {
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Area &a = areas[i], &b = areas[j];
                if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) return false;
            }
        return true;
    };
    std::vector<NamedImage> frames;
    for (int i = 0; i < 30; ++i) frames.push_back({"f" + std::to_string(i), squareAt(30, 30, 1, 0, 3 + i % 7 * 3)});
    const Atlas whole = pack(frames, Trim::Yes, Layout::Whole, blockSide);
    std::vector<Area> areas;
    for (const AtlasFrame& frame : whole.frames) {
        const PixelRect& r = frame.rect;
        const Area area = inBlocks(r.x - 1, r.y - 1, r.width + 2, r.height + 2);  // with the repeated edge
        if (std::none_of(areas.begin(), areas.end(),
                         [&](const Area& a) { return std::memcmp(&a, &area, sizeof a) == 0; }))
            areas.push_back(area);
    }
    EXPECT_TRUE(apart(areas));

    Image picture = noise(150, 140, {7, 5, 130, 120}, 1);
    const Image trimmed = picture.crop({7, 5, 130, 120});
    const Atlas tiled = pack({{"a", picture}, {"b", picture}}, Trim::Yes, Layout::Tiles, blockSide);
    areas.clear();
    for (const AtlasTile& tile : tiled.frames[0].tiles)
        areas.push_back(inBlocks(tile.u - 1, tile.v - 1, tile.width + 2, tile.height + 2));
    EXPECT_TRUE(apart(areas));
    EXPECT_EQ(reassembled(tiled, tiled.frames[0], trimmed).rgba, trimmed.rgba);
    EXPECT_EQ(tiled.frames[1].tiles, tiled.frames[0].tiles);
    for (const Atlas* atlas : {&whole, &tiled}) {
        EXPECT_EQ(atlas->texture.width % blockSide, 0);
        EXPECT_EQ(atlas->texture.height % blockSide, 0);
    }
}

// The game reads the blocks back, in bands, close to the premultiplied pixels; a picture that is not whole
// blocks a side has none.
TEST(Atlas, ASheetOfBlocksIsAPvrOfDxt5CloseToItsPixels) {
    // 2048 pixels wide: two bands of rows of blocks, the last one short.
    Picture drawing{"disc", 2048, 300, 1, [](cairo_t* c) {
                        cairo_arc(c, 1000, 150, 140, 0, 6.2832);
                        paint(c, ramp(10, 290, {"#ffcc00", "#3366ff"}), "#442200");
                    }};
    const Image image = render(drawing);
    const std::string packed = pvrCczBlocks(image);
    const std::string pvr = inflate(packed);
    EXPECT_EQ(u32At(pvr, 8), 11u);  // DXT5
    EXPECT_EQ(pvr.substr(52, 4), "band");
    EXPECT_EQ(u32At(pvr, 48), 12u + 4 * (1 + 2));  // two bands
    EXPECT_EQ(u32At(pvr, 64), 256u);               // of 256 rows, whole rows of blocks
    const engine::BlockImage blocks = engine::images::decodeBlocks(packed);
    ASSERT_EQ(blocks.width, image.width);
    ASSERT_EQ(blocks.height, image.height);
    EXPECT_TRUE(blocks.premultiplied);
    const engine::Image back = engine::images::unpack(blocks);
    ASSERT_EQ(back.pixels.size(), image.rgba.size());
    double total = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const uint32_t a = image.rgba[i + 3];
        for (int c = 0; c < 4; ++c) {
            const int want = c == 3 ? int(a) : int((image.rgba[i + c] * a + 127) / 255);
            total += std::abs(int(back.pixels[i + c]) - want);
        }
    }
    EXPECT_LT(total / double(image.rgba.size()), 1.0);
    EXPECT_THROW(pvrCczBlocks(Image{6, 4, 1, std::vector<uint8_t>(96)}), std::runtime_error);
}

TEST(Atlas, NumbersAreShortAndNeverNegativeZero) {
    EXPECT_EQ(formatNumber(-0.00001), "0");
    EXPECT_EQ(formatNumber(1.0 / 3), "0.3333");
    EXPECT_EQ(formatNumber(-12.5), "-12.5");
    EXPECT_EQ(formatNumber(200), "200");
}

TEST(Atlas, TextureIsAZlibStreamOfAVersion3PvrWithPremultipliedRows) {
    Image image{2, 1, 2, {255, 0, 0, 128, 10, 20, 30, 255}};
    const std::string pvr = inflate(pvrCcz(image));
    ASSERT_EQ(pvr.size(), 52u + 20u + 8u);
    EXPECT_EQ(u32At(pvr, 0), 0x03525650u);
    EXPECT_EQ(u32At(pvr, 4), 2u);
    EXPECT_EQ(pvr.substr(8, 8), std::string("rgba\x08\x08\x08\x08"));
    EXPECT_EQ(u32At(pvr, 24), 1u);  // height
    EXPECT_EQ(u32At(pvr, 28), 2u);  // width
    for (size_t at : {32u, 36u, 40u, 44u}) EXPECT_EQ(u32At(pvr, at), 1u);
    // One metadata entry: the one band of rows.
    EXPECT_EQ(u32At(pvr, 48), 20u);
    EXPECT_EQ(pvr.substr(52, 4), "band");
    EXPECT_EQ(u32At(pvr, 60), 8u);
    EXPECT_EQ(std::string(pvr.data() + 72, 8), std::string("\x80\x00\x00\x80\x0a\x14\x1e\xff", 8));
}

// The game inflates a texture's bands side by side: it must read what a plain inflate reads, refuse a damaged
// band, and fall back on the stream when the list of bands does not match it.
TEST(Atlas, TextureBandsReadBackAsThePlainStreamDoes) {
    Image image{130, 2500, 2, std::vector<uint8_t>(size_t(130) * 2500 * 4)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 4; ++c) image.at(x, y)[c] = uint8_t((x * 7 + y * 13 + c * 31 + (x * y) % 17) & 255);
    const std::string packed = pvrCcz(image);
    const std::string pvr = inflate(packed);
    const uint32_t metadata = u32At(pvr, 48);
    ASSERT_EQ(metadata, 12u + 4 * 4);  // rows a band, then three bands
    const std::string pixels = pvr.substr(52 + metadata);

    engine::Image back = engine::images::decode(packed);
    ASSERT_EQ(back.width, 130);
    ASSERT_EQ(back.height, 2500);
    EXPECT_EQ(std::string(back.pixels.begin(), back.pixels.end()), pixels);

    std::string damaged = packed;
    damaged[damaged.size() * 3 / 4] ^= 0x20;
    EXPECT_TRUE(engine::images::decode(damaged).empty());

    // The same picture in one plain stream, under a list of bands that points anywhere.
    std::string lying = pvr;
    for (size_t band = 0; band < 3; ++band) lying[52 + 16 + 4 * band] ^= 0x11;
    uLongf size = compressBound(uLong(lying.size()));
    std::string plain(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(plain.data()), &size, reinterpret_cast<const Bytef*>(lying.data()),
                       uLong(lying.size())),
              Z_OK);
    plain.resize(size);
    back = engine::images::decode(plain);
    EXPECT_EQ(std::string(back.pixels.begin(), back.pixels.end()), pixels);
}
