// The sea: whale, octopus, starfish, shell, penguin.
#include "ArtKinds.h"
#include "ArtKit.h"

void DrawWhale(cairo_t* cr, int, double bw) {
    const double s = bw / 160;
    auto body = [&] {
        cairo_move_to(cr, 156 * s, 66);
        cairo_curve_to(cr, 158 * s, 30, 120 * s, 26, 92 * s, 32);
        cairo_curve_to(cr, 70 * s, 36, 50 * s, 48, 30 * s, 52);
        cairo_line_to(cr, 10 * s, 34);
        // The tail fin's two lobes meet in a notch at (14, 60), between the tips at y 34 and y 86.
        cairo_curve_to(cr, 4 * s, 40, 6 * s, 52, 14 * s, 60);
        cairo_curve_to(cr, 6 * s, 68, 4 * s, 80, 10 * s, 86);
        cairo_line_to(cr, 34 * s, 68);
        cairo_curve_to(cr, 60 * s, 90, 110 * s, 98, 140 * s, 90);
        cairo_curve_to(cr, 152 * s, 86, 156 * s, 78, 156 * s, 66);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, 116 * s, 26);
    cairo_curve_to(cr, 114 * s, 14, 104 * s, 8, 96 * s, 8);
    // Moving back to (116, 26) gives both jets of the spout the same foot.
    cairo_move_to(cr, 116 * s, 26);
    cairo_curve_to(cr, 118 * s, 14, 128 * s, 8, 136 * s, 8);
    Line(cr, 0xBFE8FF, 4);
    body();
    InkPass(cr);
    body();
    Fill(cr, 0x5E8BF2);
    // The belly ellipse reaches down to y 114, far below the whale, so it is clipped to the body
    // outline. cairo_clip uses up the path, which leaves the ellipse to start a fresh one. The
    // restore lifts the clip again; without it the fin and face, and whatever is drawn next with
    // cr, would be cut to the whale too.
    cairo_save(cr);
    body();
    cairo_clip(cr);
    Ellipse(cr, 112 * s, 96, 50 * s, 18);
    Fill(cr, 0xBFD8FF);
    cairo_restore(cr);
    cairo_move_to(cr, 92 * s, 70);
    cairo_curve_to(cr, 96 * s, 84, 84 * s, 92, 76 * s, 90);
    cairo_curve_to(cr, 80 * s, 82, 84 * s, 74, 92 * s, 70);
    cairo_close_path(cr);
    Detail(cr, 0x4A74D8);
    Eye(cr, 128 * s, 54, 4);
    Smile(cr, 142 * s, 70, 7);
    Cheek(cr, 124 * s, 66, 4.5);
}

void DrawOctopus(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xEE6FD8, 0xF7934C, 0x9F7FE8};
    const uint32_t c = Pick(colours, 3, variant);
    const double s = bw / 110, cx = 55 * s;
    auto arms = [&] {
        for (int i = 0; i < 5; ++i) {
            // k runs from -2 to 2 and spreads the arms about the middle. At bw 110 the arm with k
            // = 1 starts at x 69 and ends at 87. The extra -10 * s does not depend on k, so even
            // the middle arm bends.
            const double k = i - 2, x0 = cx + k * 14 * s;
            cairo_move_to(cr, x0, 52);
            cairo_curve_to(cr, x0 + k * 8 * s, 72, x0 + k * 16 * s - 10 * s, 80, x0 + k * 18 * s, 92);
        }
    };
    arms();
    Line(cr, c, 10);
    arms();
    SetColour(cr, c);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The head comes after the arms to cover their roots at y 52. The outermost roots are 28 units
    // from cx, where the head still reaches to about y 54.
    Ellipse(cr, cx, 34, 36 * s, 32);
    InkPass(cr);
    Ellipse(cr, cx, 34, 36 * s, 32);
    Fill(cr, c);
    Circle(cr, cx - 18 * s, 20, 4);
    Fill(cr, Lighter(c, 0.4));
    Circle(cr, cx + 14 * s, 14, 3);
    Fill(cr, Lighter(c, 0.4));
    Shine(cr, cx - 14 * s, 14, 8 * s, 5);
    Eye(cr, cx - 11 * s, 36, 5);
    Eye(cr, cx + 11 * s, 36, 5);
    Smile(cr, cx, 48, 7);
    Cheek(cr, cx - 22 * s, 46, 4.5);
    Cheek(cr, cx + 22 * s, 46, 4.5);
}

