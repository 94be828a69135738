// Things of the sky: sun, cloud, moon, star, balloon, bird, plane, kite, rocket, heart.
#include "ArtKinds.h"
#include "ArtKit.h"

// Draws cartoon pictures of sky things on a cairo context, each laid out about 100 units high and
// bw wide. Horizontal positions scale with bw, while heights and many radii stay fixed. A lambda
// or path function builds a contour for InkPass, and the same contour is built again for Fill. The
// ink of the main parts goes down before their fills, so the fills hide lines between overlapping
// parts and leave one outline round the whole. Faces and highlights come last, or the fills would
// cover them. Where variant is used, it only chooses colours.
void DrawSun(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, cy = 50;
    auto rays = [&] {
        for (int i = 0; i < 12; ++i) {
            // Twelve triangular rays stand 30 degrees apart. Each base spans 0.2 radians either
            // side of the tip's angle at radius 28, under the disc of radius 31. Cairo's y grows
            // downwards, so i = 3 points straight down, to y = 96.
            const double a = i * M_PI / 6, b = a + 0.2, c = a - 0.2;
            cairo_move_to(cr, cx + 28 * std::cos(b) * bw / 100, cy + 28 * std::sin(b));
            cairo_line_to(cr, cx + 46 * std::cos(a) * bw / 100, cy + 46 * std::sin(a));
            cairo_line_to(cr, cx + 28 * std::cos(c) * bw / 100, cy + 28 * std::sin(c));
            cairo_close_path(cr);
        }
    };
    rays();
    InkPass(cr);
    Ellipse(cr, cx, cy, 31 * bw / 100, 31);
    InkPass(cr);
    rays();
    Fill(cr, 0xFFA62B);
    Ellipse(cr, cx, cy, 31 * bw / 100, 31);
    Fill(cr, 0xFFD93B);
    Shine(cr, cx - 12, cy - 14, 9, 6);
    Eye(cr, cx - 10, cy - 4, 3.5);
    Eye(cr, cx + 10, cy - 4, 3.5);
    Smile(cr, cx, cy + 6, 11);
    Cheek(cr, cx - 18, cy + 8, 5);
    Cheek(cr, cx + 18, cy + 8, 5);
}

void DrawCloud(cairo_t* cr, int variant, double bw) {
    const double s = bw / 160;
    auto puffs = [&] {
        // The puffs' centres follow bw but their radii do not, so a narrower picture pushes them
        // together instead of squashing them. At bw = 160 the last puff ends at 138 + 22 = 160.
        Circle(cr, 40 * s, 62, 28);
        Circle(cr, 75 * s, 40, 36);
        Circle(cr, 115 * s, 52, 32);
        Circle(cr, 138 * s, 70, 22);
        RoundedRect(cr, 22 * s, 56, 120 * s, 38, 18);
    };
    puffs();
    InkPass(cr);
    puffs();
    Fill(cr, variant % 3 == 2 ? 0xE4ECF4 : 0xFFFFFF);
    Shine(cr, 68 * s, 28, 14, 7);
    Eye(cr, 68 * s, 60, 3.5);
    Eye(cr, 96 * s, 60, 3.5);
    Smile(cr, 82 * s, 70, 8);
    Cheek(cr, 56 * s, 70, 5);
    Cheek(cr, 108 * s, 70, 5);
}

namespace {

// Whether a sweep from `from` to `to` (increasing angles when positive) passes `at`.
bool SweepPasses(double from, double to, double at, bool positive) {
    // std::fmod keeps the sign of its argument, so a full turn is added and the result reduced
    // again: -pi/2 becomes 3 pi/2.
    auto turn = [](double a) { return std::fmod(std::fmod(a, 2 * M_PI) + 2 * M_PI, 2 * M_PI); };
    // Both distances are measured from `from` in the direction of travel. Going from 0 to pi/2,
    // the angle pi is missed on the way up (pi against pi/2) but passed on the way down (pi
    // against 3 pi/2).
    return positive ? turn(at - from) <= turn(to - from) : turn(from - at) <= turn(from - to);
}

}  // namespace

