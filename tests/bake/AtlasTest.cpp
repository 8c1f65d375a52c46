#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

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
    std::string out(1 << 20, '\0');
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

TEST(Atlas, NumbersAreShortAndNeverNegativeZero) {
    EXPECT_EQ(formatNumber(-0.00001), "0");
    EXPECT_EQ(formatNumber(1.0 / 3), "0.3333");
    EXPECT_EQ(formatNumber(-12.5), "-12.5");
    EXPECT_EQ(formatNumber(200), "200");
}

TEST(Atlas, TextureIsAZlibStreamOfAVersion3PvrWithPremultipliedRows) {
    Image image{2, 1, 2, {255, 0, 0, 128, 10, 20, 30, 255}};
    const std::string pvr = inflate(pvrCcz(image));
    ASSERT_EQ(pvr.size(), 52u + 8u);
    EXPECT_EQ(u32At(pvr, 0), 0x03525650u);
    EXPECT_EQ(u32At(pvr, 4), 2u);
    EXPECT_EQ(pvr.substr(8, 8), std::string("rgba\x08\x08\x08\x08"));
    EXPECT_EQ(u32At(pvr, 24), 1u);  // height
    EXPECT_EQ(u32At(pvr, 28), 2u);  // width
    for (size_t at : {32u, 36u, 40u, 44u}) EXPECT_EQ(u32At(pvr, at), 1u);
    EXPECT_EQ(u32At(pvr, 48), 0u);
    EXPECT_EQ(std::string(pvr.data() + 52, 8), std::string("\x80\x00\x00\x80\x0a\x14\x1e\xff", 8));
}
