// Second drawings of kinds met on a few pages: a tulip, a brown mushroom, a steamboat,
// a little propeller plane and a delta kite.
#include "ArtKinds.h"
#include "ArtKit.h"

// A tulip: a cup of three pointed petals on a tall stem with two long leaves.
void DrawTulip(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0xFFD23F, 0xEE6FD8, 0xF7934C};
    const uint32_t c = Pick(colours, 4, variant);
    // There is no scale factor here: x is given as a share of bw to either side of cx, while y is
    // fixed. At bw 50 the left leaf's tip is 22 from the stem.
    const double cx = bw / 2;
    // The stem goes first. Its top at y 40 lies inside the cup, which reaches down to y 46 and
    // hides it.
    cairo_move_to(cr, cx, 40);
    cairo_line_to(cr, cx, 98);
    Line(cr, 0x4FB848, 4);
    auto leaves = [&] {
        // Each leaf runs from the stem out to its tip and back to the same root. The roots are at
        // y 96 and 92, so the leaves do not sprout from one point.
        cairo_move_to(cr, cx, 96);
        cairo_curve_to(cr, cx - bw * 0.1, 70, cx - bw * 0.3, 56, cx - bw * 0.44, 50);
        cairo_curve_to(cr, cx - bw * 0.3, 72, cx - bw * 0.16, 86, cx, 96);
        cairo_close_path(cr);
        cairo_move_to(cr, cx, 92);
        cairo_curve_to(cr, cx + bw * 0.12, 72, cx + bw * 0.3, 64, cx + bw * 0.42, 60);
        cairo_curve_to(cr, cx + bw * 0.3, 80, cx + bw * 0.16, 88, cx, 92);
        cairo_close_path(cr);
    };
    auto cup = [&] {
        // The rim zigzags between three tips, at y 6, 2 and 6, and two notches at y 20. The last
        // curve returns to the first tip.
        cairo_move_to(cr, cx - bw * 0.34, 6);
        cairo_line_to(cr, cx - bw * 0.14, 20);
        cairo_line_to(cr, cx, 2);
        cairo_line_to(cr, cx + bw * 0.14, 20);
        cairo_line_to(cr, cx + bw * 0.34, 6);
        cairo_curve_to(cr, cx + bw * 0.38, 30, cx + bw * 0.3, 46, cx, 46);
        cairo_curve_to(cr, cx - bw * 0.3, 46, cx - bw * 0.38, 30, cx - bw * 0.34, 6);
        cairo_close_path(cr);
    };
    leaves();
    InkPass(cr);
    cup();
    InkPass(cr);
    leaves();
    Fill(cr, 0x5CC45A);
    cup();
    Fill(cr, c);
    // The shading shares the middle tip, the right notch and the bottom point with cup, so its
    // straight edge lies exactly on the rim. Move these points together.
    cairo_move_to(cr, cx, 2);
    cairo_line_to(cr, cx + bw * 0.14, 20);
    cairo_curve_to(cr, cx + bw * 0.14, 34, cx + bw * 0.08, 44, cx, 46);
    cairo_curve_to(cr, cx - bw * 0.06, 34, cx - bw * 0.06, 18, cx, 2);
    cairo_close_path(cr);
    Fill(cr, Darker(c, 0.12));
    Eye(cr, cx - bw * 0.12, 30, 2.4);
    Eye(cr, cx + bw * 0.12, 30, 2.4);
    Smile(cr, cx, 37, 4);
}

