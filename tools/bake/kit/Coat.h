#pragma once
// The recolour shader's arithmetic on the processor, for pictures that show the cat in a fixed coat (the
// splash screens and the minigames' kittens) and for reviewing the art in the coats the game paints. It must
// stay the shader's twin.
#include <cairo.h>

#include <optional>

namespace bake {

// A coat over the kitten's key colours: a hue in degrees (0: the uncoloured coats) and a brightness offset
// (-80 is charcoal).
struct Coat {
    double hue = 0, delta = -80;
};

// The coats the player can choose, as the colour table gives them.
inline constexpr Coat kCoats[12] = {{0, -80}, {141, 0}, {212, 0}, {42, 0}, {329, 0}, {289, 0},
                                    {20, 0},  {0, -50}, {206, 0}, {31, 0}, {80, 0},  {192, 0}};

// Recolours a premultiplied image surface in place: fur takes `fur`, the irises take `eyes`; a key with no
// coat keeps its colour.
void recolour(cairo_surface_t* surface, std::optional<Coat> fur, std::optional<Coat> eyes);

}  // namespace bake