// A plain crescent: a disc with a second disc taken out of its upper right, so only the
// outline of the crescent itself is inked.
void DrawMoon(cairo_t* cr, int, double bw) {
    const double sx = bw / 100;
    const double ax = 46, ay = 52, R = 46;  // the moon's disc
    const double bx = 70, by = 40, r = 40;  // the bite
    const double dx = bx - ax, dy = by - ay, d = std::hypot(dx, dy);
    // The circles cross on a line at right angles to the one joining their centres: a is its
    // distance from the moon's centre, h half the chord. Here d is about 26.8, a 23.0 and h 39.8.
    // The circles must really cross, with d between R - r and R + r, or the square root gets a
    // negative number.
    const double a = (R * R - r * r + d * d) / (2 * d), h = std::sqrt(R * R - a * a);
    const double mx = ax + a * dx / d, my = ay + a * dy / d;
    const double p[2][2] = {{mx - h * dy / d, my + h * dx / d}, {mx + h * dy / d, my - h * dx / d}};
    // Direction from the bite's centre to the moon's, about 153 degrees, so down and to the left.
    // Both arcs have to pass it, which settles which way round each is drawn.
    const double away = std::atan2(-dy, -dx);
    auto crescent = [&] {
        ScaledPath(cr, 0, 0, sx, [&] {
            double o0 = std::atan2(p[0][1] - ay, p[0][0] - ax), o1 = std::atan2(p[1][1] - ay, p[1][0] - ax);
            int first = 0;
            // cairo_arc sweeps through increasing angles, so the ends are swapped if that sweep
            // would miss the fat side. With these numbers it runs from about 33 to 273 degrees and
            // no swap is needed.
            if (!SweepPasses(o0, o1, away, true)) {
                std::swap(o0, o1);
                first = 1;
            }
            // Without a new sub-path, cairo_arc would first draw a straight line from any current
            // point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, ax, ay, R, o0, o1);
            const int last = 1 - first;
            const double i0 = std::atan2(p[last][1] - by, p[last][0] - bx);
            const double i1 = std::atan2(p[first][1] - by, p[first][0] - bx);
            // The way round that passes `away` is the part of the bite's circle inside the moon.
            // Here it falls from 238 degrees (that is, -122) to 69, hence cairo_arc_negative.
            if (SweepPasses(i0, i1, away, false)) cairo_arc_negative(cr, bx, by, r, i0, i1);
            else cairo_arc(cr, bx, by, r, i0, i1);
            cairo_close_path(cr);
        });
    };
    crescent();
    InkPass(cr);
    crescent();
    Fill(cr, 0xFFE27A);
    Shine(cr, 16 * sx, 40, 4 * sx, 10);
    // A sleepy face on the fat part of the crescent.
    cairo_new_path(cr);
    cairo_arc(cr, 18 * sx, 52, 4, 0, M_PI);
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Cheek(cr, 22 * sx, 66, 5);
    Smile(cr, 26 * sx, 78, 6);
}

// Adds a closed star to the path and leaves painting to the caller. The 2 * points corners
// alternate between the full radii and the fraction `inner` of them, starting straight up when
// turn is 0. With 5 points the corners are 36 degrees apart.
void StarPath(cairo_t* cr, double cx, double cy, double rx, double ry, double inner, int points, double turn) {
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn - M_PI / 2 + i * M_PI / points, k = i % 2 ? inner : 1.0;
        const double x = cx + rx * k * std::cos(a), y = cy + ry * k * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void DrawStar(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFD23F, 0xFFB03B, 0xFF8FB8, 0x8FD3FF};
    const double cx = bw / 2, cy = 54;
    StarPath(cr, cx, cy, bw / 2 - 3, 52, 0.48);
    InkPass(cr);
    StarPath(cr, cx, cy, bw / 2 - 3, 52, 0.48);
    // The count handed to Pick is written by hand, here and in the other drawings, so it must
    // change together with the colour list.
    Fill(cr, Pick(colours, 4, variant));
    Eye(cr, cx - 8, cy - 2, 3.2);
    Eye(cr, cx + 8, cy - 2, 3.2);
    Smile(cr, cx, cy + 8, 7);
}

void DrawBalloon(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFD23F, 0x3BCEAC, 0xEE6FD8, 0xF7934C};
    const double cx = bw / 2;
    auto body = [&] {
        cairo_move_to(cr, cx, 70);
        // The control points lie 0.75 bw out, but the curve is only pulled towards them: halfway
        // along it is 0.375 * 0.75 + 0.375 * 0.45 = 0.45 bw from the middle, still inside the
        // width.
        cairo_curve_to(cr, cx - bw * 0.75, 50, cx - bw * 0.45, 2, cx, 2);
        cairo_curve_to(cr, cx + bw * 0.45, 2, cx + bw * 0.75, 50, cx, 70);
        cairo_close_path(cr);
        cairo_move_to(cr, cx - 5, 76);
        cairo_line_to(cr, cx, 68);
        cairo_line_to(cr, cx + 5, 76);
        cairo_close_path(cr);
    };
    // The string goes down first and starts at 75, inside the knot that ends at 76, so the body
    // covers its upper end.
    cairo_move_to(cr, cx, 75);
    cairo_curve_to(cr, cx - 10, 84, cx + 10, 90, cx - 2, 98);
    Line(cr, 0xFFFFFF, 1.5);
    body();
    InkPass(cr);
    body();
    Fill(cr, Pick(colours, 6, variant));
    Shine(cr, cx - bw * 0.16, 20, bw * 0.08, 10);
}

