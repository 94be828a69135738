#pragma once
#include <cairo.h>

// The board behind every page: a wooden table with the button bar along the bottom.
// Draws the whole 1024 x 768 screen.
void DrawBoard(cairo_t* cr);

// A page's picture card without its objects: sky, ground, water, table ... in the
// rectangle (x, y, w, h) of the board, its shadow in the box's last 6 pixels right and
// below. The bands of each scene (sky, ground, water, road) are where
// tools/layout/solve_layout.py puts each kind of object.
void DrawBackdrop(cairo_t* cr, const char* backdrop, double x, double y, double w, double h, int page);
