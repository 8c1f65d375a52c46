#pragma once
// The recolour shader's arithmetic on the processor, for pictures that show the cat in a fixed coat (the
// splash screens) and for looking at coats while drawing. It must stay the shader's twin.
#include <cairo.h>

namespace kitten {

struct Coat {
    double hue = 0, delta = -80;  // degrees, brightness offset; hue 0 is uncoloured
};

// The coats the player can choose, as the colour table gives them.
inline constexpr Coat kCoats[12] = {{0, -80}, {141, 0}, {212, 0}, {42, 0}, {329, 0}, {289, 0},
                                    {20, 0},  {0, -50}, {206, 0}, {31, 0}, {80, 0},  {192, 0}};

// Recolours a premultiplied image surface in place: fur takes `fur`, the irises take `eyes`.
void recolour(cairo_surface_t* surface, Coat fur, Coat eyes);

}  // namespace kitten