void DrawBird(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x5EB6F2, 0xF25C54, 0xFFD23F, 0x3BCEAC};
    const uint32_t body = Pick(colours, 4, variant);
    const double s = bw / 140;
    auto tail = [&] {
        Polygon(cr, s, {{30, 55}, {3, 38}, {8, 66}});
    };
    auto beak = [&] {
        Polygon(cr, s, {{118, 38}, {137, 46}, {118, 54}});
    };
    auto shape = [&] {
        Ellipse(cr, 66 * s, 62, 42 * s, 32);
        Circle(cr, 100 * s, 42, 22);
    };
    tail();
    InkPass(cr);
    beak();
    InkPass(cr);
    shape();
    InkPass(cr);
    tail();
    Fill(cr, Darker(body, 0.2));
    beak();
    Fill(cr, 0xFFA62B);
    shape();
    Fill(cr, body);
    Ellipse(cr, 70 * s, 72, 26 * s, 16);
    Fill(cr, Lighter(body, 0.5));
    // The wing.
    cairo_move_to(cr, 40 * s, 52);
    cairo_curve_to(cr, 55 * s, 20, 80 * s, 30, 82 * s, 56);
    cairo_close_path(cr);
    Detail(cr, Darker(body, 0.18));
    Eye(cr, 106 * s, 38, 4);
    Cheek(cr, 104 * s, 52, 4);
}

void DrawPlane(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFD23F};
    const uint32_t body = Pick(colours, 3, variant);
    const double s = bw / 170;
    auto wing = [&] {
        Polygon(cr, s, {{70, 56}, {100, 56}, {80, 97}, {62, 97}});
    };
    auto tailFin = [&] {
        Polygon(cr, s, {{18, 50}, {8, 8}, {32, 8}, {50, 46}});
    };
    auto fuselage = [&] {
        cairo_move_to(cr, 10 * s, 44);
        cairo_curve_to(cr, 40 * s, 34, 120 * s, 30, 150 * s, 40);
        cairo_curve_to(cr, 170 * s, 46, 170 * s, 66, 150 * s, 70);
        cairo_curve_to(cr, 110 * s, 76, 40 * s, 72, 10 * s, 58);
        cairo_close_path(cr);
    };
    tailFin();
    InkPass(cr);
    wing();
    InkPass(cr);
    fuselage();
    InkPass(cr);
    tailFin();
    Fill(cr, Darker(body, 0.15));
    wing();
    Fill(cr, Darker(body, 0.25));
    fuselage();
    Fill(cr, body);
    cairo_rectangle(cr, 20 * s, 56, 130 * s, 5);
    Fill(cr, 0xFFFFFF);
    for (int i = 0; i < 4; ++i) {
        Circle(cr, (70 + i * 18) * s, 47, 5);
        Fill(cr, 0xBFE8FF);
    }
    cairo_move_to(cr, 148 * s, 40);
    cairo_curve_to(cr, 160 * s, 42, 164 * s, 50, 160 * s, 52);
    cairo_line_to(cr, 146 * s, 52);
    cairo_close_path(cr);
    Fill(cr, 0x9FD8FF);
}

