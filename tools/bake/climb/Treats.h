#pragma once
// Drawings that the tree climb and the fall share: a leaf and the eight sweets.
#include <cairo.h>

namespace treats {

// A leaf with its stem at (x, y), pointing up before the turn (degrees), `len` points long.
void leaf(cairo_t* c, double x, double y, double len, double turn, const char* light, const char* dark);
// Sweet 0 to 7 (candy, candy1, cake, cake1, chocolate, cookie, lolipop, lolipop1) on a 56 x 56 canvas.
void sweet(cairo_t* c, int kind);

}  // namespace treats
