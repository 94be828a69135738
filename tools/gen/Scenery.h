#pragma once
#include <cairo.h>

// The board behind every page: a wooden table with the picture tray in the middle and
// the button bar along the bottom. Draws the whole 1024 x 768 screen.
void DrawBoard(cairo_t* cr);

// A page's picture card without its objects: sky, ground, water, table ... in the
// rectangle (x, y, w, h) of the board.
void DrawBackdrop(cairo_t* cr, const char* backdrop, double x, double y, double w, double h, int page);