// A brown mushroom with a flat wide cap and a fat stem, a small one beside it.
void DrawMushroomBrown(cairo_t* cr, int, double bw) {
    const double s = bw / 100;
    // Both mushrooms go into one path, so one ink pass outlines them and the later fills cover the
    // lines where stems and caps meet.
    auto shape = [&] {
        RoundedRect(cr, 30 * s, 40, 34 * s, 58, 12);
        cairo_move_to(cr, 4 * s, 48);
        cairo_curve_to(cr, 6 * s, 10, 88 * s, 10, 92 * s, 48);
        cairo_close_path(cr);
        RoundedRect(cr, 74 * s, 76, 12 * s, 22, 5);
        cairo_move_to(cr, 66 * s, 80);
        cairo_curve_to(cr, 68 * s, 62, 94 * s, 62, 96 * s, 80);
        cairo_close_path(cr);
    };
    shape();
    InkPass(cr);
    // The parts have different colours, so each is traced again by itself with the numbers used in
    // shape. Stems come before caps: the big stem starts at y 40 under a cap that ends at y 48,
    // and the small one at 76 under a cap that ends at 80.
    RoundedRect(cr, 30 * s, 40, 34 * s, 58, 12);
    Fill(cr, 0xFFF1DC);
    RoundedRect(cr, 74 * s, 76, 12 * s, 22, 5);
    Fill(cr, 0xFFF1DC);
    cairo_move_to(cr, 4 * s, 48);
    // The control points at y 10 are not on the curve; the cap rises only to about y 19.5 in the
    // middle.
    cairo_curve_to(cr, 6 * s, 10, 88 * s, 10, 92 * s, 48);
    cairo_close_path(cr);
    Fill(cr, 0xB0703A);
    cairo_move_to(cr, 66 * s, 80);
    cairo_curve_to(cr, 68 * s, 62, 94 * s, 62, 96 * s, 80);
    cairo_close_path(cr);
    Fill(cr, 0xC88A50);
    Shine(cr, 30 * s, 26, 10 * s, 5);
    Eye(cr, 40 * s, 62, 3);
    Eye(cr, 54 * s, 62, 3);
    Smile(cr, 47 * s, 72, 5);
    Cheek(cr, 36 * s, 72, 3.5);
    Cheek(cr, 58 * s, 72, 3.5);
}

// A little steamboat: a round-ended hull, a cabin with round windows and a funnel.
void DrawSteamboat(cairo_t* cr, int variant, double bw) {
    const uint32_t hulls[] = {0x5E8BF2, 0xE8503A, 0x3BB8A4};
    const double s = bw / 130;
    auto hull = [&] {
        cairo_move_to(cr, 2 * s, 58);
        cairo_line_to(cr, 128 * s, 58);
        cairo_curve_to(cr, 124 * s, 84, 110 * s, 96, 92 * s, 96);
        cairo_line_to(cr, 30 * s, 96);
        cairo_curve_to(cr, 14 * s, 96, 4 * s, 80, 2 * s, 58);
        cairo_close_path(cr);
    };
    auto cabin = [&] {
        // The cabin ends at y 60, 2 below the deck line of the hull. The hull is therefore inked
        // and filled after it, which hides the cabin's lower edge.
        RoundedRect(cr, 28 * s, 30, 62 * s, 30, 5);
        cairo_rectangle(cr, 74 * s, 4, 16 * s, 30);
    };
    cabin();
    InkPass(cr);
    hull();
    InkPass(cr);
    RoundedRect(cr, 28 * s, 30, 62 * s, 30, 5);
    Fill(cr, 0xFFFDF5);
    // The funnel reaches 4 down into the cabin and is filled after it, so it stands in front of
    // the wall. Its right side, 74 + 16, lines up with the cabin's at 90.
    cairo_rectangle(cr, 74 * s, 4, 16 * s, 30);
    Fill(cr, 0xF25C54);
    cairo_rectangle(cr, 74 * s, 4, 16 * s, 7);
    Fill(cr, 0x3A3A44);
    for (int i = 0; i < 3; ++i) {
        // The windows sit at x 40, 56 and 72.
        Circle(cr, (40 + i * 16) * s, 44, 5);
        Detail(cr, 0xA8DEFF, 2);
    }
    hull();
    Fill(cr, Pick(hulls, 3, variant));
    // The stripe needs no clip: at this height the hull is slightly wider than the span from 6 to
    // 124.
    cairo_rectangle(cr, 6 * s, 66, 118 * s, 5);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 104 * s, 80, 6);
    Detail(cr, 0xFFFFFF, 2);
}

