// The real desktop window on a virtual display, played with the mouse and the keyboard as a player would:
// the colour dialog, the name, a stroke, the back key and quitting, which saves; and the window's icon.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/TempDir.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"
#include "support/Desktop.h"
#include "support/Tools.h"

namespace {

using namespace std::chrono_literals;

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!support::VirtualDisplay::available() || !support::have("xdotool"))
            GTEST_SKIP() << "no virtual display or xdotool here";
        ASSERT_FALSE(display.name().empty()) << "the virtual display did not start";
    }
    // An xdotool command on the virtual display; what it prints.
    std::string xdotool(const std::string& arguments) const {
        return support::run("DISPLAY=" + display.name() + " timeout 20 xdotool " + arguments + " 2>&1");
    }
    // Where the game's window shows a point of the 640 x 1136 frame (from its bottom-left) on the screen.
    std::string at(float x, float y) const {
        const float scale = std::min(width / 640, height / 1136);
        const float left = windowX + (width - 640 * scale) / 2, top = windowY + (height - 1136 * scale) / 2;
        char text[64];
        std::snprintf(text, sizeof text, " %d %d ", int(left + x * scale), int(top + (1136 - y) * scale));
        return text;
    }
    void click(float x, float y) {
        xdotool("mousemove" + at(x, y) + "click 1");
        std::this_thread::sleep_for(400ms);
    }
    // Waits until the game's log holds that text `count` times.
    static bool logged(support::Process& game, const std::string& text, int count) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until && game.running()) {
            const std::string& log = game.errorText();
            int seen = 0;
            for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++seen;
            if (seen >= count) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // Waits for the game's window and notes where it is.
    bool findWindow() {
        const std::string shell = xdotool("search --sync --onlyvisible --name '^Zumira$' getwindowgeometry --shell");
        if (const auto id = shell.find("WINDOW="); id != std::string::npos)
            window = shell.substr(id + 7, shell.find('\n', id) - id - 7);
        int x = 0, y = 0, w = 0, h = 0;
        for (const char* key : {"X=", "Y=", "WIDTH=", "HEIGHT="}) {
            const auto found = shell.find(std::string("\n") + key);
            if (found == std::string::npos) return false;
            const int value = std::atoi(shell.c_str() + found + 1 + std::string(key).size());
            (key[0] == 'X' ? x : key[0] == 'Y' ? y : key[0] == 'W' ? w : h) = value;
        }
        windowX = float(x), windowY = float(y), width = float(w), height = float(h);
        return w > 0 && h > 0;
    }

    support::VirtualDisplay display{"1000x1400x24"};
    testing_support::TempDir dir;
    std::string window;
    float windowX = 0, windowY = 0, width = 640, height = 1136;
};

TEST_F(DesktopWindow, APlayerAdoptsNamesAndStrokesAKittenWithTheMouseAndQuitsWithTheBackKey) {
    auto environment = support::bareEnvironment();
    environment.push_back("DISPLAY=" + display.name());
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");  // the display's libraries keep memory to the end
    support::Process game({"./zumira", "--data", dir / "saves", "--size", "640x1136", "--verbose"}, environment);
    ASSERT_TRUE(findWindow()) << game.errorText();
    // The window carries the game's icon: its property starts with the picture's width and height. The icon is
    // read once the window is up, which a slow machine may not have done yet.
    bool hasIcon = false;
    for (auto until = std::chrono::steady_clock::now() + 30s; !hasIcon && std::chrono::steady_clock::now() < until;) {
        hasIcon = support::run("DISPLAY=" + display.name() + " xprop -id " + window +
                               " -f _NET_WM_ICON 32c _NET_WM_ICON 2>&1 | head -c 200")
                      .find("= 256, 256,") != std::string::npos;
        if (!hasIcon) std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(hasIcon);
    // The game's log tells when each dialog is there, however slow the machine is.
    ASSERT_TRUE(logged(game, "Main eyes index", 1)) << "the home screen with the colour dialog";
    // The dialog comes in over a few frames, which a loaded machine draws slowly; choosing a colour again
    // changes nothing, so the choices are made again until it has surely settled.
    for (int round = 0; round < 3; ++round) {
        std::this_thread::sleep_for(1500ms);
        click(148, 647);  // the second fur colour
        click(222, 412);  // the third eye colour
    }
    click(320, 142);  // OK
    ASSERT_TRUE(logged(game, "Main eyes index", 2)) << "the colours taken";
    std::this_thread::sleep_for(1500ms);
    click(320, 720);  // the name field
    xdotool("type --delay 80 Pip");
    click(320, 155);  // OK
    ASSERT_TRUE(logged(game, "writing to file", 2)) << "the named kitten saved";
    // A new kitten takes no stroke while it greets its player, nor while an idle move plays: strokes until one
    // takes, as a player would.
    std::this_thread::sleep_for(6s);
    bool stroked = false;
    for (int attempt = 0; attempt < 20 && !stroked; ++attempt) {
        xdotool("mousemove" + at(280, 200) + "mousedown 1 sleep 0.05 mousemove" + at(330, 205) +
                "sleep 0.05 mousemove" + at(380, 212) + "sleep 0.05 mousemove" + at(420, 220) + "sleep 0.05 mouseup 1");
        std::this_thread::sleep_for(1200ms);
        stroked = game.errorText().find("isCatAnimating = true") != std::string::npos;
    }
    EXPECT_TRUE(stroked);
    std::this_thread::sleep_for(2s);  // the achievement's popup
    click(320, 409);                  // the achievement's OK
    std::this_thread::sleep_for(1500ms);

    // Escape is the back key: it closes the open shop first, and at home it quits.
    click(320, 69);  // the shop
    std::this_thread::sleep_for(3s);
    xdotool("key Escape");
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(game.running()) << "the first back closes only the shop";
    // Until the shop has shrunk away a back key closes it again, and a loaded machine may take longer than that
    // wait: pressed again until the game quits.
    int exitCode = -1;
    for (int press = 0; press < 4 && exitCode == -1; ++press) {
        xdotool("key Escape");
        exitCode = game.wait(5s);
    }
    EXPECT_EQ(exitCode, 0) << game.errorText();

    // The kitten as the player made it, with the stroke's coin and the first achievement's reward.
    const auto store = engine::parsePlist(engine::files::read(dir / "saves/store.plist").value_or(""));
    ASSERT_TRUE(store);
    EXPECT_EQ((*store)["fur_color_index"].asInt(), 1);
    EXPECT_EQ((*store)["eyes_color_index"].asInt(), 2);
    EXPECT_EQ((*store)["money"].asInt(), 101);
    const auto pet = engine::files::read(dir / "saves/pet.plist").value_or("");
    EXPECT_NE(pet.find("<string>Pip</string>"), std::string::npos) << pet;
}

}  // namespace
