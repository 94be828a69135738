/*
 * Draws text by turning Pango layouts into Cairo paths, so that letters can carry an outline as
 * well as a fill. Every drawing function gets its layout from MakeLayout, measures it, places it
 * and releases it. Centred text is placed by its ink, the pixels really covered, while paragraphs
 * and single letters report their logical size so that a caller can put the next piece after them.
 */
#include "Text.h"

#include <pango/pangocairo.h>

#include <cstdio>
#include <string>

#include "Paint.h"

namespace {

// The caller owns the returned layout and has to unref it, directly or through DrawCentred.
PangoLayout* MakeLayout(cairo_t* cr, const char* text, const char* font) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, shapes and widths are not snapped to the pixel grid, so text scales evenly
    // between sizes.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    // Fixes points to pixels: at 96 dpi a 26 point font is 26 * 96 / 72, about 34.7 pixels.
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
    // Pango has to be told that the context was altered, so that the layout is worked out with the
    // new settings.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text, -1);
    return layout;
}

// Fills the current path, with an outline behind the fill when one is asked for.
void OutlineAndFill(cairo_t* cr, uint32_t colour, double outline, uint32_t outlineColour) {
    // A stroke lies half inside the path and the fill then covers that half, so an outline of 4
    // shows as 2 pixels round the letter. Stroking after the fill would thin the letters.
    if (outline > 0) {
        SetColour(cr, outlineColour);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Draws layout with its ink centred on (cx, cy) and lets it go.
void DrawCentred(cairo_t* cr, PangoLayout* layout, const PangoRectangle& ink, double cx, double cy,
                 uint32_t colour, double outline, uint32_t outlineColour) {
    cairo_save(cr);
    // Ink offsets count from the layout's origin and so are taken off as well: with ink.x 3, width
    // 40 and cx 100 the origin is 77 and the ink runs from 80 to 120.
    cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    OutlineAndFill(cr, colour, outline, outlineColour);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace

void DrawText(cairo_t* cr, const char* text, const char* font, double cx, double cy, uint32_t colour,
              double outline, uint32_t outlineColour) {
    PangoLayout* layout = MakeLayout(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    DrawCentred(cr, layout, ink, cx, cy, colour, outline, outlineColour);
}

double DrawParagraph(cairo_t* cr, const char* text, const char* font, double x, double y, double width,
                     uint32_t colour, bool centred) {
    PangoLayout* layout = MakeLayout(cr, text, font);
    // Pango measures in units of 1 / PANGO_SCALE pixel. The width has to be set before the extents
    // are read, since it decides the line breaks.
    pango_layout_set_width(layout, int(width * PANGO_SCALE));
    // Breaks come only between words, so a single word wider than the box sticks out of it.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    if (centred) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
    // The logical height includes the room above and below the ink, so adding it to y gives the
    // place for a following paragraph.
    return logical.height;
}

double DrawLetter(cairo_t* cr, const char* text, const char* font, double x, double baseline, uint32_t colour,
                  double outline) {
    PangoLayout* layout = MakeLayout(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double ascent = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    cairo_save(cr);
    // Pango places a layout by its top, so the ascent is taken off to set the letter on the
    // baseline: baseline 114 and ascent 48.5 give a top of 65.5.
    cairo_move_to(cr, x, baseline - ascent);
    pango_cairo_layout_path(cr, layout);
    OutlineAndFill(cr, colour, outline, inkColour);
    cairo_restore(cr);
    g_object_unref(layout);
    // This is the pen advance without the outline; RenderTitlePicture adds its own gap.
    return logical.width;
}

TextFit DrawFittedText(cairo_t* cr, const char* text, const char* family, double size, double cx, double cy,
                       double boxWidth, int maxLines, uint32_t colour, double outline, uint32_t outlineColour) {
    TextFit fit = {text, size, size, 0, maxLines, 0, boxWidth, 0, 0, 0, 0};
    PangoLayout* layout = nullptr;
    PangoRectangle ink = {}, logical = {};
    // Half-point steps keep the sizes, and so the pixels, the same on every run.
    for (double tried = size; tried >= size * 0.7 - 1e-9; tried -= 0.5) {
        // Each try builds a new layout, so the previous one goes first; the last stays alive for
        // DrawCentred, which releases it.
        if (layout) g_object_unref(layout);
        char font[96];
        std::snprintf(font, sizeof font, "%s %.1f", family, tried);
        layout = MakeLayout(cr, text, font);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        // One line if it will go; wrapped only when it will not.
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // The outline adds half its width on each side, so in a box of 200 with outline 4 the ink
        // may be 196 wide before it wraps.
        if (ink.width + outline > boxWidth && maxLines > 1) {
            pango_layout_set_width(layout, int((boxWidth - outline) * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
            // Wrapping changes both the offset and size of the ink, and DrawCentred needs the new
            // values.
            pango_layout_get_pixel_extents(layout, &ink, &logical);
        }
        fit.size = tried;
        fit.lines = pango_layout_get_line_count(layout);
        fit.inkWidth = ink.width + outline;
        if (fit.Fits()) break;
    }
    DrawCentred(cr, layout, ink, cx, cy, colour, outline, outlineColour);
    // The reported edges take in the outline: cx 100, ink width 40 and outline 4 give 78 and 122.
    fit.inkLeft = cx - ink.width / 2.0 - outline / 2;
    fit.inkRight = cx + ink.width / 2.0 + outline / 2;
    fit.inkTop = cy - ink.height / 2.0 - outline / 2;
    fit.inkBottom = cy + ink.height / 2.0 + outline / 2;
    return fit;
}
