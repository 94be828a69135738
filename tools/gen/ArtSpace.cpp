// Up high and far away: hot-air balloon, helicopter, rainbow, planet, earth, flying
// saucer, comet.
#include "ArtKinds.h"
#include "ArtKit.h"

// Draws airborne and space pictures on a cairo context, about 100 units high and bw wide. Outlines
// are inked before the colours; overlapping parts are often joined in one path, inked as a single
// shape and then recoloured piece by piece. Inner markings such as stripes and lands are held
// inside their shape by a clip between cairo_save and cairo_restore, since a clip left behind
// would cut later drawing too. Lines that belong behind a body, such as ropes or the far half of a
// ring, are drawn first.
void DrawHotAirBalloon(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0x3BCEAC};
    const uint32_t c = Pick(colours, 3, variant);
    const double s = bw / 80, cx = 40 * s;
    auto envelope = [&] {
        cairo_move_to(cr, cx - 14 * s, 70);
        cairo_curve_to(cr, cx - 50 * s, 44, cx - 44 * s, 2, cx, 2);
        cairo_curve_to(cr, cx + 44 * s, 2, cx + 50 * s, 44, cx + 14 * s, 70);
        cairo_close_path(cr);
    };
    auto basket = [&] { RoundedRect(cr, cx - 12 * s, 82, 24 * s, 16, 3); };
    // The ropes run from 70 to 84, past the basket's top at 82, so the basket painted later covers
    // their lower ends.
    cairo_move_to(cr, cx - 13 * s, 70);
    cairo_line_to(cr, cx - 10 * s, 84);
    cairo_move_to(cr, cx + 13 * s, 70);
    cairo_line_to(cr, cx + 10 * s, 84);
    Line(cr, 0x8A5A30, 1.5);
    basket();
    InkPass(cr);
    envelope();
    InkPass(cr);
    basket();
    Fill(cr, 0xC08A52);
    envelope();
    Fill(cr, c);
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    // The ellipse spans y from -14 to 74, beyond the envelope's 2 to 70, and the clip trims it to
    // a stripe running the full height. The narrower one after it splits the yellow into two
    // bands.
    Ellipse(cr, cx, 30, 14 * s, 44);
    Fill(cr, 0xFFD23F);
    Ellipse(cr, cx, 30, 5 * s, 44);
    Fill(cr, c);
    cairo_restore(cr);
    Shine(cr, cx - 22 * s, 22, 6 * s, 9);
}

void DrawHelicopter(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0xF25C54 : 0xFFC23F;
    const double s = bw / 150;
    auto shape = [&] {
        RoundedRect(cr, 8 * s, 6, 110 * s, 7, 3);
        cairo_rectangle(cr, 58 * s, 10, 10 * s, 20);
        Ellipse(cr, 64 * s, 54, 40 * s, 28);
        Polygon(cr, s, {{96, 46}, {140, 40}, {140, 52}, {96, 64}});
        Circle(cr, 138 * s, 42, 9);
    };
    cairo_move_to(cr, 40 * s, 80);
    cairo_line_to(cr, 36 * s, 94);
    cairo_move_to(cr, 86 * s, 80);
    cairo_line_to(cr, 90 * s, 94);
    cairo_move_to(cr, 24 * s, 94);
    cairo_line_to(cr, 104 * s, 94);
    Line(cr, 0x5A5A64, 3);
    shape();
    InkPass(cr);
    shape();
    Fill(cr, c);
    // The rotor and tail disc were already filled with the body colour and are now painted grey,
    // so their measures must match those in shape.
    RoundedRect(cr, 8 * s, 6, 110 * s, 7, 3);
    Fill(cr, 0x5A5A64);
    Circle(cr, 138 * s, 42, 9);
    Detail(cr, 0x5A5A64, 2);
    Ellipse(cr, 46 * s, 50, 18 * s, 14);
    Detail(cr, 0xA8DEFF);
    Shine(cr, 40 * s, 44, 5 * s, 4);
}

void DrawRainbow(cairo_t* cr, int, double bw) {
    const uint32_t bands[] = {0xF25C54, 0xFFA62B, 0xFFE34A, 0x5CC45A, 0x5E8BF2, 0x9A6AD8};
    const double sx = bw / 180, cy = 86;
    auto arch = [&](double outer, double inner) {
        ScaledPath(cr, bw / 2, cy, sx, [&] {
            // From pi to 2 pi the arc goes over the top. The inner arc comes back the other way,
            // and the line cairo adds between them, with the closing one, forms the two feet.
            cairo_arc(cr, 0, 0, outer, M_PI, 2 * M_PI);
            cairo_arc_negative(cr, 0, 0, inner, 2 * M_PI, M_PI);
            cairo_close_path(cr);
        });
    };
    auto clouds = [&] {
        for (double x : {22.0, 158.0}) {
            Circle(cr, (x - 12) * sx, 88, 10);
            Circle(cr, (x + 4) * sx, 82, 13);
            Circle(cr, (x + 16) * sx, 90, 9);
        }
    };
    arch(80, 36);
    InkPass(cr);
    clouds();
    InkPass(cr);
    for (int i = 0; i < 6; ++i) {
        // Six bands share the 80 - 36 = 44 units of the inked arch, about 7.33 each: the first
        // runs from 80 to 72.67, the last from 43.33 to 36.
        arch(80 - i * 44.0 / 6, 80 - (i + 1) * 44.0 / 6);
        Fill(cr, bands[i]);
    }
    clouds();
    Fill(cr, 0xFFFFFF);
}

