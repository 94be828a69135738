#pragma once
#include <cairo.h>

#include <cstdint>

// Text through Pango with fixed font options, so the pixels do not depend on the
// machine's font settings. Centred on (cx, cy); outline 0 for none.
void DrawText(cairo_t* cr, const char* text, const char* font, double cx, double cy, uint32_t colour,
              double outline = 0, uint32_t outlineColour = 0x3A2A22);
// Left-aligned, wrapped to width, top at (x, y). Returns the height used.
double DrawParagraph(cairo_t* cr, const char* text, const char* font, double x, double y, double width,
                     uint32_t colour, bool centred);
// One piece of text with its baseline at (x, baseline); returns its advance width.
double DrawLetter(cairo_t* cr, const char* text, const char* font, double x, double baseline, uint32_t colour,
                  double outline);

// How a piece of text was fitted into its box: the size it was drawn at against the size
// asked for, its lines and the width of its widest line's ink against the box's width.
struct TextFit {
    const char* text;
    double size, nominalSize;
    int lines, maxLines;
    double inkWidth, boxWidth;
    // Where the ink went, outline included, in the picture's pixels.
    double inkLeft, inkTop, inkRight, inkBottom;
    bool Fits() const { return inkWidth <= boxWidth && lines <= maxLines; }
};

// Centred on (cx, cy) in a box boxWidth wide: at `size` points of `family` if it fits on
// one line, otherwise wrapped at word breaks into at most maxLines lines, and smaller
// step by step down to seven tenths of `size` while it still does not fit. Returns how it
// was drawn; when even the smallest size does not fit, the text is drawn at that size
// and the result says so.
TextFit DrawFittedText(cairo_t* cr, const char* text, const char* family, double size, double cx, double cy,
                       double boxWidth, int maxLines, uint32_t colour, double outline = 0,
                       uint32_t outlineColour = 0x3A2A22);
