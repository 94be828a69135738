#pragma once
#include <cairo.h>

// Which drawing of a kind to draw and how: several kinds have more than one drawing (a
// different shape or pose); colours picks among a drawing's colourings; moonlit darkens
// and blues everything that does not give light of its own, for night scenes.
struct ObjectLook {
    int shape = 0;
    int colours = 0;
    bool moonlit = false;
};

// Draws one object of the given kind ("sun", "car", ...) in the box from (0, 0) to
// (boxWidth, 100) of the current user space, cartoon style with a dark outline.
// False for a kind or shape that has no drawing (a mistake in a table, which must stop
// the build rather than show a stand-in).
bool DrawObject(cairo_t* cr, const char* kind, const ObjectLook& look, double boxWidth);

// The first drawing of a kind in the given colouring, never moonlit.
inline bool DrawObject(cairo_t* cr, const char* kind, int colours, double boxWidth) {
    ObjectLook look;
    look.colours = colours;
    return DrawObject(cr, kind, look, boxWidth);
}

// The first drawing of a kind in the given colouring, fitted to the box (x, y, w, h) of
// the current user space.
inline void DrawObjectInBox(cairo_t* cr, const char* kind, int colours, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double boxWidth = 100.0 * w / h;
    cairo_scale(cr, w / boxWidth, h / 100.0);
    DrawObject(cr, kind, colours, boxWidth);
    cairo_restore(cr);
}

// How many drawings a kind has (0 for an unknown kind); the scenes a drawing suits (a
// space-separated list of scene names and backdrop looks, as Casting.h names them, or
// nullptr for any); the kinds it must not share a page with, whose outlines are too like
// its own (a list, or nullptr).
int ShapeCount(const char* kind);
const char* ShapeScenes(const char* kind, int shape);
const char* ShapeNotWith(const char* kind, int shape);