// Fat round arms (a thick round-joined stroke round a star) tell it from a sky star.
void DrawStarfish(cairo_t* cr, int, double bw) {
    // A stroke adds half its width outside the path, here 7 + lineWidth, so the star is held 10 in
    // from the sides.
    const double cx = bw / 2, cy = 54, rx = bw / 2 - 10, ry = 44;
    StarPath(cr, cx, cy, rx, ry, 0.42);
    SetColour(cr, inkColour);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 14 + 2 * lineWidth);
    // The stroke rounds the arms and the fill closes the middle, so the path has to be kept
    // between them. The second pass is narrower by lineWidth on each side and leaves that much ink
    // as the outline.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    StarPath(cr, cx, cy, rx, ry, 0.42);
    SetColour(cr, 0xFF8A5B);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Starting at -M_PI / 2 puts the first pair of dots straight above the centre, and each
        // step turns 72 degrees. For i = 0 and k = 0.5 the dot is at (cx, 32).
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        for (double k : {0.5, 0.78}) {
            Circle(cr, cx + rx * k * std::cos(a), cy + ry * k * std::sin(a), 2.6);
            Fill(cr, 0xFFD0B0);
        }
    }
    Eye(cr, cx - 7, cy - 2, 3.2);
    Eye(cr, cx + 7, cy - 2, 3.2);
    Smile(cr, cx, cy + 8, 6);
}

// A scallop: a fan with ribs and two small wings at its hinge.
void DrawShell(cairo_t* cr, int, double bw) {
    const double s = bw / 115;
    auto shell = [&] {
        cairo_move_to(cr, 57 * s, 90);
        cairo_line_to(cr, 6 * s, 48);
        cairo_curve_to(cr, 8 * s, 2, 106 * s, 2, 108 * s, 48);
        cairo_close_path(cr);
        Polygon(cr, s, {{40, 80}, {74, 80}, {80, 98}, {34, 98}});
    };
    shell();
    InkPass(cr);
    shell();
    Fill(cr, 0xFFB8A0);
    SetColour(cr, 0xE07860);
    cairo_set_line_width(cr, 2.5);
    for (int i = 1; i < 6; ++i) {
        // t skips 0 and 1, so no rib falls on the straight sides of the fan. The ribs share the
        // foot at (57, 88), and their ends follow a sine arch: t = 0.5 ends at (57, 14), just
        // below the rim.
        const double t = i / 6.0;
        cairo_move_to(cr, 57 * s, 88);
        cairo_line_to(cr, (6 + 102 * t) * s, 40 - 26 * std::sin(M_PI * t));
    }
    cairo_stroke(cr);
    // The hinge is painted again with the same points as in shell, to cover the place where the
    // ribs run together.
    Polygon(cr, s, {{40, 80}, {74, 80}, {80, 98}, {34, 98}});
    Detail(cr, 0xFF9A80);
}

void DrawPenguin(cairo_t* cr, int, double bw) {
    const double s = bw / 80;
    auto shape = [&] {
        Ellipse(cr, 40 * s, 52, 30 * s, 44);
        Ellipse(cr, 10 * s, 60, 8 * s, 20);
        Ellipse(cr, 70 * s, 60, 8 * s, 20);
        Ellipse(cr, 28 * s, 95, 11 * s, 4.5);
        Ellipse(cr, 52 * s, 95, 11 * s, 4.5);
    };
    shape();
    InkPass(cr);
    // The whole silhouette is filled dark first, then the feet are painted over in orange. The
    // white belly follows and reaches y 94, so it overlaps the inner tops of the feet.
    shape();
    Fill(cr, 0x2E3448);
    Ellipse(cr, 28 * s, 95, 11 * s, 4.5);
    Fill(cr, 0xFF9A2B);
    Ellipse(cr, 52 * s, 95, 11 * s, 4.5);
    Fill(cr, 0xFF9A2B);
    Ellipse(cr, 40 * s, 62, 21 * s, 32);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 32 * s, 28, 7);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 48 * s, 28, 7);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 32 * s, 29, 3);
    Eye(cr, 48 * s, 29, 3);
    Polygon(cr, s, {{34, 36}, {46, 36}, {40, 44}});
    Fill(cr, 0xFF9A2B);
    Cheek(cr, 27 * s, 40, 4);
    Cheek(cr, 53 * s, 40, 4);
}
