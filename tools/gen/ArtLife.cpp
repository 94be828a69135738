// Living things: butterfly, bee, ladybug, tree, flower, mushroom, fish, duck, turtle,
// crab, snowman, teddy (the cat and the dog are in ArtPets.cpp).
#include "ArtKinds.h"
#include "ArtKit.h"

// Two big upper wings and two small lower ones on a plain body with a head and two
// antennae ending in knobs.
void DrawButterfly(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xEE6FD8, 0xFFA62B, 0x5E8BF2, 0x3BCEAC};
    const uint32_t c = Pick(colours, 4, variant);
    const double cx = bw / 2, s = bw / 125;
    // Adds one wing to the path. side is -1 or 1 and mirrors x about cx, so the upper tip, 60 * s
    // from the middle, lands at cx - 60 * s on the left and cx + 60 * s on the right.
    auto wing = [&](double side, bool upper) {
        if (upper) {
            cairo_move_to(cr, cx + side * 4 * s, 40);
            cairo_curve_to(cr, cx + side * 20 * s, 4, cx + side * 62 * s, 2, cx + side * 60 * s, 22);
            cairo_curve_to(cr, cx + side * 58 * s, 44, cx + side * 30 * s, 54, cx + side * 4 * s, 54);
        } else {
            cairo_move_to(cr, cx + side * 4 * s, 56);
            cairo_curve_to(cr, cx + side * 40 * s, 54, cx + side * 50 * s, 78, cx + side * 38 * s, 88);
            cairo_curve_to(cr, cx + side * 26 * s, 98, cx + side * 8 * s, 84, cx + side * 4 * s, 66);
        }
        cairo_close_path(cr);
    };
    auto wings = [&] {
        for (int side = -1; side <= 1; side += 2) {
            wing(side, true);
            wing(side, false);
        }
    };
    auto body = [&] {
        RoundedRect(cr, cx - 6 * s, 30, 12 * s, 58, 6 * s);
        Circle(cr, cx, 28, 8);
    };
    // The antennae start inside the head, which covers their roots later. Their offset of 3 is not
    // scaled by s because the head's radius of 8 is not scaled either.
    cairo_move_to(cr, cx - 3, 22);
    cairo_curve_to(cr, cx - 5, 14, cx - 10 * s, 8, cx - 18 * s, 5);
    cairo_move_to(cr, cx + 3, 22);
    cairo_curve_to(cr, cx + 5, 14, cx + 10 * s, 8, cx + 18 * s, 5);
    Line(cr, 0x4A2E48, 2.5);
    Circle(cr, cx - 18 * s, 5, 4);
    Circle(cr, cx + 18 * s, 5, 4);
    InkPass(cr);
    wings();
    InkPass(cr);
    body();
    InkPass(cr);
    for (int side = -1; side <= 1; side += 2) {
        wing(side, true);
        Fill(cr, c);
        wing(side, false);
        Fill(cr, Darker(c, 0.12));
        Circle(cr, cx + side * 36 * s, 24, 8);
        Fill(cr, 0xFFE27A);
        Circle(cr, cx + side * 26 * s, 74, 6);
        Fill(cr, Lighter(c, 0.55));
    }
    Circle(cr, cx - 18 * s, 5, 4);
    Fill(cr, 0x4A2E48);
    Circle(cr, cx + 18 * s, 5, 4);
    Fill(cr, 0x4A2E48);
    // The body is coloured after the wings: they begin 4 * s from the middle and the body reaches
    // 6 * s, so it hides their inner ends.
    body();
    Fill(cr, 0x4A2E48);
    Eye(cr, cx - 3, 27, 1.8);
    Eye(cr, cx + 3, 27, 1.8);
}

