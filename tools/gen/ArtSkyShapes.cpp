// The other drawings of the sky's common things: suns with other rays and faces, other
// clouds, other birds, stars and balloons.
#include "ArtKinds.h"
#include "ArtKit.h"

namespace {

// Closed happy eyes: two small arcs bowed upwards.
void HappyEyes(cairo_t* cr, double cx, double y, double apart, double r) {
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, 2.8);
    // Colour, width and the round cap stay set on the context after the return.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // With y growing downwards, 1.5 pi is the top of the circle, so the arc bows up. Its
        // centre is lowered by half a radius to compensate: with r = 5 the eye lies between y -
        // 2.5 and about y + 0.2.
        cairo_arc(cr, cx + side * apart, y + r * 0.5, r, M_PI * 1.15, M_PI * 1.85);
        cairo_stroke(cr);
    }
}

// A laughing mouth: a half disc, dark, with a red tongue.
void OpenMouth(cairo_t* cr, double cx, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, r, 0, M_PI);
    cairo_close_path(cr);
    Detail(cr, 0x7A2A22, 2);
    // The tongue's lowest point is 0.62 r + 0.3 r = 0.92 r below the lip, which keeps it inside
    // the half disc.
    Ellipse(cr, cx, y + r * 0.62, r * 0.5, r * 0.3);
    Fill(cr, 0xF2707A);
}

// A sun's disc with its face; the rays are the caller's.
void SunFace(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t disc, int face) {
    // The disc is only filled here, so the caller has to ink its outline first, with the same
    // centre and radii.
    Ellipse(cr, cx, cy, rx, ry);
    Fill(cr, disc);
    Shine(cr, cx - rx * 0.4, cy - ry * 0.45, rx * 0.28, ry * 0.18);
    // Eyes, mouth and cheeks are placed in parts of ry, not rx, so the face keeps its proportions
    // when the disc is stretched with the width. A value other than 0 or 1 takes the last branch.
    if (face == 0) {  // a wink and a laugh
        Eye(cr, cx - ry * 0.32, cy - ry * 0.15, 3.6);
        SetColour(cr, 0x1E1410);
        cairo_set_line_width(cr, 2.8);
        cairo_new_path(cr);
        cairo_arc(cr, cx + ry * 0.32, cy - ry * 0.08, 4.5, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
        OpenMouth(cr, cx, cy + ry * 0.18, ry * 0.3);
    } else if (face == 1) {  // sunglasses
        for (int side = -1; side <= 1; side += 2) {
            // A lens is 0.52 ry wide and centred 0.38 ry from the middle, so its inner edge is
            // 0.12 ry out. The bridge drawn below reaches 0.14 ry each way and so overlaps both
            // lenses. With ry = 30 these are 3.6 and 4.2.
            RoundedRect(cr, cx + side * ry * 0.38 - ry * 0.26, cy - ry * 0.3, ry * 0.52, ry * 0.32, 5);
            Fill(cr, 0x2A2440);
            Ellipse(cr, cx + side * ry * 0.38 - ry * 0.1, cy - ry * 0.2, ry * 0.08, ry * 0.05);
            SetColour(cr, 0xFFFFFF, 0.7);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, cx - ry * 0.14, cy - ry * 0.22, ry * 0.28, 3);
        Fill(cr, 0x2A2440);
        Smile(cr, cx, cy + ry * 0.28, ry * 0.3);
    } else {  // eyes closed with joy
        HappyEyes(cr, cx, cy - ry * 0.2, ry * 0.32, 5);
        Smile(cr, cx, cy + ry * 0.25, ry * 0.32);
    }
    Cheek(cr, cx - ry * 0.58, cy + ry * 0.22, 5);
    Cheek(cr, cx + ry * 0.58, cy + ry * 0.22, 5);
}

}  // namespace

// Round bumps all round, like a flower: a laughing, winking sun.
void DrawSunPetals(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, cy = 50, k = bw / 100;
    auto petals = [&] {
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            // Ten petals stand 36 degrees apart at radius 38. Neighbouring centres are 2 * 38 *
            // sin(18 degrees) = 23.5 apart at bw = 100, a little more than the diameter of 22, so
            // the bumps stay separate. They reach in to 27, well under the disc of radius 34.
            Ellipse(cr, cx + 38 * std::cos(a) * k, cy + 38 * std::sin(a), 11 * k, 11);
        }
    };
    petals();
    InkPass(cr);
    Ellipse(cr, cx, cy, 34 * k, 34);
    InkPass(cr);
    // Both contours are inked by now, so this fill hides the disc's ink where a petal crosses it,
    // and SunFace then covers the petals' inner ends.
    petals();
    Fill(cr, 0xFF8A3B);
    SunFace(cr, cx, cy, 34 * k, 34, 0xFFD23F, 0);
}

