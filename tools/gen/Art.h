#pragma once
#include <cairo.h>

// Draws one object of the given kind ("sun", "car", ...) in the box from (0, 0) to
// (boxWidth, 100) of the current user space, cartoon style with a dark outline.
// variant picks among colourings. False for a kind that has no drawing (a mistake in a
// table, which must stop the build rather than show a stand-in).
bool DrawObject(cairo_t* cr, const char* kind, int variant, double boxWidth);
