// The game installed into a prefix of its own runs from there: the programs find their assets in the prefix,
// and the desktop entry names the installed program and an icon that is there.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "engine/TempDir.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "support/Tools.h"

namespace {

namespace fs = std::filesystem;

// The keys of a desktop entry's one group.
std::map<std::string, std::string> entryKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (auto equals = line.find('='); equals != std::string::npos && line[0] != '#')
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

TEST(Install, TheInstalledGameRunsFromItsPrefixWithADesktopEntryAndIcon) {
    testing_support::TempDir dir;
    const std::string prefix = dir / "prefix";
    const std::string log =
        support::run("'" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix '" + prefix + "' 2>&1");
    ASSERT_TRUE(fs::exists(prefix + "/bin/zumira")) << log;

    const auto entry = engine::files::read(prefix + "/share/applications/zumira.desktop");
    ASSERT_TRUE(entry);
    auto keys = entryKeys(*entry);
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Zumira");
    EXPECT_EQ(keys["Exec"], prefix + "/bin/zumira");
    EXPECT_EQ(::access(keys["Exec"].c_str(), X_OK), 0);
    const auto icon = engine::files::read(prefix + "/share/icons/hicolor/256x256/apps/" + keys["Icon"] + ".png");
    ASSERT_TRUE(icon);
    const engine::Image picture = engine::images::decodePng(*icon);
    EXPECT_EQ(picture.width, 256);
    EXPECT_EQ(picture.height, 256);

    // Away from the build and its assets, a new kitten's colour dialog comes up and takes a touch; the drive
    // fails on any picture or sound that it cannot find.
    const std::string script = dir / "script.txt", shot = dir / "shot.png";
    ASSERT_TRUE(engine::files::writeAtomic(script, "wait 2\ntap \"ok button.png\"\nwait 1\nshot " + shot + "\n"));
    const std::string out = support::run("cd / && env -u ZUMIRA_ASSETS '" + prefix + "/bin/zumira-drive' --data '" +
                                         (dir / "saves") + "' < '" + script + "' 2>&1");
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(shot)) << out;
}

}  // namespace
