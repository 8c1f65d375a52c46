#pragma once
// The room's corner, as the bare room, its furniture and its wall styles all draw it: a frame of 640 x 1136
// points whose two walls meet down the middle. Along the corner the ceiling line is at y 240 and the floor line at
// y 740; at the frame's edges they are at 150 and 850.
#include <cairo.h>

namespace bake::room {

inline constexpr double width = 640, height = 1136, cornerX = width / 2;
inline constexpr double cornerCeilingY = 240, edgeCeilingY = 150;
inline constexpr double cornerFloorY = 740, edgeFloorY = 850;

struct WallPoint {
    double x, y;   // in the frame
    double slope;  // of a line along the wall through the point, dy/dx
};

// A point of the right wall: u along it from the corner (0) to the frame's edge (1), v from the floor (0) to the
// ceiling (1). The left wall is its mirror image.
inline WallPoint wallPoint(double u, double v) {
    const double floorY = cornerFloorY + (edgeFloorY - cornerFloorY) * u;
    const double ceilingY = cornerCeilingY + (edgeCeilingY - cornerCeilingY) * u;
    const double floorSlope = (edgeFloorY - cornerFloorY) / cornerX,
                 ceilingSlope = (edgeCeilingY - cornerCeilingY) / cornerX;
    return {cornerX + cornerX * u, floorY - v * (floorY - ceilingY), floorSlope + v * (ceilingSlope - floorSlope)};
}

// The y of the floor line and of the ceiling line at a distance from the corner, on either wall.
inline double floorAt(double fromCorner) {
    return cornerFloorY + (edgeFloorY - cornerFloorY) * fromCorner / cornerX;
}
inline double ceilingAt(double fromCorner) {
    return cornerCeilingY + (edgeCeilingY - cornerCeilingY) * fromCorner / cornerX;
}

// The right wall between floor and ceiling, as a closed path in the frame.
inline void traceRightWall(cairo_t* c) {
    cairo_move_to(c, cornerX, cornerCeilingY);
    cairo_line_to(c, width, edgeCeilingY);
    cairo_line_to(c, width, edgeFloorY);
    cairo_line_to(c, cornerX, cornerFloorY);
    cairo_close_path(c);
}

}  // namespace bake::room
