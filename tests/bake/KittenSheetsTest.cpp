// The cat's baked sheets against what the game asks of them: every frame it plays is there, where it must be,
// the rotating head's frames line up, and the whole cat fits its share of texture memory.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "pet/CatFrames.h"

namespace {

namespace fs = std::filesystem;

fs::path assetFolder() {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    return fs::path(root ? root : "assets") / "graph" / "hd";
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Frame {
    int x = 0, y = 0, width = 0, height = 0;
    double offsetX = 0, offsetY = 0, sizeWidth = 0, sizeHeight = 0;
    std::string tiles;  // of a tiled frame, whose rectangle is then only its size
    // Whether two frames show the same stored pixels.
    bool samePixels(const Frame& o) const { return x == o.x && y == o.y && width == o.width && tiles == o.tiles; }
};

// The frames of one sheet's property list by name.
std::map<std::string, Frame> framesOf(const std::string& sheet) {
    std::map<std::string, Frame> frames;
    const std::string text = slurp(assetFolder() / (sheet + ".plist"));
    static const std::regex entry(
        R"(<key>([^<]+\.png)</key>\s*<dict>\s*<key>rect</key>\s*<string>\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}</string>)"
        R"(\s*<key>offset</key>\s*<string>\{([-\d.]+),([-\d.]+)\}</string>\s*<key>size</key>\s*<string>\{([\d.]+),([\d.]+)\}</string>)"
        R"((?:\s*<key>tiles</key>\s*<string>([^<]*)</string>)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        frames[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                        std::stoi(m[5]), std::stod(m[6]), std::stod(m[7]),
                        std::stod(m[8]), std::stod(m[9]), m[10]};
    }
    return frames;
}

const char* const kHeadSheet = "HappyToHungry-0001-default";

std::vector<std::string> catSheetNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 11; ++i) names.push_back("cat_animation" + std::to_string(i));
    names.push_back(kHeadSheet);
    return names;
}

// Which sheet holds each frame, over all twelve sheets that the loading scene adds.
std::map<std::string, std::string> sheetOfEveryFrame() {
    std::map<std::string, std::string> where;
    for (const std::string& sheet : catSheetNames())
        for (const auto& [name, frame] : framesOf(sheet)) where[name] = sheet;
    return where;
}

std::string numbered(const std::string& prefix, int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + digits + ".png";
}

TEST(KittenSheets, EveryFrameThatTheGamePlaysIsInACatSheet) {
    const auto where = sheetOfEveryFrame();
    for (const FrameRun& played : catframes::all()) {
        for (unsigned i = 1; i <= played.count; ++i)
            EXPECT_TRUE(where.count(numbered(played.prefix, int(i)))) << numbered(played.prefix, int(i));
        // One more would mean the clip was drawn for a different length than the game plays.
        EXPECT_FALSE(where.count(numbered(played.prefix, int(played.count) + 1))) << played.prefix;
    }
    for (const char* still : catframes::kStillPictures)
        EXPECT_TRUE(fs::exists(assetFolder() / "default_frames" / still)) << still;
    EXPECT_TRUE(fs::exists(assetFolder() / "watch_elements" / "cat_shadow.png"));
}

TEST(KittenSheets, FramesLiveWhereTheScreensThatLoadThemLookForThem) {
    const auto where = sheetOfEveryFrame();
    // The alarm clock loads only the third sheet for its breathing cat.
    for (int i = 1; i <= 106; ++i) EXPECT_EQ(where.at(numbered("blink breathing0", i)), "cat_animation3");
    // The numbered sheets leave the frame cache once the cat is built; the head turn and the hungry turn
    // look frames up by name later, from the sheet that stays.
    for (int k = 1; k <= 55; ++k) EXPECT_EQ(where.at("head0" + std::to_string(k) + ".png"), kHeadSheet) << k;
    EXPECT_EQ(where.at("cat_body1.png"), kHeadSheet);
    EXPECT_EQ(where.at("normal to hungry0001.png"), kHeadSheet);
}

