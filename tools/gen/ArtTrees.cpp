// The other drawings of trees, firs and houses: round, palm and autumn trees, firs of
// other forms, a tall town house and a thatched cottage.
#include "ArtKinds.h"
#include "ArtKit.h"

namespace {

// Builds the path of a trunk that widens towards its foot, and leaves the drawing to the caller,
// who needs the same path for ink and for fill. half is half the width at the top, and the foot is
// 1.5 times as wide: half 5 gives 10 above and 15 below. Positions are used as given, so cx must
// already fit the box.
void Trunk(cairo_t* cr, double cx, double top, double bottom, double half) {
    cairo_move_to(cr, cx - half * 1.5, bottom);
    cairo_line_to(cr, cx - half, top);
    cairo_line_to(cr, cx + half, top);
    cairo_line_to(cr, cx + half * 1.5, bottom);
    cairo_close_path(cr);
}

}  // namespace

// A lollipop tree: one round crown on a slim trunk.
void DrawTreeRound(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    auto crown = [&] { Ellipse(cr, cx, 40, bw * 0.46, 38); };
    // The trunk starts at 60, well inside the crown, which reaches down to 78. The crown is
    // painted after it and hides the join.
    Trunk(cr, cx, 60, 98, 5);
    InkPass(cr);
    crown();
    InkPass(cr);
    Trunk(cr, cx, 60, 98, 5);
    Fill(cr, 0x8A5430);
    crown();
    Fill(cr, variant % 2 ? 0x48B060 : 0x3FA84E);
    Ellipse(cr, cx + bw * 0.06, 46, bw * 0.34, 26);
    // This tests the variant the same way as the crown's fill above, so the lighter patch stays
    // with its matching green.
    Fill(cr, variant % 2 ? 0x5CC470 : 0x52BC5E);
    Ellipse(cr, cx - bw * 0.18, 22, bw * 0.12, 9);
    Fill(cr, 0x86DC86);
}

// A palm: a curved trunk with rings, fronds hanging all round and two coconuts.
void DrawPalm(cairo_t* cr, int, double bw) {
    // tx and ty mark the point where the trunk ends and every frond begins, so moving them carries
    // the whole head along.
    const double s = bw / 80, tx = 40 * s, ty = 26;
    auto trunk = [&] {
        cairo_move_to(cr, 30 * s, 98);
        cairo_curve_to(cr, 38 * s, 70, 36 * s, 44, tx - 4 * s, ty);
        cairo_line_to(cr, tx + 5 * s, ty);
        cairo_curve_to(cr, 46 * s, 44, 50 * s, 70, 46 * s, 98);
        cairo_close_path(cr);
    };
    // Builds one leaf from the head to the tip at ex, ey. The midpoint is raised by bend, and the
    // upper and lower edges curve through control points 8 above and 8 below it. For the first
    // frond with s = 1 the midpoint 21, 36 rises to 22, which puts the control points at 14 and
    // 30. ex must come in scaled.
    auto frond = [&](double ex, double ey, double bend) {
        const double mx = (tx + ex) / 2, my = (ty + ey) / 2 - bend;
        cairo_move_to(cr, tx, ty - 2);
        cairo_curve_to(cr, mx, my - 8, mx, my - 8, ex, ey);
        cairo_curve_to(cr, mx, my + 8, mx, my + 8, tx, ty + 4);
        cairo_close_path(cr);
    };
    auto fronds = [&] {
        frond(2 * s, 46, 14);
        frond(78 * s, 46, 14);
        frond(8 * s, 12, 6);
        frond(72 * s, 12, 6);
        frond(30 * s, 2, 2);
        frond(54 * s, 3, 2);
    };
    trunk();
    InkPass(cr);
    fronds();
    InkPass(cr);
    trunk();
    Fill(cr, 0xC08A52);
    SetColour(cr, 0x8A5A30);
    cairo_set_line_width(cr, 2);
    // Six rings, at 40 to 90 in steps of 10, are gathered in one path and stroked together after
    // the loop.
    for (double y = 40; y < 96; y += 10) {
        cairo_move_to(cr, 36 * s, y);
        cairo_line_to(cr, 46 * s, y + 2);
    }
    cairo_stroke(cr);
    fronds();
    Fill(cr, 0x3FB05A);
    // The step of 2 gives side the values -1 and 1 only, one coconut on each side of the trunk.
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, tx + side * 5 * s, ty + 8, 5);
        Detail(cr, 0x7A4A28);
    }
}

