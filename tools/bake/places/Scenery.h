#pragma once
// The things the outdoor places are built of, drawn in the given light: houses with their windows, lamps, fences,
// meadows and woods. Each stands on (x, y), y down, in the 640-point-wide picture.
#include <string>

#include "places/Light.h"

namespace places {

// A house front of w x h with a gabled roof; its windows are lit after dark.
void house(cairo_t* c, const Light& light, double x, double y, double w, double h, const char* wall, const char* roof,
           int seed, double far = 0);
// A town building: flat or stepped top, rows of windows, a shop front on the ground floor when `shop`.
void building(cairo_t* c, const Light& light, double x, double y, double w, double h, const char* wall, int seed,
              double far = 0, const char* awning = nullptr);
void lampPost(cairo_t* c, const Light& light, double x, double y, double scale);
void fence(cairo_t* c, const Light& light, double y, double width);
void haystack(cairo_t* c, const Light& light, double x, double y, double scale);
// Leafy trees and pines in this light; far ones have no outline and fade into the haze.
void litTree(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf, double far = 0);
void litPine(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf, double far = 0);
void litBush(cairo_t* c, const Light& light, double x, double y, double scale, const char* leaf);
// Grass tufts and small flowers over a band of ground.
void meadowDetail(cairo_t* c, const Light& light, double top, double bottom, int count, int seed, bool flowers);
// Small lights in the dark: fireflies over a band.
void fireflies(cairo_t* c, double top, double bottom, int count, int seed);
// A whole outdoor place ("garden", "field", "lake", "road", "town" or "forest") as the home screen shows it in that
// light, without its clouds, on the 640 x 1136 canvas: for pictures of a place at other sizes.
void drawPlace(cairo_t* c, const std::string& place, Time time);
// A soft shadow on the ground where the kitten sits.
void kittenPatch(cairo_t* c, double x, double y, const bake::Source& fill);

}  // namespace places
