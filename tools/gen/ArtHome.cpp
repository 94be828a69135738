// Indoors: alarm clock, toy blocks, drum, lamp, bed, present.
#include "ArtKinds.h"
#include "ArtKit.h"
#include "Text.h"

// The case, bells and feet form one silhouette that is inked first and coloured second. InkPass
// uses up the path, so shape runs twice: once for the ink, which spreads 3.5 beyond the edge, and
// again for the colour, which leaves that rim showing. Without the second call Fill would have
// nothing to paint.
void DrawClock(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0x5E8BF2 : 0xF25C54;
    // x is laid out for a width of 95 and scaled by s, but y and the radii are not: at bw 190 the
    // bells move apart yet stay round with radius 12.
    const double s = bw / 95, cx = 47.5 * s;
    auto shape = [&] {
        Circle(cr, cx - 28 * s, 16, 12);
        Circle(cr, cx + 28 * s, 16, 12);
        Polygon(cr, s, {{22, 84}, {14, 98}, {30, 90}});
        Polygon(cr, s, {{73, 84}, {81, 98}, {65, 90}});
        Circle(cr, cx, 56, 38);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, c);
    // The dial's radius of 29 inside the case's 38 leaves a coloured ring 9 wide.
    ClockFace(cr, cx, 56, 29);
    Circle(cr, cx, 56, 3);
    Fill(cr, c);
}

// Three wooden letter blocks, two below and one on top.
void DrawBlocks(cairo_t* cr, int, double bw) {
    const double s = bw / 110;
    // Left and top of each block. The lower two leave a gap from x 52 to 58, which is 6 at bw 110,
    // so their ink, 3.5 from each side, closes it.
    const double blocks[][2] = {{4, 52}, {58, 52}, {31, 4}};
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFD23F};
    const char* letters[] = {"A", "B", "C"};
    for (const auto& b : blocks) RoundedRect(cr, b[0] * s, b[1], 48 * s, 46, 5);
    InkPass(cr);
    for (int i = 0; i < 3; ++i) {
        RoundedRect(cr, blocks[i][0] * s, blocks[i][1], 48 * s, 46, 5);
        Detail(cr, colours[i]);
        RoundedRect(cr, (blocks[i][0] + 7) * s, blocks[i][1] + 7, 34 * s, 32, 4);
        Fill(cr, Lighter(colours[i], 0.6));
        DrawText(cr, letters[i], "DejaVu Sans Bold 22", (blocks[i][0] + 24) * s, blocks[i][1] + 23,
                 Darker(colours[i], 0.35));
    }
}

void DrawDrum(cairo_t* cr, int, double bw) {
    const double s = bw / 110;
    auto drum = [&] {
        RoundedRect(cr, 10 * s, 30, 90 * s, 62, 10);
        Ellipse(cr, 55 * s, 30, 45 * s, 12);
    };
    // The sticks come first and end at y 26, inside the drum's top ellipse (y 18 to 42), so the
    // drum painted later hides their tips.
    cairo_move_to(cr, 14 * s, 4);
    cairo_line_to(cr, 46 * s, 26);
    cairo_move_to(cr, 96 * s, 4);
    cairo_line_to(cr, 64 * s, 26);
    Line(cr, 0xE8C898, 3.5);
    Circle(cr, 14 * s, 4, 4);
    Circle(cr, 96 * s, 4, 4);
    InkPass(cr);
    drum();
    InkPass(cr);
    RoundedRect(cr, 10 * s, 30, 90 * s, 62, 10);
    Fill(cr, 0xF25C54);
    for (double y : {36.0, 82.0}) {
        cairo_rectangle(cr, 10 * s, y, 90 * s, 8);
        Fill(cr, 0xFFD23F);
    }
    cairo_move_to(cr, 12 * s, 44);
    // Six teeth, each 14.3 wide, between the two bands: the first goes from x 12 down to 19.15 and
    // up again at 26.3, and the last ends at 97.8, just short of the drum's side at 100.
    for (int i = 0; i < 6; ++i) {
        cairo_line_to(cr, (12 + (i + 0.5) * 14.3) * s, 80);
        cairo_line_to(cr, (12 + (i + 1) * 14.3) * s, 44);
    }
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Ellipse(cr, 55 * s, 30, 45 * s, 12);
    Detail(cr, 0xFFF6E0);
    Circle(cr, 14 * s, 4, 4);
    Fill(cr, 0xF25C54);
    Circle(cr, 96 * s, 4, 4);
    Fill(cr, 0xF25C54);
}

void DrawLamp(cairo_t* cr, int, double bw) {
    const double s = bw / 70;
    auto lamp = [&] {
        Polygon(cr, s, {{16, 4}, {54, 4}, {68, 44}, {2, 44}});
        cairo_rectangle(cr, 31 * s, 44, 8 * s, 44);
        Ellipse(cr, 35 * s, 92, 26 * s, 6);
    };
    lamp();
    InkPass(cr);
    cairo_rectangle(cr, 31 * s, 44, 8 * s, 44);
    Fill(cr, 0x9A6238);
    Ellipse(cr, 35 * s, 92, 26 * s, 6);
    Fill(cr, 0xB0703A);
    // The shade is filled last, so that nothing of the post shows over its lower edge at y 44.
    Polygon(cr, s, {{16, 4}, {54, 4}, {68, 44}, {2, 44}});
    Fill(cr, 0xFFD23F);
    for (int i = 0; i < 3; ++i) {
        Circle(cr, (20 + i * 15) * s, 26, 4);
        Fill(cr, 0xFFF2A8);
    }
}

