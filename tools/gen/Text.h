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
