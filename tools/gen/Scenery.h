#pragma once
#include <cairo.h>

// The board behind every page: a wooden table with the button bar along the bottom.
// Draws the whole 1024 x 768 screen.
void DrawBoard(cairo_t* cr);

// A page's picture card without its objects: sky, ground, water, table ... in the
// rectangle (x, y, w, h) of the board, its shadow in the box's last 6 pixels right and
// below. The bands of each scene (sky, ground, water, road) are where
// tools/layout/solve_layout.py puts each kind of object.
// Its plain daytime look, for the screens' pictures.
void DrawBackdrop(cairo_t* cr, const char* backdrop, double x, double y, double w, double h, int page);

// Page p's card (1 to 30) in its own scene and look, with every decoration kept out of
// the page's holes.
void DrawPageBackdrop(cairo_t* cr, int page, double x, double y, double w, double h);