// Long rounded rays between short ones, and sunglasses.
void DrawSunShades(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, cy = 50, k = bw / 100;
    auto rays = [&] {
        for (int i = 0; i < 16; ++i) {
            // The offset of pi/16 turns the ring by half a step, so no ray points straight up or
            // sideways. Rays are open lines from radius 26, under the disc of 30, to 44 for even i
            // and 36 for odd, and so they are stroked with Line instead of filled.
            const double a = i * M_PI / 8 + M_PI / 16, r = i % 2 ? 36 : 44;
            cairo_move_to(cr, cx + 26 * std::cos(a) * k, cy + 26 * std::sin(a));
            cairo_line_to(cr, cx + r * std::cos(a) * k, cy + r * std::sin(a));
        }
    };
    rays();
    Line(cr, 0xFFB62B, 7);
    Ellipse(cr, cx, cy, 30 * k, 30);
    InkPass(cr);
    SunFace(cr, cx, cy, 30 * k, 30, 0xFFE04A, 1);
}

// Many thin pointed rays, long and short, round a red-gold sun with its eyes shut in joy.
void DrawSunSpikes(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, cy = 50, k = bw / 100;
    auto rays = [&] {
        for (int i = 0; i < 20; ++i) {
            // Rays are 18 degrees, about 0.31 radians, apart and each base takes up 0.18 of that,
            // which leaves gaps between them. The bases at radius 30 lie under the disc of radius
            // 32. Even rays are the long ones.
            const double a = i * M_PI / 10, r = i % 2 ? 40 : 48, half = 0.09;
            cairo_move_to(cr, cx + 30 * std::cos(a - half) * k, cy + 30 * std::sin(a - half));
            cairo_line_to(cr, cx + r * std::cos(a) * k, cy + r * std::sin(a));
            cairo_line_to(cr, cx + 30 * std::cos(a + half) * k, cy + 30 * std::sin(a + half));
            cairo_close_path(cr);
        }
    };
    rays();
    InkPass(cr);
    Ellipse(cr, cx, cy, 32 * k, 32);
    InkPass(cr);
    rays();
    Fill(cr, 0xF76B3B);
    SunFace(cr, cx, cy, 32 * k, 32, 0xFFB83B, 2);
}

// Eight wide wavy rays like flames.
void DrawSunFlames(cairo_t* cr, int, double bw) {
    const double cx = bw / 2, cy = 50, k = bw / 100;
    auto rays = [&] {
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4, w = 0.32;
            auto at = [&](double r, double da, double& x, double& y) {
                x = cx + r * std::cos(a + da) * k, y = cy + r * std::sin(a + da);
            };
            double x0, y0, x1, y1, x2, y2, x3, y3, x4, y4;
            // Five points shape one flame: a base corner, a pull point, the tip, a second pull
            // point and the other base corner. The tip is turned by w * 0.25 = 0.08 radians, so
            // the flames lean the same way round the sun.
            at(26, -w, x0, y0);
            at(40, -w * 0.1, x1, y1);
            at(48, w * 0.25, x2, y2);
            at(38, w * 0.5, x3, y3);
            at(26, w, x4, y4);
            cairo_move_to(cr, x0, y0);
            // Giving the same point as both controls draws the curve strongly towards it: halfway
            // along, it has a weight of 6/8 and the two ends 1/8 each.
            cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
            cairo_curve_to(cr, x3, y3, x3, y3, x4, y4);
            cairo_close_path(cr);
        }
    };
    rays();
    InkPass(cr);
    Ellipse(cr, cx, cy, 31 * k, 31);
    InkPass(cr);
    rays();
    Fill(cr, 0xFFC23F);
    SunFace(cr, cx, cy, 31 * k, 31, 0xFFE46A, 0);
}

