// The sheet "main", which stays loaded for the whole run, against the pictures that other scenes look up in it
// and those the home screen opens as files of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Without ZUMIRA_ASSETS the root is "assets", relative to the working directory.
fs::path assetFolder() {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    return fs::path(root ? root : "assets") / "graph" / "hd";
}

// Picks the names out of the raw text by pattern, with no XML parsing: a key counts only if it
// ends in ".png", so "rect" or "offset" is passed over. A file that can't be opened gives an empty
// set.
std::set<std::string> framesOfMainSheet() {
    std::ifstream in(assetFolder() / "main.plist");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string plist = text.str();
    static const std::regex key(R"(<key>([^<]+\.png)</key>)");
    std::set<std::string> names;
    // The iterator refers to plist and key without copying them, so both must outlive the loop.
    for (auto it = std::sregex_iterator(plist.begin(), plist.end(), key); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(MainSheet, SharedPicturesAreItsFramesAndTheHomesFilesStayFiles) {
    // Only a missing plist skips the test; once it exists, any other missing picture is a failure.
    if (!fs::exists(assetFolder() / "main.plist")) GTEST_SKIP() << "no baked assets";
    const std::set<std::string> frames = framesOfMainSheet();
    for (const char* name :
         {"notification_window.png", "small_okbutton.png", "notificationglow0001.png", "notificationglow0030.png",
          "exclamation0001.png", "exclamation0030.png", "empty pad.png", "xp bar.png", "coin1.png", "camera.png",
          "left arrow.png", "food.png", "food1.png", "medicine20001.png", "games0001.png", "home.png"}) {
        EXPECT_TRUE(frames.count(name)) << name;
        EXPECT_FALSE(fs::exists(assetFolder() / name)) << name << " is a loose file too";
    }
    // Names are compared with their folder: a frame called "comb.png" would not count as
    // "wash/comb.png".
    for (const char* file :
         {"medicine_buttons/first aid kit.png", "medicine_buttons/vita drink bw.png", "empty bowl.png", "wash/comb.png",
          "room/basic wallpaper.png", "shop/right arrow.png", "minigame_common/gameInfo/level_num.png"}) {
        EXPECT_TRUE(fs::exists(assetFolder() / file)) << file;
        EXPECT_FALSE(frames.count(file)) << file;
    }
}

}  // namespace