void DrawBee(cairo_t* cr, int, double bw) {
    const double s = bw / 125;
    auto wings = [&] {
        Ellipse(cr, 52 * s, 22, 18 * s, 20);
        Ellipse(cr, 76 * s, 20, 16 * s, 18);
    };
    auto sting = [&] {
        Polygon(cr, s, {{14, 56}, {2, 62}, {14, 68}});
    };
    // The four parts are inked before the first fill. The wings reach down to y 42 and the body
    // starts at 28, so the body's colour hides their lower ends and no ink line is left across
    // them.
    wings();
    InkPass(cr);
    sting();
    InkPass(cr);
    Ellipse(cr, 58 * s, 62, 46 * s, 34);
    InkPass(cr);
    Circle(cr, 102 * s, 56, 20);
    InkPass(cr);
    wings();
    SetColour(cr, 0xE6F6FF);
    cairo_fill(cr);
    sting();
    Fill(cr, 0x3A2A22);
    Ellipse(cr, 58 * s, 62, 46 * s, 34);
    Fill(cr, 0xFFD23F);
    // The clip holds the stripes to the body. The ellipse has to be built again because Fill used
    // up the path, and the save is needed because a clip can only be made smaller: without the
    // restore, the head and face would be cut to the body too.
    cairo_save(cr);
    Ellipse(cr, 58 * s, 62, 46 * s, 34);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Stripes 10 wide start at x 26, 48 and 70. They run from y 20 to 110, past the body's 28
        // to 96, so the clip alone shapes their ends.
        cairo_rectangle(cr, (26 + i * 22) * s, 20, 10 * s, 90);
        Fill(cr, 0x3A2A22);
    }
    cairo_restore(cr);
    Circle(cr, 102 * s, 56, 20);
    Fill(cr, 0xFFD23F);
    Eye(cr, 108 * s, 52, 3.5);
    Smile(cr, 108 * s, 64, 5);
    Cheek(cr, 98 * s, 64, 4);
}

void DrawLadybug(cairo_t* cr, int, double bw) {
    const double s = bw / 115;
    // The legs start at x 35, 55 and 75 and end at 30, 52 and 74, so they lean back less and less
    // towards the head. Their tops at y 80 lie inside the shell, which is painted over them.
    auto legs = [&] {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, (35 + i * 20) * s, 80);
            cairo_line_to(cr, (30 + i * 22) * s, 96);
        }
    };
    legs();
    Line(cr, 0x3A2A22, 2);
    Circle(cr, 96 * s, 56, 17);
    InkPass(cr);
    Ellipse(cr, 55 * s, 52, 46 * s, 36);
    InkPass(cr);
    Circle(cr, 96 * s, 56, 17);
    Fill(cr, 0x3A2A22);
    Ellipse(cr, 55 * s, 52, 46 * s, 36);
    Fill(cr, 0xE8383A);
    cairo_move_to(cr, 90 * s, 30);
    cairo_curve_to(cr, 60 * s, 40, 40 * s, 60, 20 * s, 82);
    SetColour(cr, 0x3A2A22);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double spots[][2] = {{40, 36}, {66, 62}, {34, 66}, {62, 32}, {78, 48}};
    for (const auto& sp : spots) {
        Circle(cr, sp[0] * s, sp[1], 7);
        Fill(cr, 0x2A1A14);
    }
    Shine(cr, 48 * s, 26, 10 * s, 5);
    Eye(cr, 100 * s, 52, 3);
    Eye(cr, 92 * s, 52, 3);
}

void DrawTree(cairo_t* cr, int variant, double bw) {
    // There is no scale s here: x and the crown's radii are fractions of bw, while the heights are
    // fixed. A wider box therefore gives a taller crown too: at bw 80 the top circle has radius 24
    // and reaches y 6, and at bw 100 it has radius 30 and touches y 0.
    const double cx = bw / 2;
    auto crown = [&] {
        Circle(cr, cx, 30, bw * 0.3);
        Circle(cr, cx - bw * 0.24, 48, bw * 0.26);
        Circle(cr, cx + bw * 0.24, 48, bw * 0.26);
        Circle(cr, cx, 56, bw * 0.26);
    };
    auto trunk = [&] {
        // The trunk keeps its width whatever bw is. Its top at y 60 is hidden by the crown, whose
        // lowest circle reaches y 76.8 at bw 80.
        cairo_move_to(cr, cx - 9, 98);
        cairo_line_to(cr, cx - 6, 60);
        cairo_line_to(cr, cx + 6, 60);
        cairo_line_to(cr, cx + 9, 98);
        cairo_close_path(cr);
    };
    trunk();
    InkPass(cr);
    crown();
    InkPass(cr);
    trunk();
    Fill(cr, 0x9A6238);
    crown();
    Fill(cr, variant % 2 ? 0x4FB848 : 0x5CC45A);
    Circle(cr, cx - bw * 0.1, 24, bw * 0.12);
    Fill(cr, 0x7ED66E);
    // x as a fraction of bw from the middle, y in box units: -0.22 at bw 80 is 17.6 to the left.
    const double fruit[][2] = {{-0.22, 44}, {0.18, 36}, {0.05, 62}, {0.28, 58}, {-0.12, 66}};
    for (const auto& f : fruit) {
        Circle(cr, cx + f[0] * bw, f[1], 4.5);
        // The remainder by 3 is independent of the parity used for the crown: variants 1 and 4
        // both have orange fruit, but 1 has the darker green and 4 the lighter.
        Fill(cr, variant % 3 == 1 ? 0xFFA62B : 0xF2423A);
    }
}

