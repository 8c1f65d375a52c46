#pragma once
// The cat's pictures as named drawings, grouped by the sheet that carries them. The baking group and the
// previews both read this list, so what is looked at is what ships.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace kitten {

// Pixels a point of the cat's own frames and stills: the cat is shown at up to 2.2 times its canvas on a screen
// 640 pixels wide, so at level 20 a texel is no larger than a pixel. All its sheets stay loaded together, which
// this density affords because they are stored as tiles. Every canvas must come out in whole pixels (200 x 215
// and the eating cat's 200 x 255 do at 2.2), or its frames would report a size that is not the drawing's own.
constexpr double kDensity = 2.2;
// The pictures shown beside the cat at the screen's own scale (dirt, flies, stink, thermometer, hand, shadow)
// and the clothes, which are drawn at twice the cat's size.
constexpr double kPictureDensity = 1.6;

struct Drawing {
    std::string name;
    double width, height;
    std::function<void(cairo_t*)> draw;
    double density = kDensity;
};

struct CatSheet {
    std::string name;  // "cat_animation3"
    bool trim = true;
    std::vector<Drawing> frames;
    // Stored as tiles, with equal tiles once: the frames of a clip differ only where the cat moves.
    bool tiled = true;
};

// The eleven numbered animation sheets and the sheet that stays loaded (the hungry turn, the body and the
// 55 heads, untrimmed so that a head shows by its rectangle alone).
std::vector<CatSheet> catSheets();

// Loose pictures: the still of each state, dirt, the stroking hand and the shadow.
std::vector<Drawing> catPictures();

// "lick0" and 7 give "lick0007.png".
std::string frameName(const std::string& prefix, int number);

}  // namespace kitten