// An autumn tree: a wide crown of five leafy lumps in orange and red, branches showing.
void DrawTreeAutumn(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    const uint32_t leaves = variant % 2 ? 0xF08A2E : 0xE8702A;
    auto crown = [&] {
        Circle(cr, cx, 22, bw * 0.22);
        Circle(cr, cx - bw * 0.3, 34, bw * 0.2);
        Circle(cr, cx + bw * 0.3, 34, bw * 0.2);
        Circle(cr, cx - bw * 0.2, 54, bw * 0.18);
        Circle(cr, cx + bw * 0.2, 54, bw * 0.18);
    };
    auto trunk = [&] {
        Trunk(cr, cx, 50, 98, 7);
        // The points are already worked out from cx and bw, so the scale given here is 1; passing
        // another would stretch them twice.
        Polygon(cr, 1, {{cx - 4, 66}, {cx - bw * 0.24, 50}, {cx - bw * 0.2, 46}, {cx, 60}});
        Polygon(cr, 1, {{cx + 4, 62}, {cx + bw * 0.24, 48}, {cx + bw * 0.2, 44}, {cx, 56}});
    };
    trunk();
    InkPass(cr);
    crown();
    InkPass(cr);
    crown();
    Fill(cr, leaves);
    Circle(cr, cx - bw * 0.06, 18, bw * 0.1);
    Fill(cr, 0xFFB84A);
    Circle(cr, cx + bw * 0.3, 30, bw * 0.08);
    Fill(cr, 0xD8502A);
    Circle(cr, cx - bw * 0.3, 36, bw * 0.08);
    Fill(cr, 0xFFC23F);
    // The trunk is filled after the leaves here, unlike in DrawTreeRound, so that the branches
    // stay in view across the crown.
    trunk();
    Fill(cr, 0x8A5430);
}

// A fir of four round-edged tiers, like a cone of leaves.
void DrawFirTiers(cairo_t* cr, int, double bw) {
    const double s = bw / 70;
    // Goes from the tip down the right side, along three bumps to the left, and back up. half is
    // in grid units and scaled inside: with half 18 the bumps run from 53 to 41, 29 and 17. They
    // start and end at bottom - 4 and dip to bottom + 2.
    auto tier = [&](double top, double bottom, double half) {
        cairo_move_to(cr, 35 * s, top);
        cairo_curve_to(cr, (35 + half * 0.5) * s, top + (bottom - top) * 0.5, (35 + half) * s, bottom - 6,
                       (35 + half) * s, bottom - 4);
        const int bumps = 3;
        for (int i = 0; i < bumps; ++i) {
            const double x0 = 35 + half - 2 * half * i / bumps, x1 = 35 + half - 2 * half * (i + 1) / bumps;
            cairo_curve_to(cr, x0 * s, bottom + 4, x1 * s, bottom + 4, x1 * s, bottom - 4);
        }
        cairo_curve_to(cr, (35 - half) * s, bottom - 6, (35 - half * 0.5) * s, top + (bottom - top) * 0.5, 35 * s, top);
        cairo_close_path(cr);
    };
    const double tiers[4][3] = {{2, 30, 18}, {14, 50, 25}, {30, 70, 31}, {48, 88, 35}};
    cairo_rectangle(cr, 30 * s, 84, 10 * s, 14);
    InkPass(cr);
    for (const auto& t : tiers) tier(t[0], t[1], t[2]);
    InkPass(cr);
    cairo_rectangle(cr, 30 * s, 84, 10 * s, 14);
    Fill(cr, 0x8A5430);
    const uint32_t greens[] = {0x4CC46A, 0x3EB45E, 0x34A454, 0x2A944A};
    // Painted from the lowest tier to the highest, so each one hangs over the tier below it.
    // greens and tiers share the index, which makes the tree lighter towards the top.
    for (int i = 3; i >= 0; --i) {
        tier(tiers[i][0], tiers[i][1], tiers[i][2]);
        Detail(cr, greens[i], 2);
    }
    Circle(cr, 35 * s, 3, 5);
    Detail(cr, 0xFFD23F);
}

// A spruce: one tall cone with a zigzag edge and snow on its branches.
void DrawSpruce(cairo_t* cr, int, double bw) {
    const double s = bw / 70;
    auto cone = [&] {
        cairo_move_to(cr, 35 * s, 2);
        const int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            // The 35.0 keeps the fraction; whole numbers would cut the first half width from 5.83
            // to 5. At step 3 the tip is at 52.5, 44 and the notch after it at 47.25, 42.
            const double y = 2 + 84.0 * i / steps, half = 35.0 * i / steps;
            cairo_line_to(cr, (35 + half) * s, y);
            // The last step has no notch, so the bottom edge runs straight across to the left
            // side.
            if (i < steps) cairo_line_to(cr, (35 + half * 0.7) * s, y - 2);
        }
        for (int i = steps; i >= 1; --i) {
            const double y = 2 + 84.0 * i / steps, half = 35.0 * i / steps;
            // The left side is walked upwards, so each notch comes before its tip, the reverse of
            // the right side.
            if (i < steps) cairo_line_to(cr, (35 - half * 0.7) * s, y - 2);
            cairo_line_to(cr, (35 - half) * s, y);
        }
        cairo_close_path(cr);
    };
    cairo_rectangle(cr, 30 * s, 84, 10 * s, 14);
    InkPass(cr);
    cone();
    InkPass(cr);
    cairo_rectangle(cr, 30 * s, 84, 10 * s, 14);
    Fill(cr, 0x8A5430);
    cone();
    Fill(cr, 0x2A8E5A);
    // The 6 below stands for steps in cone and must change with it. Snow spans 0.8 of each half
    // width, so the green tips show, and the lowest edge gets none. The curve out rises to control
    // points at y - 8 and the one back at y - 4, which leaves a thin crescent.
    for (int i = 1; i <= 5; ++i) {
        const double y = 2 + 84.0 * i / 6, half = 35.0 * i / 6;
        cairo_move_to(cr, (35 - half * 0.8) * s, y - 1);
        cairo_curve_to(cr, (35 - half * 0.3) * s, y - 8, (35 + half * 0.3) * s, y - 8, (35 + half * 0.8) * s, y - 1);
        cairo_curve_to(cr, (35 + half * 0.3) * s, y - 4, (35 - half * 0.3) * s, y - 4, (35 - half * 0.8) * s, y - 1);
        cairo_close_path(cr);
        Fill(cr, 0xF4FAFF);
    }
}

