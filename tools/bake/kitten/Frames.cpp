#include "Frames.h"

#include <cmath>
#include <cstdio>

#include "Motion.h"
#include "Overlays.h"
#include "Rig.h"

namespace kitten {
namespace {

// The eating cat's canvas: the game sets that sprite 28 points lower, so its canvas is that much taller
// below the feet; a little headroom keeps the bowl's foot whole.
constexpr double kBowlDrop = 28, kBowlRoom = 12;
// The bowl's rim stands this far above the feet, so that its foot and shadow rest on their line, in front of
// the paws, even as the bowl pops up past its size: nothing of the meal reaches lower than the still cat,
// whose feet the bottom menu only just clears on the shortest screens.
constexpr double kBowlRim = 31;
// Points that the eating cat's drawing moves left, against the 4 points right at which the game places it.
constexpr double kEatingShift = -4;

double onPixels(double points) {
    return std::round(points * kDensity) / kDensity;
}

// The body overlay stands 0.004 of the screen's width right of the head overlay, about 1.4 points of the
// canvas at the sizes the cat is shown, and both stand 0.001 of its height (about 0.6 points) below the
// whole cat; their drawings move back by as much so that the turning head lines up with the cat it replaces.
constexpr double kBodyOverlayShift = -1.4, kOverlayLift = -0.6;

Drawing drawingOf(const Clip& clip, int index) {
    Pose pose = clip.pose(index);
    std::string name = frameName(clip.prefix, index + 1);
    if (clip.stage == Stage::Bowl) {
        double grow = clip.bowl(index), food = clip.food(index);
        return {name, kCanvasWidth, kCanvasHeight + kBowlDrop + kBowlRoom, [pose, grow, food](cairo_t* cr) {
                    // The move left is rounded to whole pixels, so that the eating cat's upright outlines fall
                    // on the still one's pixels; the tenth of a point that this costs doesn't show.
                    cairo_translate(cr, onPixels(kEatingShift) - kEatingShift, kBowlRoom);
                    draw(cr, pose);
                    cairo_translate(cr, kCanvasWidth / 2 + pose.x, kCanvasHeight - kBowlRim);
                    drawBowl(cr, grow, food);
                }};
    }
    return {name, kCanvasWidth, kCanvasHeight, [pose](cairo_t* cr) { draw(cr, pose); }};
}

void add(CatSheet& sheet, const Clip& clip) {
    for (int i = 0; i < clip.count; ++i) sheet.frames.push_back(drawingOf(clip, i));
}

CatSheet overlaySheet() {
    // Small pictures at the screen's own scale gain nothing from tiles.
    CatSheet sheet{"cat_animation11", true, {}, false};
    for (int i = 0; i < kStinkFrames; ++i)
        sheet.frames.push_back({frameName("stink0", i + 1), kStinkWidth, kStinkHeight,
                                [i](cairo_t* cr) { drawStink(cr, i); }, kPictureDensity});
    for (int i = 0; i < kFlyOneFrames; ++i)
        sheet.frames.push_back({frameName("fly10", i + 1), kFlyOneWidth, kFlyOneHeight,
                                [i](cairo_t* cr) { drawFly(cr, 1, i); }, kPictureDensity});
    for (int i = 0; i < kFlyTwoFrames; ++i)
        sheet.frames.push_back({frameName("fly20", i + 1), kFlyTwoWidth, kFlyTwoHeight,
                                [i](cairo_t* cr) { drawFly(cr, 2, i); }, kPictureDensity});
    for (int i = 0; i < kThermometerFrames; ++i)
        sheet.frames.push_back({frameName("thermometer10", i + 1), kThermometerWidth, kThermometerHeight,
                                [i](cairo_t* cr) { drawThermometer(cr, i); }, kPictureDensity});
    return sheet;
}

CatSheet headSheet() {
    CatSheet sheet{"HappyToHungry-0001-default", false, {}};
    add(sheet, hungerClip());
    sheet.frames.push_back({"cat_body1.png", kCanvasWidth, kCanvasHeight, [](cairo_t* cr) {
                                cairo_translate(cr, kBodyOverlayShift, kOverlayLift);
                                draw(cr, still(), Part::Body);
                            }});
    // Frame k looks at the cell of row (k - 1) / 11 and column (row + 1) * 11 - k.
    for (int k = 1; k <= 55; ++k) {
        int row = (k - 1) / 11, column = (row + 1) * 11 - k;
        Pose pose = lookAt(column, row);
        sheet.frames.push_back({"head0" + std::to_string(k) + ".png", kCanvasWidth, kCanvasHeight, [pose](cairo_t* cr) {
                                    cairo_translate(cr, 0, kOverlayLift);
                                    draw(cr, pose, Part::Head);
                                }});
    }
    return sheet;
}

Drawing still(const char* name, Pose pose) {
    return {name, kCanvasWidth, kCanvasHeight, [pose](cairo_t* cr) { draw(cr, pose); }};
}

}  // namespace

std::string frameName(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + digits + ".png";
}

std::vector<CatSheet> catSheets() {
    std::vector<CatSheet> sheets;
    for (const SheetClips& group : catClips()) {
        CatSheet sheet{"cat_animation" + std::to_string(group.sheet), true, {}};
        for (const Clip& clip : group.clips) add(sheet, clip);
        sheets.push_back(std::move(sheet));
    }
    sheets.push_back(overlaySheet());
    sheets.push_back(headSheet());
    return sheets;
}

std::vector<Drawing> catPictures() {
    return {
        still("default_frames/meow0001.png", kitten::still()),
        still("default_frames/eager0001.png", eagerPose()),
        still("default_frames/sick1 ing0001.png", sickPose()),
        still("default_frames/sleepy2a0001.png", sleepyPose()),
        still("default_frames/sleeping0001.png", sleepingPose()),
        {"default_frames/dirt1.png", kDirtWidth, kDirtHeight, drawDirt, kPictureDensity},
        {"default_frames/hand.png", kHandWidth, kHandHeight, drawHand, kPictureDensity},
        {"watch_elements/cat_shadow.png", kShadowWidth, kShadowHeight, drawShadow, kPictureDensity},
    };
}

}  // namespace kitten