void DrawFlower(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0xEE6FD8, 0xFFD23F, 0x5E8BF2, 0xFF8FB8};
    const uint32_t c = Pick(colours, 5, variant);
    // The head's height and size both follow bw, and the stem takes up what is left down to y 98.
    // At bw 60, cy is 32 and r is 13.2, and the petals reach 1.83 * r, about 24.2, to each side of
    // the middle.
    const double cx = bw / 2, cy = bw / 2 + 2, r = bw * 0.22;
    // The stem starts at cy + r, a point the petals cover, so it has to be drawn before them.
    cairo_move_to(cr, cx, cy + r);
    cairo_line_to(cr, cx, 98);
    Line(cr, 0x4FB848, 4);
    auto leaf = [&] {
        cairo_move_to(cr, cx, 82);
        cairo_curve_to(cr, cx + bw * 0.2, 66, cx + bw * 0.42, 72, cx + bw * 0.46, 66);
        cairo_curve_to(cr, cx + bw * 0.36, 84, cx + bw * 0.16, 86, cx, 82);
        cairo_close_path(cr);
    };
    // The leaf starts and ends on the stem at (cx, 82) and is painted after it, so that it lies
    // over the stem with its own outline.
    leaf();
    InkPass(cr);
    leaf();
    Fill(cr, 0x5CC45A);
    auto petals = [&] {
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            // Petal centres are 1.05 * r apart and each radius is 0.78 * r, so neighbours overlap
            // and share one outline. The small hole they leave in the middle is covered by the
            // disc of 0.75 * r.
            Circle(cr, cx + r * 1.05 * std::cos(a), cy + r * 1.05 * std::sin(a), r * 0.78);
        }
    };
    petals();
    InkPass(cr);
    petals();
    Fill(cr, c);
    Circle(cr, cx, cy, r * 0.75);
    // The disc is inked over finished petals, not before them, because its outline has to show on
    // their colour.
    InkPass(cr);
    Circle(cr, cx, cy, r * 0.75);
    Fill(cr, 0xFFE27A);
    Eye(cr, cx - r * 0.3, cy - r * 0.1, 2.2);
    Eye(cr, cx + r * 0.3, cy - r * 0.1, 2.2);
    Smile(cr, cx, cy + r * 0.2, r * 0.3);
}

void DrawMushroom(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    auto stem = [&] { RoundedRect(cr, cx - bw * 0.16, 48, bw * 0.32, 50, 10); };
    auto cap = [&] {
        cairo_move_to(cr, cx - bw * 0.48, 58);
        // With both control points at y 0, the top of the dome comes to (58 + 58) / 8 = 14.5. The
        // cap's base at y 58 overlaps the stem, which starts at 48, so no gap opens between them.
        cairo_curve_to(cr, cx - bw * 0.5, 0, cx + bw * 0.5, 0, cx + bw * 0.48, 58);
        cairo_close_path(cr);
    };
    stem();
    InkPass(cr);
    cap();
    InkPass(cr);
    stem();
    Fill(cr, 0xFFF1DC);
    cap();
    Fill(cr, variant % 2 ? 0xF7934C : 0xE8383A);
    // Each dot is x from the middle as a fraction of bw, then y and radius in box units.
    const double dots[][3] = {{-0.2, 30, 6}, {0.12, 18, 5}, {0.28, 40, 6}, {-0.34, 48, 4}, {0.0, 42, 5}};
    for (const auto& d : dots) {
        Circle(cr, cx + d[0] * bw, d[1], d[2]);
        Fill(cr, 0xFFFFFF);
    }
    Eye(cr, cx - 6, 70, 2.8);
    Eye(cr, cx + 6, 70, 2.8);
    Smile(cr, cx, 80, 5);
}