// A long cloud, round bumps above and below, asleep.
void DrawCloudLong(cairo_t* cr, int variant, double bw) {
    const double s = bw / 160;
    auto puffs = [&] {
        Circle(cr, 30 * s, 62, 22);
        Circle(cr, 58 * s, 46, 28);
        Circle(cr, 92 * s, 40, 30);
        Circle(cr, 124 * s, 52, 24);
        Circle(cr, 140 * s, 66, 16);
        // The lower bumps are 27 apart with a diameter of 28, so at bw = 160 they just overlap.
        // The rectangle after them reaches down to their centres at 76 and closes the gaps to the
        // upper puffs.
        for (int i = 0; i < 5; ++i) Circle(cr, (26 + i * 27) * s, 76, 14);
        cairo_rectangle(cr, 26 * s, 50, 108 * s, 26);
    };
    puffs();
    InkPass(cr);
    puffs();
    Fill(cr, variant % 2 ? 0xF4F8FF : 0xFFFFFF);
    Shine(cr, 86 * s, 22, 14, 6);
    HappyEyes(cr, 80 * s, 60, 13 * s, 4.5);
    Smile(cr, 80 * s, 72, 7);
    Cheek(cr, 58 * s, 70, 5);
    Cheek(cr, 102 * s, 70, 5);
}

// A tall heaped cloud, one big dome and two small sides, laughing.
void DrawCloudTall(cairo_t* cr, int variant, double bw) {
    const double s = bw / 160;
    auto puffs = [&] {
        Circle(cr, 80 * s, 48, 46);
        Circle(cr, 46 * s, 68, 20);
        Circle(cr, 114 * s, 68, 20);
        Circle(cr, 30 * s, 78, 17);
        Circle(cr, 130 * s, 78, 17);
        // The box from 74 to 96 ties the dome and side puffs to one flat base.
        RoundedRect(cr, 16 * s, 74, 128 * s, 22, 11);
    };
    puffs();
    InkPass(cr);
    puffs();
    // Even variants are the bluish ones here, the reverse of DrawCloudLong.
    Fill(cr, variant % 2 ? 0xFFFFFF : 0xF0F6FF);
    Shine(cr, 64 * s, 16, 14, 7);
    Eye(cr, 66 * s, 52, 4);
    Eye(cr, 94 * s, 52, 4);
    OpenMouth(cr, 80 * s, 64, 9);
    Cheek(cr, 50 * s, 66, 5);
    Cheek(cr, 110 * s, 66, 5);
}

// A bird in flight, both wings up.
void DrawBirdFlying(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x5E8BF2, 0xF7934C, 0x3BCEAC, 0xEE6FD8};
    const uint32_t body = Pick(colours, 4, variant);
    const double s = bw / 140;
    auto wings = [&] {
        // Both wings go into one path. Their roots, at y 56 to 62, lie inside the body's ellipse,
        // whose top is at 52, so the body has to be filled after the wings to hide where they
        // join.
        cairo_move_to(cr, 50 * s, 58);
        cairo_curve_to(cr, 30 * s, 40, 20 * s, 16, 24 * s, 3);
        cairo_curve_to(cr, 50 * s, 12, 70 * s, 34, 74 * s, 56);
        cairo_close_path(cr);
        cairo_move_to(cr, 70 * s, 56);
        cairo_curve_to(cr, 80 * s, 30, 100 * s, 10, 124 * s, 6);
        cairo_curve_to(cr, 116 * s, 30, 100 * s, 50, 88 * s, 62);
        cairo_close_path(cr);
    };
    auto tail = [&] { Polygon(cr, s, {{30, 66}, {3, 56}, {8, 86}}); };
    auto beak = [&] { Polygon(cr, s, {{122, 60}, {138, 67}, {122, 74}}); };
    auto shape = [&] {
        Ellipse(cr, 66 * s, 72, 40 * s, 20);
        Circle(cr, 108 * s, 64, 17);
    };
    tail();
    InkPass(cr);
    beak();
    InkPass(cr);
    wings();
    InkPass(cr);
    shape();
    InkPass(cr);
    tail();
    Fill(cr, Darker(body, 0.2));
    beak();
    Fill(cr, 0xFFA62B);
    wings();
    Fill(cr, Darker(body, 0.12));
    shape();
    Fill(cr, body);
    Ellipse(cr, 70 * s, 80, 26 * s, 9);
    Fill(cr, Lighter(body, 0.5));
    Eye(cr, 112 * s, 60, 3.6);
    Cheek(cr, 108 * s, 72, 3.5);
}

