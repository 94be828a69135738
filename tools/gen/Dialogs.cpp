#include "Dialogs.h"

#include <cairo.h>

#include <cmath>

#include "Art.h"
#include "Image.h"
#include "Paint.h"
#include "Scenery.h"
#include "Screens.h"
#include "Text.h"

namespace {

template <typename F>
Image Picture(int w, int h, F draw) {
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    Image out = FromSurface(s, 0, 0, w, h);
    cairo_surface_destroy(s);
    return out;
}

void Object(cairo_t* cr, const char* kind, int variant, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double bw = 100.0 * w / h;
    cairo_scale(cr, w / bw, h / 100.0);
    DrawObject(cr, kind, variant, bw);
    cairo_restore(cr);
}

// The frame both small dialogs share, with the same plain strip where the OK button sits.
// The dialog window is square, so the picture is too, out to its corners: a rounded card
// inside it would leave corners of something else showing.
void SmallDialogFrame(cairo_t* cr) {
    SetColour(cr, 0xFFF8E8);
    cairo_paint(cr);
    cairo_rectangle(cr, 1.5, 1.5, 357, 357);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, 344, 344);
    SetColour(cr, 0xE8C890);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Image ButtonOver(const Image& under, int x, int y, int w, int h, bool pushed, const char* text, uint32_t colour) {
    cairo_surface_t* s = ToSurface(under);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    DrawButtonFace(cr, x, y, w, h, pushed, text, colour);
    cairo_destroy(cr);
    Image all = FromSurface(s, 0, 0, under.width, under.height);
    cairo_surface_destroy(s);
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, all.At(x + xx, y + yy));
    return out;
}

}  // namespace

bool WriteDialogPictures(const std::string& dir) {
    const Image about = Picture(360, 360, [](cairo_t* cr) {
        SmallDialogFrame(cr);
        DrawBackdrop(cr, "meadow", 20, 20, 320, 150, 3);
        Object(cr, "sun", 0, 34, 30, 50, 50);
        Object(cr, "house", 1, 200, 60, 80, 95);
        Object(cr, "duck", 2, 100, 100, 70, 60);
        DrawText(cr, "Brixola2", "DejaVu Sans Bold 34", 180, 200, 0xF25C54, 5);
        DrawText(cr, "A picture puzzle for little hands", "DejaVu Sans Bold 12", 180, 233, 0x3A2A22);
        DrawText(cr, "30 pictures, drawn and played by code", "DejaVu Sans 10", 180, 253, 0x6E4A28);
        DrawText(cr, "Made by the Brixola2 team", "DejaVu Sans 10", 180, 269, 0x6E4A28);
        // The one key no button shows, for the grown-ups.
        DrawText(cr, "M: music on and off", "DejaVu Sans Bold 10", 180, 287, 0x3A2A22);
    });
    const Image directions = Picture(360, 360, [](cairo_t* cr) {
        SmallDialogFrame(cr);
        DrawText(cr, "Put each piece in its hole!", "DejaVu Sans Bold 15", 180, 36, 0x3A2A22);
        // A piece lying loose and its hole, the same shape, in the picture.
        RoundedRect(cr, 190, 70, 140, 150, 10);
        SetColour(cr, 0x9ED36A);
        cairo_fill(cr);
        cairo_push_group(cr);
        Object(cr, "duck", 0, 230, 112, 70, 62);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        SetColour(cr, 0x8A6440);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
        Object(cr, "duck", 0, 36, 118, 70, 62);
        // The way the piece goes.
        SetColour(cr, 0xF25C54);
        cairo_set_line_width(cr, 5);
        const double dashes[] = {10, 8};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, 110, 130);
        cairo_curve_to(cr, 140, 80, 190, 80, 220, 120);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, 226, 128);
        cairo_line_to(cr, 206, 122);
        cairo_line_to(cr, 220, 106);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Buttons below: next picture, start again.
        DrawButtonFace(cr, 28, 226, 50, 48, false, "next", 0xF7A33C);
        DrawText(cr, "more pictures", "DejaVu Sans Bold 10", 130, 250, 0x3A2A22);
        DrawButtonFace(cr, 192, 226, 50, 48, false, "clear", 0x3BB8A4);
        DrawText(cr, "start again", "DejaVu Sans Bold 10", 290, 250, 0x3A2A22);
    });
    const Image ending = Picture(1024, 768, [](cairo_t* cr) {
        DrawBoard(cr);
        DrawBackdrop(cr, "meadow", 112, 40, 800, 620, 9);
        Object(cr, "sun", 0, 150, 70, 130, 130);
        Object(cr, "cloud", 1, 640, 90, 180, 112);
        Object(cr, "house", 2, 180, 380, 170, 190);
        Object(cr, "tree", 3, 380, 360, 140, 175);
        Object(cr, "duck", 4, 560, 470, 120, 104);
        Object(cr, "car", 5, 700, 470, 170, 106);
        DrawText(cr, "Bye-bye!", "DejaVu Sans Bold 72", 512, 250, 0xFFD23F, 9);
        DrawText(cr, "See you soon", "DejaVu Sans Bold 26", 512, 330, 0xFFFFFF, 5);
    });
    bool ok = WriteBmp(dir + "/AboutDialogBkg.bmp", about);
    ok &= WriteBmp(dir + "/OneTimeDirectionsDialogBkg.bmp", directions);
    ok &= WriteBmp(dir + "/EndingScrnDialogBkg.bmp", ending);
    ok &= WriteBmp(dir + "/OKButtonUp.bmp", ButtonOver(about, 114, 296, 128, 50, false, "OK", 0x4CB944));
    ok &= WriteBmp(dir + "/OKButtonDown.bmp", ButtonOver(about, 114, 296, 128, 50, true, "OK", 0x4CB944));
    ok &= WriteBmp(dir + "/QuitButtonUp.bmp", ButtonOver(ending, 450, 696, 124, 52, false, "quit", 0xE8504A));
    ok &= WriteBmp(dir + "/QuitButtonDown.bmp", ButtonOver(ending, 450, 696, 124, 52, true, "quit", 0xE8504A));
    return ok;
}