void DrawFish(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFA62B, 0x5E8BF2, 0xEE6FD8, 0x3BCEAC, 0xFFD23F};
    const uint32_t c = Pick(colours, 5, variant);
    const double s = bw / 150;
    auto tail = [&] {
        cairo_move_to(cr, 42 * s, 50);
        cairo_line_to(cr, 3 * s, 18);
        cairo_curve_to(cr, 14 * s, 40, 14 * s, 60, 3 * s, 82);
        cairo_close_path(cr);
    };
    auto fin = [&] {
        cairo_move_to(cr, 70 * s, 22);
        cairo_curve_to(cr, 80 * s, 2, 100 * s, 4, 108 * s, 24);
        cairo_close_path(cr);
    };
    auto body = [&] { Ellipse(cr, 90 * s, 52, 57 * s, 34); };
    // The tail's point at x 42 and the fin's base at y 22 to 24 both lie inside the body, so the
    // body is coloured after them and hides the joints.
    tail();
    InkPass(cr);
    fin();
    InkPass(cr);
    body();
    InkPass(cr);
    tail();
    Fill(cr, Darker(c, 0.15));
    fin();
    Fill(cr, Darker(c, 0.15));
    body();
    Fill(cr, c);
    cairo_save(cr);
    // Cuts the two full-height stripes, x 70 to 79 and 92 to 101, to the body's curve; the clip
    // ends with the restore.
    body();
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, (70 + i * 22) * s, 0, 9 * s, 100);
        Fill(cr, Lighter(c, 0.55));
    }
    cairo_restore(cr);
    Eye(cr, 124 * s, 44, 5);
    Smile(cr, 128 * s, 62, 6);
    Cheek(cr, 116 * s, 60, 4);
}

void DrawDuck(cairo_t* cr, int, double bw) {
    const double s = bw / 115;
    auto beak = [&] {
        cairo_move_to(cr, 92 * s, 30);
        cairo_curve_to(cr, 108 * s, 28, 114 * s, 34, 112 * s, 38);
        cairo_curve_to(cr, 104 * s, 44, 96 * s, 42, 90 * s, 40);
        cairo_close_path(cr);
    };
    // Torso and head go into one path, so a single InkPass outlines them together and no line
    // crosses the neck.
    auto body = [&] {
        cairo_move_to(cr, 4 * s, 50);
        cairo_curve_to(cr, 16 * s, 54, 30 * s, 50, 44 * s, 54);
        cairo_curve_to(cr, 70 * s, 50, 96 * s, 52, 100 * s, 70);
        cairo_curve_to(cr, 98 * s, 92, 60 * s, 98, 36 * s, 96);
        cairo_curve_to(cr, 12 * s, 94, 2 * s, 76, 4 * s, 50);
        cairo_close_path(cr);
        Circle(cr, 76 * s, 32, 22);
    };
    // The beak's root, at x 90 to 92, lies within the head, which reaches 98. Inking and filling
    // it before the body lets the head cover that end.
    beak();
    InkPass(cr);
    body();
    InkPass(cr);
    beak();
    Fill(cr, 0xFF8A2B);
    body();
    Fill(cr, 0xFFD93B);
    cairo_move_to(cr, 30 * s, 66);
    cairo_curve_to(cr, 46 * s, 56, 66 * s, 62, 70 * s, 74);
    cairo_curve_to(cr, 56 * s, 86, 36 * s, 82, 30 * s, 66);
    cairo_close_path(cr);
    Detail(cr, 0xF5BE2A);
    Shine(cr, 68 * s, 22, 7, 4);
    Eye(cr, 82 * s, 28, 3.5);
    Cheek(cr, 80 * s, 42, 4);
}