// A parrot: upright, a crest, a hooked beak and a long tail.
void DrawParrot(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x3BB84A, 0xF2423A, 0x3B8FF2};
    const uint32_t body = Pick(colours, 3, variant);
    const double s = bw / 140;
    auto tail = [&] {
        cairo_move_to(cr, 60 * s, 64);
        cairo_curve_to(cr, 40 * s, 74, 24 * s, 86, 10 * s, 92);
        cairo_curve_to(cr, 16 * s, 100, 30 * s, 98, 40 * s, 94);
        cairo_curve_to(cr, 54 * s, 90, 66 * s, 84, 74 * s, 74);
        cairo_close_path(cr);
    };
    // The first and last points lie inside the head's circle at bw = 140, so the head's fill hides
    // the crest's lower edge.
    auto crest = [&] { Polygon(cr, s, {{76, 20}, {70, 2}, {84, 12}, {88, 0}, {94, 16}}); };
    auto beak = [&] {
        cairo_move_to(cr, 104 * s, 24);
        cairo_curve_to(cr, 122 * s, 20, 126 * s, 40, 114 * s, 46);
        cairo_line_to(cr, 102 * s, 40);
        cairo_close_path(cr);
    };
    auto shape = [&] {
        Ellipse(cr, 78 * s, 52, 24 * s, 26);
        Circle(cr, 90 * s, 28, 17);
    };
    tail();
    InkPass(cr);
    crest();
    InkPass(cr);
    beak();
    InkPass(cr);
    shape();
    InkPass(cr);
    tail();
    Fill(cr, Darker(body, 0.15));
    // The tip's lower edge repeats the second curve of the tail exactly, so that the blue ends on
    // the tail's own outline. A change to one needs the same change to the other.
    cairo_move_to(cr, 26 * s, 84);
    cairo_curve_to(cr, 20 * s, 88, 14 * s, 90, 10 * s, 92);
    cairo_curve_to(cr, 16 * s, 100, 30 * s, 98, 40 * s, 94);
    cairo_close_path(cr);
    Fill(cr, 0x3B8FF2);
    crest();
    Fill(cr, 0xFFD23F);
    beak();
    Fill(cr, 0xFFE8B0);
    shape();
    Fill(cr, body);
    cairo_move_to(cr, 62 * s, 40);
    cairo_curve_to(cr, 70 * s, 36, 86 * s, 50, 80 * s, 74);
    cairo_curve_to(cr, 70 * s, 70, 58 * s, 58, 62 * s, 40);
    cairo_close_path(cr);
    Detail(cr, Darker(body, 0.2));
    Circle(cr, 96 * s, 26, 6);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 97 * s, 26, 3.2);
}

// A plump star with rounded points.
void DrawStarPlump(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFD23F, 0xFF9EC0, 0x8FD3FF, 0xFFB03B};
    const double cx = bw / 2, cy = 55;
    // The star is built 10 units small on purpose, since the stroke of width 20 below adds 10 all
    // round. The top point is at 55 - 42 = 13 and the colour reaches up to 3.
    auto star = [&] { StarPath(cr, cx, cy, bw / 2 - 12, 42, 0.62); };
    star();
    SetColour(cr, inkColour);
    // Round joins turn the sharp corners into plump points. The setting also holds for the second,
    // coloured stroke.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The ink stroke is wider than the coloured one by lineWidth on each side, and that rim is
    // what remains visible as the outline.
    cairo_set_line_width(cr, 20 + 2 * lineWidth);
    // The stroke must keep the path because the fill needs it for the middle. cairo_fill then
    // clears it, which is why star() runs again before the colour.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    star();
    SetColour(cr, Pick(colours, 4, variant));
    cairo_set_line_width(cr, 20);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    Shine(cr, cx - 12, cy - 20, 6, 4);
    HappyEyes(cr, cx, cy - 4, 9, 4);
    OpenMouth(cr, cx, cy + 6, 6);
    Cheek(cr, cx - 17, cy + 6, 4);
    Cheek(cr, cx + 17, cy + 6, 4);
}

// A twinkle: four long curved points and four small ones.
void DrawStarTwinkle(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFE46A, 0xFFC2E0, 0xB8E6FF, 0xFFD23F};
    const double cx = bw / 2, cy = 50;
    auto twinkle = [&] {
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4 - M_PI / 2, r = i % 2 ? 0.62 : 1.0;
            const double b = a + M_PI / 4;
            const double ox = cx + (bw / 2 - 3) * r * std::cos(a), oy = cy + 47 * r * std::sin(a);
            if (i == 0) cairo_move_to(cr, ox, oy);
            // Each pass draws from point i to point i + 1, so the length of the next point is
            // worked out here as well. At i = 7 the next index is 8, an even one, and the curve
            // ends on the long top point where the shape began.
            const double nr = (i + 1) % 2 ? 0.62 : 1.0;
            const double nx = cx + (bw / 2 - 3) * nr * std::cos(b), ny = cy + 47 * nr * std::sin(b);
            // The valley's control point is halfway between two points in angle and only 16% of
            // the way out. Used for both controls, it bends the sides deeply inwards and gives
            // thin points.
            const double mx = cx + (bw / 2) * 0.16 * std::cos(a + M_PI / 8), my = cy + 47 * 0.16 * std::sin(a + M_PI / 8);
            cairo_curve_to(cr, mx, my, mx, my, nx, ny);
        }
        cairo_close_path(cr);
    };
    twinkle();
    InkPass(cr);
    twinkle();
    Fill(cr, Pick(colours, 4, variant));
    Circle(cr, cx, cy, 10);
    SetColour(cr, 0xFFFFFF, 0.55);
    cairo_fill(cr);
    Eye(cr, cx - 6, cy - 1, 2.6);
    Eye(cr, cx + 6, cy - 1, 2.6);
    Smile(cr, cx, cy + 6, 4);
}

