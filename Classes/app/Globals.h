#pragma once
// Screen-fit values written once at launch and read by every screen, the screen tests, and the small functions that
// every screen shares.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Director;
class Node;
class Sprite;
}  // namespace engine

// The window, and the scales from the 640-point-wide layouts to it.
extern engine::Size winSize;
extern float WIN_W, WIN_H;
extern float SCALE_X, SCALE_Y, SCALE;

// Fills the values above from the director's window.
void InitGlobal(engine::Director& director);
// The same arithmetic for any window, without a director.
void InitGlobal(engine::Size window);
// The pixels a point at which the layouts show pictures on the window of the last InitGlobal, whose own density
// is `windowDensity`: the larger of the two scales, which backgrounds that fill the window take.
float pictureDensity(float windowDensity);

// The screen tests, for a window or for the director's window.
// A tablet is exactly 768 or 1536 points wide.
bool isTablet(engine::Size window);
bool isTablet();
// Taller than 1024 on a tablet, than 480 elsewhere.
bool isHighDensity(engine::Size window);
bool isHighDensity();
// 2 on high-density screens, else 1: font sizes, strokes and touch slop are multiplied by it.
int highDensityFactor(engine::Size window);
int highDensityFactor();
// The pictures are drawn at their high-density size on every screen, so the text, strokes and spacing laid out
// against them take the high-density factor that goes with that size, whatever the screen's own.
inline constexpr int kPictureDensityFactor = 2;
bool isHighDensityTablet(engine::Size window);
bool isHighDensityTablet();
// Height over width of at least 1.6 picks the tall picture variants.
bool isTallScreen(engine::Size window);
bool isTallScreen();

struct Point2i {
    int x = 0, y = 0;
    bool operator==(const Point2i&) const = default;
};
inline Point2i Point2iMake(int x, int y) {
    return {x, y};
}

// Every grid point of the line, both ends included, from the start. A tie between two equally near points goes
// to the minor axis's step only when the driving axis runs forwards.
std::vector<Point2i> bresenhamLineBetwenPoints(int x0, int y0, int x1, int y1);

// 1 fills the window (the larger scale); anything else fits it (the smaller).
enum ScaleMode { kScaleModeFit = 0, kScaleModeFill = 1 };
void ScaleNode(engine::Node* node, int mode);

// A sprite of the picture, darkened as a pressed button is.
engine::Sprite* GetClickedSpriteFromName(const std::string& file);

// The sheet "name<index>" (or "name" for index 0), or its "-iphone5" variant when tallSwitch is set and both of
// its files exist.
void addSpriteSheets(const std::string& name, int index, bool tallSwitch);
// Removes the frames of the sheet that addSpriteSheets would name, the tall one whenever tallSwitch is set.
void removeSpriteSheets(const std::string& name, int index, bool tallSwitch);
// The two files that the naming rule gives, without looking at the disk.
struct SheetFiles {
    std::string plist, texture;
};
SheetFiles sheetFiles(const std::string& name, int index, bool tall);

// Achievement titles reached through the care counters. Nothing listens yet.
void submitAchievement(const std::string& title, int percent);