TEST(KittenSheets, HeadAndBodyFramesAreUntrimmedAndOfTheCatsOwnSize) {
    const auto frames = framesOf(kHeadSheet);
    const Frame& body = frames.at("cat_body1.png");
    EXPECT_EQ(body.sizeWidth, 200);
    EXPECT_EQ(body.sizeHeight, 215);
    for (int k = 1; k <= 55; ++k) {
        const Frame& head = frames.at("head0" + std::to_string(k) + ".png");
        // The head is shown by setting its rectangle alone, so every head must fill the same rectangle size.
        EXPECT_EQ(head.width, body.width) << k;
        EXPECT_EQ(head.height, body.height) << k;
        EXPECT_EQ(head.offsetX, 0) << k;
        EXPECT_EQ(head.offsetY, 0) << k;
    }
    // Each cell has a head of its own, so none of the 55 may collapse into another.
    for (int k = 1; k <= 55; ++k) {
        const Frame& head = frames.at("head0" + std::to_string(k) + ".png");
        for (int j = 1; j < k; ++j)
            EXPECT_FALSE(head.samePixels(frames.at("head0" + std::to_string(j) + ".png")))
                << "head " << k << " repeats head " << j;
    }
}

TEST(KittenSheets, ClipsThatLeaveTheStillComeBackToIt) {
    // Byte-equal frames are stored once, so the same drawing shows as the same rectangle or tiles.
    struct RoundTrip {
        const char* sheet;
        const char* first;
        const char* last;
    };
    const RoundTrip trips[] = {
        {"cat_animation1", "meow0001.png", "meow0030.png"},
        {"cat_animation1", "meow0001.png", "front 340001.png"},
        {"cat_animation1", "meow0001.png", "34 front0019.png"},
        {"cat_animation1", "front 340018.png", "34 blink10001.png"},
        {"cat_animation1", "34 blink10035.png", "34 front0001.png"},
        {"cat_animation1", "34 meow10001.png", "34 meow10044.png"},
        {"cat_animation2", "scratch20001.png", "scratch20078.png"},
        {"cat_animation4", "lick0001.png", "lick0075.png"},
        {"cat_animation5", "eager0001.png", "new hungry10081.png"},
        {"cat_animation5", "eager0001.png", "eager blink0015.png"},
        {"cat_animation7", "sick1 ing0001.png", "meow sick10022.png"},
        {"cat_animation7", "sick1 ing0001.png", "sick2 ing0035.png"},
        {"cat_animation7", "sick1 ing0001.png", "sick1 to normal0001.png"},
        {"cat_animation8", "sleepy2a0001.png", "sleepy2 to norm0001.png"},
        {"cat_animation9", "sleeping0001.png", "sleeping to normal0001.png"},
    };
    for (const RoundTrip& trip : trips) {
        const auto frames = framesOf(trip.sheet);
        const Frame& a = frames.at(trip.first);
        const Frame& b = frames.at(trip.last);
        EXPECT_TRUE(a.samePixels(b)) << trip.first << " and " << trip.last;
    }
}

struct TextureSize {
    std::uint32_t width = 0, height = 0, bytesAPixel = 0;
};

// Width, height and bytes a pixel of a compressed texture: a zlib stream of a version-3 texture header and
// pixels, RGBA8888 or DXT5 blocks (format 11).
TextureSize textureSize(const fs::path& file) {
    const std::string packed = slurp(file);
    unsigned char header[52];
    z_stream z{};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    z.next_out = header;
    z.avail_out = sizeof header;
    if (inflateInit(&z) != Z_OK) return {};
    inflate(&z, Z_SYNC_FLUSH);
    inflateEnd(&z);
    if (z.avail_out != 0) return {};
    auto u32 = [&](int at) {
        return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8 | std::uint32_t(header[at + 2]) << 16 |
               std::uint32_t(header[at + 3]) << 24;
    };
    return {u32(28), u32(24), u32(8) == 11 && u32(12) == 0 ? 1u : 4u};
}

// The twelve sheets stay loaded the whole run, as DXT5 blocks.
TEST(KittenSheets, AllTwelveSheetsFitTheCatsTextureBudget) {
    double bytes = 0;
    for (const std::string& sheet : catSheetNames()) {
        auto [width, height, bytesAPixel] = textureSize(assetFolder() / (sheet + ".pvr.ccz"));
        ASSERT_GT(width * height, 0u) << sheet;
        EXPECT_EQ(bytesAPixel, 1u) << sheet;
        bytes += double(width) * height * bytesAPixel;
    }
    EXPECT_LE(bytes, 60e6);
}

}  // namespace