void DrawTurtle(cairo_t* cr, int, double bw) {
    const double s = bw / 145;
    auto limbs = [&] {
        Ellipse(cr, 30 * s, 84, 12 * s, 10);
        Ellipse(cr, 100 * s, 84, 12 * s, 10);
        Circle(cr, 124 * s, 58, 18);
        Polygon(cr, s, {{8, 68}, {2, 74}, {14, 76}});
    };
    auto shell = [&] {
        cairo_move_to(cr, 8 * s, 76);
        // The dome peaks at y (76 + 3 * 10 + 3 * 10 + 76) / 8 = 26.5, and closing the path gives
        // the flat base at y 76.
        cairo_curve_to(cr, 8 * s, 10, 118 * s, 10, 118 * s, 76);
        cairo_close_path(cr);
    };
    limbs();
    InkPass(cr);
    shell();
    InkPass(cr);
    limbs();
    Fill(cr, 0x9BD86A);
    shell();
    Fill(cr, 0x3F9A48);
    const double plates[][2] = {{40, 50}, {63, 40}, {86, 50}, {52, 66}, {76, 66}};
    for (const auto& p : plates) {
        Ellipse(cr, p[0] * s, p[1], 10 * s, 8);
        Detail(cr, 0x77C85A, 2);
    }
    // The rim follows the plates because it trims them: the lower two reach y 74 and the rim
    // starts at 70. Its x range, 8 to 118, is that of the shell's base.
    RoundedRect(cr, 8 * s, 70, 110 * s, 8, 4);
    Fill(cr, 0xF2D38B);
    Eye(cr, 130 * s, 52, 3.5);
    Smile(cr, 128 * s, 64, 6);
}

void DrawCrab(cairo_t* cr, int, double bw) {
    const double s = bw / 140;
    auto legs = [&] {
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 3; ++i) {
                // side mirrors the legs about x 70. On the right, the first runs from (100, 70) to
                // (116, 84) and the last from (100, 82) to (124, 94), so each lower leg reaches
                // further out.
                cairo_move_to(cr, (70 + side * 30) * s, 70 + i * 6);
                cairo_line_to(cr, (70 + side * (46 + i * 4)) * s, 84 + i * 5);
            }
        // Two eye stalks, then two arms. They share the legs' path so that one Line call gives
        // them the same width and colour; the eye knobs and claws painted later cover their upper
        // ends.
        cairo_move_to(cr, 56 * s, 50);
        cairo_line_to(cr, 54 * s, 28);
        cairo_move_to(cr, 84 * s, 50);
        cairo_line_to(cr, 86 * s, 28);
        cairo_move_to(cr, 42 * s, 60);
        cairo_line_to(cr, 22 * s, 40);
        cairo_move_to(cr, 98 * s, 60);
        cairo_line_to(cr, 118 * s, 40);
    };
    legs();
    Line(cr, 0xE8503A, 3.5);
    auto claws = [&] {
        for (int side = -1; side <= 1; side += 2) {
            const double x = 70 + side * 52;
            // Starts a new piece of the path at the claw's notch. Without this move, cairo_arc
            // would draw a line from the claw before it to this one.
            cairo_move_to(cr, x * s, 40);
            // The arc starts straight down at 90 degrees and sweeps 0.82 of a turn, 295.2 degrees,
            // to stop at 25.2. Closing the path back to y 40 leaves the notch at the lower right.
            cairo_arc(cr, x * s, 26, 18, M_PI / 2, M_PI / 2 + 2 * M_PI * 0.82);
            cairo_close_path(cr);
        }
        Ellipse(cr, 70 * s, 66, 36 * s, 24);
        Circle(cr, 54 * s, 26, 8);
        Circle(cr, 86 * s, 26, 8);
    };
    claws();
    InkPass(cr);
    claws();
    Fill(cr, 0xF2603F);
    // White of radius 5.5 on a knob of radius 8 leaves a rim of 2.5 in the crab's colour.
    Circle(cr, 54 * s, 26, 5.5);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 86 * s, 26, 5.5);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 54 * s, 27, 3);
    Eye(cr, 86 * s, 27, 3);
    Smile(cr, 70 * s, 70, 8);
    Cheek(cr, 52 * s, 70, 4);
    Cheek(cr, 88 * s, 70, 4);
}

