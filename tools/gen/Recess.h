#pragma once
#include <cairo.h>

#include <vector>

// One piece's shape where its hole lies: its cut-out (alpha is the shape) and the
// board position of the cut-out's top-left corner.
struct RecessShape {
    cairo_surface_t* cut;
    int x, y;
};

// Paints the recess of every piece of a page into picture (the page's backdrop on the
// board, the card's box at cardX, cardY). All the holes of a page are dark or all are
// light, whichever stands out better from the picture round the holes; each hole's
// band is measured on the picture's own pixels only, never the card's frame, the table
// or another piece's shape.
void PaintRecesses(cairo_surface_t* picture, const std::vector<RecessShape>& shapes, int cardX, int cardY);

// The luminance contrast every hole reaches against its band (the tests ask 2.5).
extern const double recessContrast;