namespace {

// Works in two modes: with ink set it only inks the outline and ignores the colour, otherwise it
// paints the fill and highlight. Callers ink the whole group first and then call again with the
// same sizes, so that the fills cover ink between balloons that overlap.
void BalloonAt(cairo_t* cr, double cx, double top, double rx, double ry, uint32_t colour, bool ink) {
    auto body = [&] {
        const double bottom = top + 2 * ry;
        cairo_move_to(cr, cx, bottom);
        // The control at 1.6 rx makes the side bulge to about rx: halfway along it is 0.375 * 1.6
        // + 0.375 = 0.975 rx.
        cairo_curve_to(cr, cx - rx * 1.6, bottom - ry * 0.6, cx - rx, top, cx, top);
        cairo_curve_to(cr, cx + rx, top, cx + rx * 1.6, bottom - ry * 0.6, cx, bottom);
        cairo_close_path(cr);
        Polygon(cr, 1, {{cx - 4, bottom + 6}, {cx, bottom - 2}, {cx + 4, bottom + 6}});
    };
    body();
    if (ink) {
        InkPass(cr);
        return;
    }
    Fill(cr, colour);
    Shine(cr, cx - rx * 0.38, top + ry * 0.45, rx * 0.18, ry * 0.22);
}

}  // namespace

// Three balloons on strings tied together.
void DrawBalloonBunch(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFD23F, 0x3BCEAC, 0xEE6FD8, 0xF7934C};
    const double cx = bw / 2, rx = bw * 0.2;
    // Each row holds centre x, top and vertical radius. The middle balloon is last so that it is
    // painted in front of the others.
    const double at[3][3] = {{cx - bw * 0.27, 10, 22}, {cx + bw * 0.27, 12, 22}, {cx, 2, 24}};
    cairo_move_to(cr, cx, 96);
    for (const auto& b : at) {
        cairo_move_to(cr, cx, 96);
        // Ends at the foot of the knot, which BalloonAt puts 6 below the balloon: 10 + 2 * 22 + 6
        // = 60 for the first.
        cairo_line_to(cr, b[0], b[1] + 2 * b[2] + 6);
    }
    Line(cr, 0xFFFFFF, 1.5);
    for (const auto& b : at) BalloonAt(cr, b[0], b[1], rx, b[2], 0, true);
    // Steps of two keep the three colours apart: variant 0 asks for entries 0, 2 and 4.
    for (int i = 0; i < 3; ++i) BalloonAt(cr, at[i][0], at[i][1], rx, at[i][2], Pick(colours, 6, variant + 2 * i), false);
    Circle(cr, cx, 94, 4);
    InkPass(cr);
    Circle(cr, cx, 94, 3);
    Fill(cr, 0xF25C54);
}

// Two balloons, one higher, their strings crossing.
void DrawBalloonPair(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xEE6FD8, 0x3BCEAC, 0xF7934C, 0x5E8BF2, 0xFFD23F, 0xF25C54};
    const double rx = bw * 0.26;
    const double at[2][3] = {{bw * 0.3, 20, 28}, {bw * 0.7, 2, 28}};
    // The 62 is 2 * 28 + 6, the distance from a balloon's top to the foot of its knot, so it must
    // follow the radius of 28 in the table.
    cairo_move_to(cr, at[0][0], at[0][1] + 62);
    cairo_curve_to(cr, at[0][0] + 6, 84, bw * 0.58, 90, bw * 0.56, 98);
    cairo_move_to(cr, at[1][0], at[1][1] + 62);
    cairo_curve_to(cr, at[1][0] - 6, 80, bw * 0.42, 90, bw * 0.46, 98);
    Line(cr, 0xFFFFFF, 1.5);
    for (const auto& b : at) BalloonAt(cr, b[0], b[1], rx, b[2], 0, true);
    for (int i = 0; i < 2; ++i) BalloonAt(cr, at[i][0], at[i][1], rx, at[i][2], Pick(colours, 6, variant + 3 * i), false);
}