void DrawSnowman(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    auto hat = [&] {
        cairo_rectangle(cr, cx - bw * 0.2, 13, bw * 0.4, 5);
        cairo_rectangle(cr, cx - bw * 0.13, 1, bw * 0.26, 14);
    };
    auto body = [&] {
        // The centres are 39 apart and the radii add up to 0.64 * bw, so the snowballs touch only
        // from a bw of about 61. Above about 71 the lower one passes y 100. At bw 65 they overlap
        // by 2.6.
        Circle(cr, cx, 73, bw * 0.38);
        Circle(cr, cx, 34, bw * 0.26);
    };
    body();
    InkPass(cr);
    hat();
    InkPass(cr);
    // Coming after the hat's ink, the white covers the part of it that falls on the head.
    body();
    Fill(cr, 0xFFFFFF);
    hat();
    Fill(cr, 0x3A3A4A);
    // The scarf is as wide as the head, 2 * 0.26 = 0.52 of bw, and lies over the place where the
    // two snowballs meet.
    RoundedRect(cr, cx - bw * 0.26, 50, bw * 0.52, 8, 4);
    Fill(cr, variant % 2 ? 0x5E8BF2 : 0xF25C54);
    Eye(cr, cx - 6, 30, 3);
    Eye(cr, cx + 6, 30, 3);
    cairo_move_to(cr, cx, 36);
    cairo_line_to(cr, cx + 12, 40);
    cairo_line_to(cr, cx, 41);
    cairo_close_path(cr);
    Fill(cr, 0xFF8A2B);
    for (int i = 0; i < 3; ++i) {
        Circle(cr, cx, 64 + i * 10, 2.8);
        Fill(cr, 0x3A2A22);
    }
}

void DrawTeddy(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xC08A52, 0xE0B070, 0xA06A42};
    const uint32_t fur = Pick(furs, 3, variant);
    const double cx = bw / 2;
    // Ears, head, belly, arms and feet are one path, so the ink follows the outer edge and no
    // lines show where they overlap. The patches and face come after the fur, which would cover
    // them.
    auto shape = [&] {
        Circle(cr, cx - bw * 0.28, 10, 9);
        Circle(cr, cx + bw * 0.28, 10, 9);
        Circle(cr, cx, 28, bw * 0.3);
        Ellipse(cr, cx, 68, bw * 0.3, 24);
        Ellipse(cr, cx - bw * 0.36, 60, bw * 0.12, 9);
        Ellipse(cr, cx + bw * 0.36, 60, bw * 0.12, 9);
        Ellipse(cr, cx - bw * 0.22, 90, bw * 0.15, 9);
        Ellipse(cr, cx + bw * 0.22, 90, bw * 0.15, 9);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, fur);
    Circle(cr, cx - bw * 0.28, 10, 4.5);
    Fill(cr, 0xF2C8A0);
    Circle(cr, cx + bw * 0.28, 10, 4.5);
    Fill(cr, 0xF2C8A0);
    Ellipse(cr, cx, 70, bw * 0.17, 14);
    Fill(cr, 0xF2C8A0);
    Ellipse(cr, cx, 36, bw * 0.12, 7);
    Fill(cr, 0xF2C8A0);
    Ellipse(cr, cx, 33, 3.5, 2.5);
    Fill(cr, 0x2A1A14);
    Eye(cr, cx - bw * 0.1, 24, 3);
    Eye(cr, cx + bw * 0.1, 24, 3);
    Smile(cr, cx, 40, 4);
    // The points go corner to opposite corner, so the sides cross at (cx, 52) and make the two
    // triangles of a bow tie. Taken in order round the edge, the same points would give a plain
    // rectangle.
    cairo_move_to(cr, cx - 9, 48);
    cairo_line_to(cr, cx + 9, 56);
    cairo_line_to(cr, cx + 9, 48);
    cairo_line_to(cr, cx - 9, 56);
    cairo_close_path(cr);
    Fill(cr, 0xF25C54);
}
