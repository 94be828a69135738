// Pointer shapes and the program icon, drawn with Cairo into 32-bit icon images.
#include <cairo.h>

#include <cmath>

#include "Art.h"
#include "Cursors.h"
#include "Image.h"
#include "Paint.h"

namespace {

// Renders the pointers and the program icon into IconImage pixels. Each public function passes
// Draw a lambda with its Cairo calls; Draw runs it on a new square surface, copies the result out
// pixel by pixel and releases the surface. The hot spot is only stored with the image and does not
// move the drawing.
template <typename F>
IconImage Draw(int size, int hotX, int hotY, F draw) {
    cairo_surface_t* s = NewSurface(size, size);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    // Drawing must be finished before the pixels are read from the surface.
    cairo_surface_flush(s);
    IconImage img;
    img.size = size;
    img.hotX = hotX;
    img.hotY = hotY;
    img.argb.resize(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t p = SurfacePixel(s, x, y), a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Cairo keeps colours multiplied by alpha, and this divides it out again: red 64 at
            // alpha 128 becomes 127. Alpha 0 is skipped, as it would divide by zero.
            if (a) {
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            img.argb[size_t(y) * size + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_destroy(s);
    return img;
}

// Uses up the current path: the fill preserves it for the stroke, and the stroke clears it for the
// next part.
void Outline(cairo_t* cr, uint32_t fill) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, 0x202020);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A chunky hand seen from the back: palm, four fingers and a thumb. Open fingers point
// up; a grabbing hand curls them over the palm.
void Hand(cairo_t* cr, bool grabbing) {
    const uint32_t skin = 0xFFE0BD;
    if (!grabbing) {
        for (int i = 0; i < 4; ++i) {
            // The two middle fingers start higher, but the height makes all four end at 21, where
            // the palm painted afterwards covers their ends.
            const double fx = 9.5 + i * 4.6, top = (i == 1 || i == 2) ? 3 : 5.5;
            RoundedRect(cr, fx, top, 4.6, 17 - top + 4, 2.3);
            Outline(cr, skin);
        }
        cairo_move_to(cr, 9, 18);
        cairo_line_to(cr, 3.5, 13.5);
        cairo_curve_to(cr, 1.5, 12, 0.5, 15.5, 2.5, 17.5);
        cairo_line_to(cr, 9, 25);
        cairo_close_path(cr);
        Outline(cr, skin);
        RoundedRect(cr, 8.5, 15, 20, 15, 6);
        Outline(cr, skin);
    } else {
        // Here the palm goes first, so that the curled fingers show on top of it.
        RoundedRect(cr, 8.5, 11, 20, 18, 7);
        Outline(cr, skin);
        for (int i = 0; i < 4; ++i) {
            RoundedRect(cr, 9.5 + i * 4.6, 8.5, 4.6, 8, 2.3);
            Outline(cr, skin);
        }
        cairo_move_to(cr, 9, 18);
        cairo_curve_to(cr, 5, 17, 5, 22, 9, 24);
        cairo_close_path(cr);
        Outline(cr, skin);
    }
}

}  // namespace

std::vector<IconImage> ArrowCursor() {
    return {Draw(32, 1, 1, [](cairo_t* cr) {
        cairo_move_to(cr, 1.5, 1.5);
        cairo_line_to(cr, 1.5, 24);
        cairo_line_to(cr, 7, 18.5);
        cairo_line_to(cr, 11, 27);
        cairo_line_to(cr, 15, 25);
        cairo_line_to(cr, 11, 17);
        cairo_line_to(cr, 18.5, 17);
        cairo_close_path(cr);
        SetColour(cr, 0xFFFFFF);
        cairo_fill_preserve(cr);
        SetColour(cr, 0x000000);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    })};
}

std::vector<IconImage> HandCursor(bool grabbing) {
    // Both hands share one hot spot, which lies within either palm, so changing between them does
    // not shift the point.
    return {Draw(32, 18, 18, [grabbing](cairo_t* cr) { Hand(cr, grabbing); })};
}

std::vector<IconImage> ProgramIcon() {
    std::vector<IconImage> images;
    for (int size : {16, 32})
        images.push_back(Draw(size, 0, 0, [size](cairo_t* cr) {
            // Both sizes use one 32-unit design; at 16 pixels s is 0.5 and the border of 2 becomes
            // 1 pixel wide.
            const double s = size / 32.0;
            cairo_scale(cr, s, s);
            RoundedRect(cr, 1, 1, 30, 30, 7);
            SetColour(cr, 0xFFD23F);
            cairo_fill_preserve(cr);
            SetColour(cr, 0x3A2A22);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // A puzzle piece.
            cairo_translate(cr, 4, 4);
            // A 100-unit drawing shrinks to 24 and, after the shift by 4, spans 4 to 28, inside
            // the border.
            cairo_scale(cr, 0.24, 0.24);
            DrawObject(cr, "star", 2, 100);
        }));
    return images;
}