void DrawKite(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x3BCEAC, 0xEE6FD8, 0x5E8BF2};
    const uint32_t c = Pick(colours, 4, variant);
    const double cx = bw * 0.42;
    auto diamond = [&] {
        cairo_move_to(cr, cx, 2);
        cairo_line_to(cr, cx + bw * 0.38, 30);
        cairo_line_to(cr, cx, 68);
        cairo_line_to(cr, cx - bw * 0.38, 30);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, cx, 66);
    cairo_curve_to(cr, cx + 14, 78, cx + 2, 86, bw * 0.86, 96);
    Line(cr, 0xFFFFFF, 1.6);
    for (int i = 0; i < 2; ++i) {
        const double bx = cx + 6 + i * 14, by = 80 + i * 8;
        // The corners are taken crosswise, so the outline cuts itself at the centre and makes a
        // bow of two triangles.
        cairo_move_to(cr, bx - 6, by - 5);
        cairo_line_to(cr, bx + 6, by + 5);
        cairo_line_to(cr, bx + 6, by - 5);
        cairo_line_to(cr, bx - 6, by + 5);
        cairo_close_path(cr);
        InkPass(cr);
        cairo_move_to(cr, bx - 6, by - 5);
        cairo_line_to(cr, bx + 6, by + 5);
        cairo_line_to(cr, bx + 6, by - 5);
        cairo_line_to(cr, bx - 6, by + 5);
        cairo_close_path(cr);
        Fill(cr, 0xFFD23F);
    }
    diamond();
    InkPass(cr);
    diamond();
    Fill(cr, c);
    // Only the upper right and lower left quarters turn yellow; the spars drawn next cover the
    // edges where the colours meet.
    cairo_move_to(cr, cx, 2);
    cairo_line_to(cr, cx + bw * 0.38, 30);
    cairo_line_to(cr, cx, 30);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, 68);
    cairo_line_to(cr, cx - bw * 0.38, 30);
    cairo_line_to(cr, cx, 30);
    cairo_close_path(cr);
    Fill(cr, 0xFFD23F);
    cairo_move_to(cr, cx, 4);
    cairo_line_to(cr, cx, 66);
    cairo_move_to(cr, cx - bw * 0.36, 30);
    cairo_line_to(cr, cx + bw * 0.36, 30);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void DrawRocket(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xEE6FD8};
    const uint32_t c = Pick(colours, 3, variant);
    const double cx = bw / 2, w = bw * 0.32;
    auto flame = [&] {
        // The flame's top edge at 78 is above the body's foot at 80, so the body's fill hides it.
        cairo_move_to(cr, cx - w * 0.5, 78);
        cairo_curve_to(cr, cx - w * 0.4, 92, cx, 90, cx, 99);
        cairo_curve_to(cr, cx, 90, cx + w * 0.4, 92, cx + w * 0.5, 78);
        cairo_close_path(cr);
    };
    auto fins = [&] {
        cairo_move_to(cr, cx - w, 56);
        cairo_line_to(cr, cx - bw * 0.48, 84);
        cairo_line_to(cr, cx - w, 78);
        cairo_close_path(cr);
        cairo_move_to(cr, cx + w, 56);
        cairo_line_to(cr, cx + bw * 0.48, 84);
        cairo_line_to(cr, cx + w, 78);
        cairo_close_path(cr);
    };
    auto body = [&] {
        cairo_move_to(cr, cx, 2);
        cairo_curve_to(cr, cx + w * 1.4, 20, cx + w, 60, cx + w * 0.8, 80);
        cairo_line_to(cr, cx - w * 0.8, 80);
        cairo_curve_to(cr, cx - w, 60, cx - w * 1.4, 20, cx, 2);
        cairo_close_path(cr);
    };
    flame();
    InkPass(cr);
    fins();
    InkPass(cr);
    body();
    InkPass(cr);
    flame();
    Fill(cr, 0xFFA62B);
    fins();
    Fill(cr, c);
    body();
    Fill(cr, 0xF4F4F8);
    cairo_move_to(cr, cx, 2);
    cairo_curve_to(cr, cx + w * 0.9, 12, cx + w * 1.05, 18, cx + w * 1.1, 22);
    cairo_line_to(cr, cx - w * 1.1, 22);
    cairo_curve_to(cr, cx - w * 1.05, 18, cx - w * 0.9, 12, cx, 2);
    cairo_close_path(cr);
    Fill(cr, c);
    // The window is inked only now, because the body's fill would have covered its outline.
    Circle(cr, cx, 42, w * 0.5);
    InkPass(cr);
    Circle(cr, cx, 42, w * 0.5);
    Fill(cr, 0x8FD3FF);
    Shine(cr, cx - w * 0.15, 38, w * 0.18, w * 0.14);
}

void HeartPath(cairo_t* cr, double bw) {
    const double cx = bw / 2;
    cairo_move_to(cr, cx, 97);
    cairo_curve_to(cr, cx - bw * 0.2, 80, cx - bw * 0.5, 58, cx - bw * 0.48, 30);
    // The control points reach y = -2, yet halfway along the curve is at (30 + 3 * 2 - 3 * 2 + 24)
    // / 8 = 6.75. The right half repeats these offsets mirrored and in reverse order, so both must
    // change together.
    cairo_curve_to(cr, cx - bw * 0.46, 2, cx - bw * 0.06, -2, cx, 24);
    cairo_curve_to(cr, cx + bw * 0.06, -2, cx + bw * 0.46, 2, cx + bw * 0.48, 30);
    cairo_curve_to(cr, cx + bw * 0.5, 58, cx + bw * 0.2, 80, cx, 97);
    cairo_close_path(cr);
}

void DrawHeart(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0xFF8FB8, 0xEE6FD8, 0xFF6B6B};
    HeartPath(cr, bw);
    InkPass(cr);
    HeartPath(cr, bw);
    Fill(cr, Pick(colours, 4, variant));
    Shine(cr, bw * 0.28, 26, bw * 0.08, 8);
    Eye(cr, bw * 0.4, 46, 3.5);
    Eye(cr, bw * 0.6, 46, 3.5);
    Smile(cr, bw * 0.5, 58, 7);
}
