#pragma once
// Shared pieces of the object drawings: every object is drawn in a box of width bw and
// height 100, outlines first and fills second so that touching parts share one outline.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Paint.h"

const double lineWidth = 3.5;

// Fills the current path with ink grown by the line width (the outline pass).
inline void InkPass(cairo_t* cr) {
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 2 * lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

inline void Fill(cairo_t* cr, uint32_t colour) {
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Fills the current path and draws a thin outline round it (inner details).
inline void Detail(cairo_t* cr, uint32_t colour, double width = 2.5) {
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A thick outlined line (strings, stems, legs): ink underneath, colour on top.
inline void Line(cairo_t* cr, uint32_t colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, width + 2 * lineWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A friendly eye: a dark dot with a light glint.
inline void Eye(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r, r * 1.15);
    Fill(cr, 0x1E1410);
    Ellipse(cr, x - r * 0.35, y - r * 0.4, r * 0.38, r * 0.38);
    Fill(cr, 0xFFFFFF);
}

inline void Smile(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - r * 0.3, r, M_PI * 0.2, M_PI * 0.8);
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

inline void Cheek(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r, r * 0.7);
    SetColour(cr, 0xFF7A8A, 0.55);
    cairo_fill(cr);
}

// A soft highlight on the upper left of a round part.
inline void Shine(cairo_t* cr, double x, double y, double rx, double ry) {
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, 0xFFFFFF, 0.45);
    cairo_fill(cr);
}

// A closed polygon through the points, x scaled by sx (the drawing's width scale).
inline void Polygon(cairo_t* cr, double sx, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& p : points) {
        if (first) cairo_move_to(cr, p.first * sx, p.second);
        else cairo_line_to(cr, p.first * sx, p.second);
        first = false;
    }
    cairo_close_path(cr);
}

inline void Circle(cairo_t* cr, double x, double y, double r) { Ellipse(cr, x, y, r, r); }

// A star's outline of `points` points centred on (cx, cy), the first point straight up
// when turn is 0; inner is the notch radius as a fraction of the points' radius.
void StarPath(cairo_t* cr, double cx, double cy, double rx, double ry, double inner, int points = 5,
              double turn = 0);

// A car's wheel: tyre with a light hub.
inline void Wheel(cairo_t* cr, double x, double y, double r) {
    Circle(cr, x, y, r);
    InkPass(cr);
    Circle(cr, x, y, r);
    Fill(cr, 0x3A3A44);
    Circle(cr, x, y, r * 0.45);
    Fill(cr, 0xD8D8E0);
}

// A clock's face of radius r: a light dial, twelve marks and the hands at ten past twelve.
inline void ClockFace(cairo_t* cr, double cx, double cy, double r) {
    const double k = r / 29;
    Circle(cr, cx, cy, r);
    Detail(cr, 0xFFFDF5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        Circle(cr, cx + 23 * k * std::cos(a), cy + 23 * k * std::sin(a), (i % 3 ? 1.5 : 2.6) * k);
        Fill(cr, inkColour);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 18 * k);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 13 * k, cy + 6 * k);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 3.5 * k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A glass pane with a glint.
inline void Window(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x, y, w, h, r);
    Detail(cr, 0xA8DEFF);
    RoundedRect(cr, x + w * 0.15, y + h * 0.15, w * 0.25, h * 0.3, r * 0.4);
    SetColour(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
}

// Builds a path in a box scaled by (sx, 1) about (ox, oy) so that circles come out as
// the drawing's ellipses, then returns to the caller's space with the path kept.
template <typename F>
void ScaledPath(cairo_t* cr, double ox, double oy, double sx, F build) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, sx, 1);
    build();
    cairo_restore(cr);
}

inline uint32_t Pick(const uint32_t* colours, int n, int variant) { return colours[((variant % n) + n) % n]; }