void DrawPlanet(cairo_t* cr, int, double bw) {
    const double sx = bw / 150, cx = bw / 2, cy = 52;
    auto ring = [&](double from, double to) {
        ScaledPath(cr, cx, cy, sx, [&] {
            cairo_save(cr);
            // The squash applies only while the path is built, making an ellipse 68 by about 16.3.
            // It is undone before Line, so the stroke itself is not flattened.
            cairo_scale(cr, 1, 0.24);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 68, from, to);
            cairo_restore(cr);
        });
    };
    // The upper half goes behind the planet; the lower half is drawn after it and passes in front.
    ring(M_PI, 2 * M_PI);
    Line(cr, 0xFFD0A0, 7);
    Circle(cr, cx, cy, 38);
    InkPass(cr);
    Circle(cr, cx, cy, 38);
    Fill(cr, 0xE58A5A);
    cairo_save(cr);
    Circle(cr, cx, cy, 38);
    cairo_clip(cr);
    for (double y : {30.0, 62.0}) {
        cairo_rectangle(cr, cx - 40, y, 80, 8);
        Fill(cr, 0xF2A878);
    }
    cairo_restore(cr);
    ring(0, M_PI);
    Line(cr, 0xFFD0A0, 7);
    Eye(cr, cx - 10, 44, 3.5);
    Eye(cr, cx + 10, 44, 3.5);
    Smile(cr, cx, 52, 7);
}

void DrawEarth(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, r = bw * 0.47;
    Circle(cr, cx, 50, r);
    InkPass(cr);
    Circle(cr, cx, 50, r);
    Fill(cr, 0x4A9AE8);
    cairo_save(cr);
    Circle(cr, cx, 50, r);
    cairo_clip(cr);
    // Each row holds x offset and half width in parts of r, but y and half height in fixed units.
    // At bw = 80 the disc ends at 87.6 while the third land reaches 94, so the clip is needed.
    const double lands[][4] = {{-0.5, 30, 0.3, 16}, {0.4, 62, 0.35, 20}, {-0.2, 84, 0.3, 10}, {0.3, 20, 0.15, 8}};
    for (const auto& l : lands) {
        Ellipse(cr, cx + l[0] * r, l[1], l[2] * r, l[3]);
        Fill(cr, 0x5CC45A);
    }
    cairo_restore(cr);
    Shine(cr, cx - r * 0.45, 28, r * 0.18, 8);
    Eye(cr, cx - 11, 46, 3.5);
    Eye(cr, cx + 11, 46, 3.5);
    Smile(cr, cx, 56, 8);
}

void DrawUfo(cairo_t* cr, int, double bw) {
    const double s = bw / 160;
    auto shape = [&] {
        Ellipse(cr, 80 * s, 40, 30 * s, 28);
        Ellipse(cr, 80 * s, 64, 76 * s, 20);
        Ellipse(cr, 80 * s, 84, 20 * s, 10);
    };
    shape();
    InkPass(cr);
    Ellipse(cr, 80 * s, 84, 20 * s, 10);
    Fill(cr, 0xFFE27A);
    Ellipse(cr, 80 * s, 40, 30 * s, 28);
    Fill(cr, 0xBFE8FF);
    // The figure must come before the saucer, whose top edge at 44 then hides its lower half and
    // makes it sit inside the dome.
    Circle(cr, 80 * s, 44, 12);
    Fill(cr, 0x8ED04A);
    Eye(cr, 76 * s, 42, 2.6);
    Eye(cr, 85 * s, 42, 2.6);
    Ellipse(cr, 80 * s, 64, 76 * s, 20);
    Fill(cr, 0x9F8FE8);
    for (int i = 0; i < 5; ++i) {
        Circle(cr, (32 + i * 24) * s, 64, 5);
        Fill(cr, i % 2 ? 0xFFE27A : 0xFF8FB8);
    }
}

void DrawComet(cairo_t* cr, int, double bw) {
    const double s = bw / 160;
    auto tail = [&] {
        cairo_move_to(cr, 118 * s, 22);
        cairo_curve_to(cr, 80 * s, 8, 40 * s, 10, 4 * s, 20);
        cairo_curve_to(cr, 30 * s, 30, 40 * s, 36, 20 * s, 50);
        cairo_curve_to(cr, 50 * s, 50, 70 * s, 56, 40 * s, 80);
        cairo_curve_to(cr, 80 * s, 74, 100 * s, 74, 124 * s, 66);
        cairo_close_path(cr);
    };
    tail();
    InkPass(cr);
    StarPath(cr, 128 * s, 46, 30 * s, 32, 0.5);
    InkPass(cr);
    tail();
    Fill(cr, 0xFFB03B);
    cairo_save(cr);
    tail();
    cairo_clip(cr);
    // The pale streak reaches x = 140, past the tail's right end, and is cut off there by the
    // clip.
    Ellipse(cr, 90 * s, 44, 50 * s, 12);
    Fill(cr, 0xFFE27A);
    cairo_restore(cr);
    StarPath(cr, 128 * s, 46, 30 * s, 32, 0.5);
    Fill(cr, 0xFFD23F);
    Eye(cr, 122 * s, 44, 2.8);
    Eye(cr, 134 * s, 44, 2.8);
    Smile(cr, 128 * s, 52, 4.5);
}
