/*
 * Wraps cairo in small helpers for colours and shapes. The shape functions only add to the current
 * path, and painting it is a separate step, so several shapes can be filled and outlined together.
 */
#include "Paint.h"

#include <cmath>

void SetColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

// A radius over half a side is cut to that half, or the corner arcs would overlap. Cairo joins the
// arcs with the straight sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    if (r > w / 2) r = w / 2;
    if (r > h / 2) r = h / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The scale is undone before any stroke, so the outline keeps an even width. Both radii must be
// nonzero, as cairo rejects a scale of 0.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The fill preserves the path for the stroke, which then clears it.
void FillOutlined(cairo_t* cr, uint32_t rgb, double lineWidth) {
    SetColour(cr, rgb);
    cairo_fill_preserve(cr);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Each channel is rounded by itself: black and white at 0.5 give 0x808080. Keep t within 0 to 1,
// or a channel can spill into its neighbours.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

uint32_t Darker(uint32_t c, double f) { return Mix(c, 0x000000, f); }
uint32_t Lighter(uint32_t c, double f) { return Mix(c, 0xFFFFFF, f); }