// A small propeller plane, high wings and a round nose, seen from the side.
void DrawPropPlane(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x3BCEAC, 0xF7934C, 0xEE6FD8};
    const uint32_t c = Pick(colours, 3, variant);
    const double s = bw / 170;
    auto body = [&] {
        cairo_move_to(cr, 6 * s, 40);
        cairo_curve_to(cr, 40 * s, 44, 90 * s, 40, 130 * s, 42);
        cairo_curve_to(cr, 156 * s, 44, 160 * s, 70, 136 * s, 74);
        cairo_curve_to(cr, 90 * s, 78, 40 * s, 66, 10 * s, 52);
        cairo_close_path(cr);
        // The tail fin and the wing belong to the same path as the fuselage, so one ink pass and
        // one fill join all three.
        Polygon(cr, s, {{4, 48}, {10, 10}, {30, 14}, {34, 48}});
        Polygon(cr, s, {{70, 36}, {112, 34}, {108, 44}, {70, 46}});
    };
    auto prop = [&] { RoundedRect(cr, 160 * s, 26, 8 * s, 62, 4); };
    auto wheels = [&] {
        cairo_move_to(cr, 104 * s, 74);
        cairo_line_to(cr, 100 * s, 88);
    };
    wheels();
    Line(cr, 0x5A5A64, 3);
    prop();
    InkPass(cr);
    body();
    InkPass(cr);
    // The wheel is drawn after the strut to cover its lower end at y 88.
    Wheel(cr, 100 * s, 90, 8);
    prop();
    Fill(cr, 0xB8B8C0);
    body();
    Fill(cr, c);
    // The body fill has just covered the wing's edges, since both have the same colour. The wing
    // is traced again with the same points in a darker shade to make it visible.
    Polygon(cr, s, {{70, 36}, {112, 34}, {108, 44}, {70, 46}});
    Detail(cr, Darker(c, 0.2), 2);
    Circle(cr, 154 * s, 58, 5);
    Fill(cr, 0xF25C54);
    cairo_move_to(cr, 112 * s, 46);
    cairo_curve_to(cr, 126 * s, 46, 136 * s, 50, 138 * s, 58);
    cairo_line_to(cr, 112 * s, 58);
    cairo_close_path(cr);
    Detail(cr, 0xA8DEFF);
}

// A delta kite: a wide triangle with a keel, its tail of bows trailing down.
void DrawDeltaKite(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x5E8BF2, 0xFFC23F, 0x3BB84A, 0xEE6FD8};
    const uint32_t c = Pick(colours, 4, variant);
    const double cx = bw / 2;
    auto kite = [&] {
        cairo_move_to(cr, cx, 2);
        // The wing tips keep a fixed margin of 3 from both sides, whatever bw is.
        cairo_line_to(cr, bw - 3, 50);
        cairo_curve_to(cr, cx + bw * 0.2, 46, cx + bw * 0.1, 48, cx, 54);
        cairo_curve_to(cr, cx - bw * 0.1, 48, cx - bw * 0.2, 46, 3, 50);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, cx, 54);
    cairo_curve_to(cr, cx - 10, 70, cx + 10, 80, cx - 4, 98);
    Line(cr, 0xFFFFFF, 1.6);
    for (int i = 0; i < 3; ++i) {
        // The bows hang at y 66, 77 and 88 and shift by -3, 4 and -3 from cx. They are 8 tall and
        // 11 apart, so their shapes do not overlap.
        const double by = 66 + i * 11, bx = cx + (i % 2 ? 4 : -3);
        // Listing the corners crosswise makes the two long edges cross at (bx, by), which gives
        // two triangles joined at the knot.
        Polygon(cr, 1, {{bx - 7, by - 4}, {bx + 7, by + 4}, {bx + 7, by - 4}, {bx - 7, by + 4}});
        InkPass(cr);
        Polygon(cr, 1, {{bx - 7, by - 4}, {bx + 7, by + 4}, {bx + 7, by - 4}, {bx - 7, by + 4}});
        Fill(cr, i % 2 ? 0xF25C54 : 0xFFD23F);
    }
    kite();
    InkPass(cr);
    kite();
    Fill(cr, c);
    // The two panels share the line at cx, and their different shades make it look like a fold.
    // Their outer corners, at 0.22 of bw and y 34, stay inside the kite, so the plain colour shows
    // around them.
    Polygon(cr, 1, {{cx, 2}, {cx + bw * 0.22, 34}, {cx, 54}});
    Fill(cr, Lighter(c, 0.35));
    Polygon(cr, 1, {{cx, 2}, {cx - bw * 0.22, 34}, {cx, 54}});
    Fill(cr, Darker(c, 0.12));
}
