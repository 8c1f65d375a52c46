// The baked fonts against what the game asks of them: the faces under their names, and a bitmap font whose
// every glyph lies on its page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "kit/Baker.h"
#include "kit/Image.h"

namespace fs = std::filesystem;

namespace {

// Falls back to an assets folder under the working directory when the variable is unset.
fs::path fonts() {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    return fs::path(root ? root : "assets") / "fonts";
}

// "key=value" pairs of one line of the font description.
std::map<std::string, std::string> fields(const std::string& line) {
    // Words are split at whitespace, so a quoted value containing a space would be cut short.
    // Words without an equals sign, such as the leading tag, are dropped, and quotes stay part of
    // the value.
    std::map<std::string, std::string> out;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        if (auto eq = word.find('='); eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
    return out;
}

}  // namespace

TEST(Fonts, EveryFaceTheScreensNameIsThere) {
    if (!fs::exists(fonts())) GTEST_SKIP() << "no baked assets";
    for (const char* face :
         {"ProximaNova-Black.ttf", "proximanovaextrabold.ttf", "proximanovabold.ttf", "system.ttf"}) {
        const std::string bytes = bake::readFile((fonts() / face).string());
        // The length is given because the signature starts with a zero byte; without it the
        // expected string would be empty.
        EXPECT_EQ(bytes.substr(0, 4), std::string("\0\1\0\0", 4)) << face << " is not a TrueType face";
    }
}

TEST(Fonts, BitmapFontGlyphsLieOnItsPage) {
    if (!fs::exists(fonts())) GTEST_SKIP() << "no baked assets";
    std::istringstream text(bake::readFile((fonts() / "BrownShade-export.fnt").string()));
    std::map<std::string, std::string> common, page;
    std::map<int, std::map<std::string, std::string>> chars;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("common ", 0) == 0) common = fields(line);
        if (line.rfind("page ", 0) == 0) page = fields(line);
        // The space after the tag matters: without it a line starting with "chars" would match
        // too.
        if (line.rfind("char ", 0) == 0) chars[std::stoi(fields(line)["id"])] = fields(line);
    }
    ASSERT_EQ(page["file"], "\"BrownShade-export.png\"");
    const bake::Image image = bake::decodePng(bake::readFile((fonts() / "BrownShade-export.png").string()));
    EXPECT_EQ(std::stoi(common["scaleW"]), image.width);
    EXPECT_EQ(std::stoi(common["scaleH"]), image.height);
    EXPECT_NEAR(image.density, 2, 0.01);
    for (char c : std::string("0123456789x+-")) EXPECT_TRUE(chars.count(c)) << c;
    for (auto& [id, glyph] : chars) {
        // A missing field reads as an empty string, on which stoi throws, so an incomplete glyph
        // line fails the test.
        const int x = std::stoi(glyph["x"]), y = std::stoi(glyph["y"]);
        // Touching the edge is allowed: on a page 512 wide, x 500 with width 12 just fits.
        EXPECT_LE(x + std::stoi(glyph["width"]), image.width) << id;
        EXPECT_LE(y + std::stoi(glyph["height"]), image.height) << id;
        EXPECT_GT(std::stoi(glyph["xadvance"]), 0) << id;
    }
}
