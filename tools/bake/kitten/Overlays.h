#pragma once
// What appears beside the cat in its moods: stink lines, two flies, a thermometer, and the loose pictures of
// dirt, the stroking hand and the shadow. None of them is recoloured, and none uses the key greens or blues.
#include <cairo.h>

namespace kitten {

constexpr int kStinkFrames = 13, kFlyOneFrames = 62, kFlyTwoFrames = 51, kThermometerFrames = 13;
constexpr double kStinkWidth = 400, kStinkHeight = 260;
constexpr double kFlyOneWidth = 380, kFlyOneHeight = 300;
constexpr double kFlyTwoWidth = 300, kFlyTwoHeight = 150;
constexpr double kThermometerWidth = 100, kThermometerHeight = 175;
constexpr double kDirtWidth = 380, kDirtHeight = 200;
constexpr double kHandWidth = 100, kHandHeight = 110;
constexpr double kShadowWidth = 300, kShadowHeight = 120;

void drawStink(cairo_t* cr, int index);
void drawFly(cairo_t* cr, int which, int index);  // which 1 circles the body, 2 buzzes over the head
void drawThermometer(cairo_t* cr, int index);
void drawDirt(cairo_t* cr);
void drawHand(cairo_t* cr);
void drawShadow(cairo_t* cr);

}  // namespace kitten