// A bed seen from the side: a tall headboard with a round top, a lower footboard, a
// pillow at the head and a blanket over the mattress with its top turned down.
void DrawBed(cairo_t* cr, int variant, double bw) {
    const uint32_t covers[] = {0x5E8BF2, 0xEE6FD8, 0x3BCEAC};
    const uint32_t cover = Pick(covers, 3, variant);
    const double s = bw / 150;
    auto headboard = [&] {
        cairo_move_to(cr, 4 * s, 98);
        cairo_line_to(cr, 4 * s, 20);
        // The control points are at y 4, but the curve only gets to (20 + 3 * 4 + 3 * 4 + 20) / 8
        // = 8.
        cairo_curve_to(cr, 4 * s, 4, 34 * s, 4, 34 * s, 20);
        cairo_line_to(cr, 34 * s, 98);
        cairo_close_path(cr);
    };
    auto footboard = [&] { RoundedRect(cr, 126 * s, 44, 20 * s, 54, 6); };
    auto mattress = [&] { cairo_rectangle(cr, 30 * s, 58, 100 * s, 26); };
    auto pillow = [&] { RoundedRect(cr, 34 * s, 36, 40 * s, 24, 11); };
    auto blanket = [&] {
        cairo_move_to(cr, 70 * s, 56);
        cairo_curve_to(cr, 90 * s, 48, 112 * s, 48, 128 * s, 52);
        cairo_line_to(cr, 128 * s, 86);
        cairo_line_to(cr, 64 * s, 86);
        cairo_close_path(cr);
    };
    // The parts are inked before the first fill, so where they overlap the colours cover the ink
    // between them and the outer edge keeps it.
    headboard();
    InkPass(cr);
    footboard();
    InkPass(cr);
    mattress();
    InkPass(cr);
    pillow();
    InkPass(cr);
    blanket();
    InkPass(cr);
    headboard();
    Fill(cr, 0xB0703A);
    RoundedRect(cr, 10 * s, 22, 18 * s, 30, 6);
    Fill(cr, 0xC88A50);
    footboard();
    Fill(cr, 0xB0703A);
    mattress();
    Fill(cr, 0xFFFDF5);
    pillow();
    // Detail draws a new edge, because the fills before it have covered part of the pillow's ink.
    Detail(cr, 0xFFF6D8);
    blanket();
    Fill(cr, cover);
    // The sheet turned down along the blanket's top.
    cairo_move_to(cr, 70 * s, 56);
    // Keep this the same curve as in blanket, or the sheet comes away from the blanket's edge.
    cairo_curve_to(cr, 90 * s, 48, 112 * s, 48, 128 * s, 52);
    cairo_line_to(cr, 128 * s, 60);
    cairo_curve_to(cr, 112 * s, 56, 90 * s, 56, 68 * s, 64);
    cairo_close_path(cr);
    Detail(cr, 0xFFFFFF, 2);
    for (int i = 0; i < 3; ++i) {
        Circle(cr, (86 + i * 14) * s, 72 + (i % 2) * 6, 3.5);
        Fill(cr, Lighter(cover, 0.6));
    }
}

void DrawPresent(cairo_t* cr, int variant, double bw) {
    const uint32_t boxes[] = {0x5E8BF2, 0xEE6FD8, 0x3BCEAC};
    const double s = bw / 100;
    auto shape = [&] {
        Ellipse(cr, 36 * s, 16, 15 * s, 12);
        Ellipse(cr, 64 * s, 16, 15 * s, 12);
        RoundedRect(cr, 8 * s, 38, 84 * s, 60, 4);
        RoundedRect(cr, 3 * s, 26, 94 * s, 16, 4);
    };
    shape();
    InkPass(cr);
    // The bow's loops reach down to y 28 and the lid starts at 26, so they are painted before the
    // lid, which covers their lower edge.
    Ellipse(cr, 36 * s, 16, 15 * s, 12);
    Detail(cr, 0xFFD23F);
    Ellipse(cr, 64 * s, 16, 15 * s, 12);
    Detail(cr, 0xFFD23F);
    const uint32_t box = Pick(boxes, 3, variant);
    RoundedRect(cr, 8 * s, 38, 84 * s, 60, 4);
    Fill(cr, box);
    RoundedRect(cr, 3 * s, 26, 94 * s, 16, 4);
    Detail(cr, Lighter(box, 0.25));
    // One strip over both lid and box, so it has to follow both fills.
    cairo_rectangle(cr, 43 * s, 26, 14 * s, 72);
    Fill(cr, 0xFFD23F);
    Circle(cr, 50 * s, 24, 6);
    Detail(cr, 0xFFB03B);
}
