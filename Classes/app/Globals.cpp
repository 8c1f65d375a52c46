/*
 * Derives the shared layout scales from the window size and answers the screen tests from the same
 * size. InitGlobal has to run before the scales or pictureDensity are used, since until then the
 * scales are 1 and the window is empty. The tests without an argument ask the director each time
 * instead of reading the stored window.
 */
#include "app/Globals.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

engine::Size winSize;
float WIN_W = 0, WIN_H = 0;
float SCALE_X = 1, SCALE_Y = 1, SCALE = 1;

void InitGlobal(engine::Size window) {
    winSize = window;
    WIN_W = window.width;
    WIN_H = window.height;
    SCALE_X = WIN_W / 640;
    // The reference height follows the window's shape. A 768 by 1024 window is not tall, so the
    // scales are 1.2 and about 1.07, and SCALE takes the smaller.
    SCALE_Y = WIN_H / (isTallScreen(window) ? 1136 : 960);
    SCALE = SCALE_X > SCALE_Y ? SCALE_Y : SCALE_X;
    engine::log("Global Init\n\tDef Size = (%.1f, %.1f)\n\tWin Size = (%.1f, %.1f)\n\tScaleSize = (%.2f. %.2f)", 320.0,
                480.0, WIN_W, WIN_H, SCALE_X, SCALE_Y);
}

float pictureDensity(float windowDensity) {
    return std::max(SCALE_X, SCALE_Y) * windowDensity;
}

void InitGlobal(engine::Director& director) {
    InitGlobal(director.winSize());
}

namespace {
engine::Size directorWindow() {
    return engine::Director::shared().winSize();
}
}  // namespace

bool isTablet(engine::Size window) {
    return window.width == 768 || window.width == 1536;
}
bool isHighDensity(engine::Size window) {
    return window.height > (isTablet(window) ? 1024 : 480);
}
int highDensityFactor(engine::Size window) {
    return isHighDensity(window) ? 2 : 1;
}
bool isHighDensityTablet(engine::Size window) {
    return isTablet(window) && isHighDensity(window);
}
bool isTallScreen(engine::Size window) {
    // The width check keeps an empty window from dividing by zero; it counts as not tall.
    return window.width > 0 && window.height / window.width >= 1.6f;
}

bool isTablet() {
    return isTablet(directorWindow());
}
bool isHighDensity() {
    return isHighDensity(directorWindow());
}
int highDensityFactor() {
    return highDensityFactor(directorWindow());
}
bool isHighDensityTablet() {
    return isHighDensityTablet(directorWindow());
}
bool isTallScreen() {
    return isTallScreen(directorWindow());
}

std::vector<Point2i> bresenhamLineBetwenPoints(int x0, int y0, int x1, int y1) {
    auto sign = [](long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    // 64-bit arithmetic, so that no pair of int points can overflow the error terms.
    long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
    int sx = sign(dx), sy = sign(dy);
    // Distances are doubled so that half of one is still a whole number and the error stays exact.
    long long DX = 2 * (dx < 0 ? -dx : dx), DY = 2 * (dy < 0 ? -dy : dy);
    std::vector<Point2i> points;
    int x = x0, y = y0;
    points.push_back({x, y});
    if (DX >= DY) {
        long long err = DY - DX / 2;
        while (x != x1) {
            // From (0,0) to (2,1) the error starts at 0, a tie; running forwards it steps y at
            // once, giving (0,0), (1,1), (2,1). The way back passes through the same points.
            if (err > 0 || (err == 0 && sx > 0)) err -= DX, y += sy;
            err += DY, x += sx;
            points.push_back({x, y});
        }
    } else {
        long long err = DX - DY / 2;
        while (y != y1) {
            if (err > 0 || (err == 0 && sy > 0)) err -= DY, x += sx;
            err += DX, y += sy;
            points.push_back({x, y});
        }
    }
    return points;
}

SheetFiles sheetFiles(const std::string& name, int index, bool tall) {
    std::string base = index != 0 ? name + std::to_string(index) : name;
    if (tall) base += "-iphone5";
    return {base + ".plist", base + ".pvr.ccz"};
}

void submitAchievement(const std::string& /*title*/, int /*percent*/) {}
