// Every file that the game's code or its catalogues name is among the baked assets: as a file, or as a frame
// of one of the sheets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/storage/Value.h"

namespace {

namespace fs = std::filesystem;

std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path assets() {
    const char* root = std::getenv("ZUMIRA_ASSETS");
    return root ? fs::path(root) : fs::path();
}

// Every name that the game can load: each file's path below the assets and each frame of every sheet.
std::set<std::string> loadable() {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(assets())) {
        if (!entry.is_regular_file()) continue;
        out.insert(fs::relative(entry.path(), assets()).string());
        if (entry.path().extension() != ".plist") continue;
        std::optional<engine::Value> sheet = engine::parsePlist(text(entry.path()));
        if (!sheet) continue;
        const engine::Value& list = (*sheet)["frames"];
        if (list.isMap())
            for (const auto& [name, frame] : list.asMap()) out.insert(name);
    }
    return out;
}

// Each name that the pattern's first group finds in the file, with the file's name.
std::map<std::string, std::string> namesIn(const fs::path& file, const std::regex& around, bool code = false) {
    std::map<std::string, std::string> out;
    std::string all = text(file);
    if (code) all = std::regex_replace(all, std::regex{"//[^\n]*"}, "");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), around); it != std::sregex_iterator(); ++it)
        out.emplace((*it)[1].str(), file.filename().string());
    return out;
}

class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        if (assets().empty() || !fs::exists(assets() / "graph")) GTEST_SKIP() << "no baked assets";
        names = loadable();
    }
    bool baked(const std::string& name) const { return names.count(name) || names.count("graph/hd/" + name); }
    // The code builds many names from a folder and a part, or a number into a pattern: a part is there when some
    // name ends with it, and "{}" stands for any text.
    bool bakedPart(std::string part) const {
        if (part.starts_with("#")) part.erase(0, 1);  // a frame, by the engine's mark
        if (part.find('{') == std::string::npos) {
            for (const std::string& name : names)
                if (name.ends_with(part)) return true;
            return false;
        }
        const std::regex field{R"(\{[^}]*\})"}, special{R"([.^$|()\[\]*+?\\])"};
        const std::string pattern = ".*" + std::regex_replace(std::regex_replace(part, special, "\\$&"), field, ".*");
        const std::regex whole{pattern};
        for (const std::string& name : names)
            if (std::regex_match(name, whole)) return true;
        return false;
    }
    std::set<std::string> names;
};

TEST_F(Assets, EveryPictureAndSoundThatACatalogueNamesIsBaked) {
    // The catalogues' names stand in elements and attributes.
    const std::regex inXml{R"re([>"]\s*([^"<>%]+\.(png|jpg|mp3|m4a|wav|plist|txt))\s*[<"])re"};
    int checked = 0;
    for (const char* catalogue : {"shop_prod.xml", "Zumira-Achievements.xml"}) {
        ASSERT_TRUE(fs::exists(assets() / catalogue)) << catalogue;
        for (const auto& [name, where] : namesIn(assets() / catalogue, inXml)) {
            ++checked;
            EXPECT_TRUE(baked(name)) << name << " (" << where << ")";
        }
    }
    EXPECT_GT(checked, 200);
}

TEST_F(Assets, EveryFileThatTheCodeNamesIsBaked) {
    // Files that the game writes into its saves folder.
    const std::set<std::string> notAssets = {"store.plist", "settings.plist", "pet.plist", "mainscreen.plist",
                                             "zumira_screenshot.jpg"};
    const std::regex literal{R"re("([^"%\\\n]+\.(png|jpg|mp3|m4a|wav|plist|txt|fnt|ttf|fsh|xml|pvr\.ccz))")re"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZUMIRA_SOURCE) / "Classes")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        for (const auto& [name, where] : namesIn(entry.path(), literal, true)) {
            if (notAssets.count(name)) continue;
            ++checked;
            EXPECT_TRUE(bakedPart(name)) << name << " (" << where << ")";
        }
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
