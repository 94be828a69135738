#pragma once
#include <cairo.h>

#include <cstdint>

// Small drawing helpers shared by the artwork.
void SetColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a colour and strokes it with the cartoon outline.
void FillOutlined(cairo_t* cr, uint32_t rgb, double lineWidth = 3.0);
uint32_t Mix(uint32_t a, uint32_t b, double t);  // a + (b - a) t
uint32_t Darker(uint32_t c, double f);           // towards black by f
uint32_t Lighter(uint32_t c, double f);          // towards white by f

const uint32_t inkColour = 0x3A2A22;  // the outline of every drawn object

// A deterministic pseudo-random sequence for texture and scattering.
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
};