// A tall town house: two floors of windows under a steep roof, a round window above.
void DrawHouseTall(cairo_t* cr, int variant, double bw) {
    const uint32_t walls[] = {0xC8E6C0, 0xFFE0A8, 0xF8C8D8};
    const uint32_t roofs[] = {0x5E6AB8, 0xD84A3A, 0x3B9A8A};
    const double cx = bw / 2;
    auto roof = [&] {
        cairo_move_to(cr, cx, 2);
        cairo_line_to(cr, bw * 0.86, 34);
        cairo_line_to(cr, bw * 0.14, 34);
        cairo_close_path(cr);
    };
    auto wall = [&] { cairo_rectangle(cr, bw * 0.2, 30, bw * 0.6, 68); };
    wall();
    InkPass(cr);
    roof();
    InkPass(cr);
    wall();
    Fill(cr, Pick(walls, 3, variant));
    // The roof comes after the wall, whose top at 30 lies behind the eaves at 34. It is also wider
    // by 0.06 of bw on each side.
    roof();
    Fill(cr, Pick(roofs, 3, variant));
    Circle(cr, cx, 22, 6);
    Detail(cr, 0xA8DEFF);
    Window(cr, bw * 0.27, 40, bw * 0.16, 16, 3);
    Window(cr, bw * 0.57, 40, bw * 0.16, 16, 3);
    Window(cr, bw * 0.27, 64, bw * 0.16, 16, 3);
    RoundedRect(cr, bw * 0.56, 66, bw * 0.18, 32, 5);
    Detail(cr, 0x3B6FD8);
    Circle(cr, bw * 0.6, 84, 2);
    Fill(cr, 0xFFD23F);
    // Three small blocks with gaps of 0.015 of bw. The last ends at 0.415, short of the door at
    // 0.56.
    for (int i = 0; i < 3; ++i) {
        RoundedRect(cr, bw * (0.25 + i * 0.06), 84, bw * 0.045, 10, 2);
        Fill(cr, 0xF25C54);
    }
}

// A low cottage with a round thatched roof, a round door and a chimney.
void DrawCottage(cairo_t* cr, int variant, double bw) {
    const uint32_t walls[] = {0xFFF1D8, 0xE8F0FF, 0xFFE4E0};
    const double cx = bw / 2;
    auto chimney = [&] { cairo_rectangle(cr, bw * 0.68, 8, bw * 0.12, 30); };
    auto roof = [&] {
        cairo_move_to(cr, bw * 0.02, 56);
        cairo_curve_to(cr, bw * 0.04, 14, bw * 0.3, 10, cx, 10);
        cairo_curve_to(cr, bw * 0.7, 10, bw * 0.96, 14, bw * 0.98, 56);
        cairo_close_path(cr);
    };
    auto wall = [&] { cairo_rectangle(cr, bw * 0.1, 50, bw * 0.8, 48); };
    chimney();
    InkPass(cr);
    wall();
    InkPass(cr);
    roof();
    InkPass(cr);
    chimney();
    Fill(cr, 0xB0603A);
    wall();
    Fill(cr, Pick(walls, 3, variant));
    // Painted over both the chimney's foot, which ends at 38, and the wall's top, which runs from
    // 50 up to the eaves line at 56.
    roof();
    Fill(cr, 0xE8B848);
    SetColour(cr, 0xB88A28);
    cairo_set_line_width(cr, 2);
    // Four lines of thatch, from 22 to 52 in steps of 10, share one stroke.
    for (double y = 22; y < 54; y += 10) {
        cairo_move_to(cr, bw * 0.08, y + 2);
        cairo_curve_to(cr, bw * 0.3, y - 4, bw * 0.7, y - 4, bw * 0.92, y + 2);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx - bw * 0.12, 98);
    cairo_line_to(cr, cx - bw * 0.12, 76);
    // The radius equals half the door's width, so the arch meets both sides. It also grows with
    // bw: at 100 the top is at 76 - 12 = 64.
    cairo_arc(cr, cx, 76, bw * 0.12, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + bw * 0.12, 98);
    cairo_close_path(cr);
    Detail(cr, 0x3BAE6A);
    Circle(cr, cx + bw * 0.06, 84, 2);
    Fill(cr, 0xFFD23F);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * bw * 0.28, 70, 7);
        Detail(cr, 0xA8DEFF);
    }
}
