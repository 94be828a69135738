// Food: apple, pear, cherry, strawberry, banana, lemon, grapes, watermelon, carrot, cake,
// ice cream.
#include "ArtKinds.h"
#include "ArtKit.h"

void DrawApple(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    // Both halves use the same offsets left and right of cx and meet at the dip (cx, 24) and the
    // base (cx, 92). The control points at 0.54 of bw lie outside the box, but the curve itself
    // reaches only about 0.46, within the half width of 0.5.
    auto apple = [&] {
        cairo_move_to(cr, cx, 24);
        cairo_curve_to(cr, cx + bw * 0.3, 10, cx + bw * 0.54, 30, cx + bw * 0.44, 64);
        cairo_curve_to(cr, cx + bw * 0.36, 94, cx + bw * 0.12, 100, cx, 92);
        cairo_curve_to(cr, cx - bw * 0.12, 100, cx - bw * 0.36, 94, cx - bw * 0.44, 64);
        cairo_curve_to(cr, cx - bw * 0.54, 30, cx - bw * 0.3, 10, cx, 24);
        cairo_close_path(cr);
    };
    // Leaf offsets are plain units and not shares of bw, so the leaf keeps its size when the apple
    // gets wider.
    auto leaf = [&] {
        cairo_move_to(cr, cx + 2, 18);
        cairo_curve_to(cr, cx + 8, 2, cx + 26, 2, cx + 30, 6);
        cairo_curve_to(cr, cx + 24, 18, cx + 10, 20, cx + 2, 18);
        cairo_close_path(cr);
    };
    // The stem starts at 26, just under the dip at 24, so the apple's fill hides its lower end.
    cairo_move_to(cr, cx, 26);
    cairo_curve_to(cr, cx, 16, cx - 2, 8, cx - 6, 3);
    Line(cr, 0x8A5A30, 3);
    leaf();
    InkPass(cr);
    apple();
    InkPass(cr);
    leaf();
    Fill(cr, 0x5CC45A);
    apple();
    // Every third variant is green: 2 and 5 are, while 0, 1, 3 and 4 are red.
    Fill(cr, variant % 3 == 2 ? 0x8ED04A : 0xE8383A);
    Shine(cr, cx - bw * 0.22, 42, bw * 0.08, 10);
}

void DrawPear(cairo_t* cr, int variant, double bw) {
    const double cx = bw / 2;
    // Built like the apple from mirrored offsets about cx, but with a narrow neck: the sides pass
    // through 0.32 of bw at y 56 before swelling out towards the base.
    auto pear = [&] {
        cairo_move_to(cr, cx, 14);
        cairo_curve_to(cr, cx + bw * 0.2, 14, cx + bw * 0.18, 40, cx + bw * 0.32, 56);
        cairo_curve_to(cr, cx + bw * 0.56, 84, cx + bw * 0.3, 99, cx, 98);
        cairo_curve_to(cr, cx - bw * 0.3, 99, cx - bw * 0.56, 84, cx - bw * 0.32, 56);
        cairo_curve_to(cr, cx - bw * 0.18, 40, cx - bw * 0.2, 14, cx, 14);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, cx, 16);
    cairo_curve_to(cr, cx, 8, cx + 3, 4, cx + 6, 2);
    Line(cr, 0x8A5A30, 3);
    pear();
    InkPass(cr);
    pear();
    // Odd variants are yellow and even ones green.
    Fill(cr, variant % 2 ? 0xF2CF4A : 0xB8D84A);
    Shine(cr, cx - bw * 0.18, 68, bw * 0.08, 10);
}

void DrawCherry(cairo_t* cr, int, double bw) {
    const double s = bw / 90;
    // Both stalks end at (56, 8), where the leaf also starts, so these points move together. The
    // lower ends lie inside the fruits, whose tops are at 58, and are covered by the red fill.
    cairo_move_to(cr, 26 * s, 66);
    cairo_curve_to(cr, 30 * s, 40, 44 * s, 20, 56 * s, 8);
    cairo_move_to(cr, 66 * s, 70);
    cairo_curve_to(cr, 64 * s, 44, 60 * s, 24, 56 * s, 8);
    Line(cr, 0x5C9A3A, 3);
    auto leaf = [&] {
        cairo_move_to(cr, 56 * s, 8);
        cairo_curve_to(cr, 66 * s, 0, 84 * s, 2, 88 * s, 10);
        cairo_curve_to(cr, 78 * s, 18, 64 * s, 16, 56 * s, 8);
        cairo_close_path(cr);
    };
    leaf();
    InkPass(cr);
    leaf();
    Fill(cr, 0x5CC45A);
    // Both fruits are inked before either is filled, so the ink of the second can't fall on the
    // colour of the first. At s = 1 they are only 2 units apart, with edges at 44 and 46.
    for (const double x : {24.0, 66.0}) {
        Circle(cr, x * s, 78, 20);
        InkPass(cr);
    }
    for (const double x : {24.0, 66.0}) {
        Circle(cr, x * s, 78, 20);
        Fill(cr, 0xD8203A);
        Shine(cr, (x - 8) * s, 70, 5, 4);
    }
}

void DrawStrawberry(cairo_t* cr, int, double bw) {
    const double cx = bw / 2;
    auto berry = [&] {
        cairo_move_to(cr, cx, 98);
        cairo_curve_to(cr, cx - bw * 0.3, 84, cx - bw * 0.52, 50, cx - bw * 0.4, 28);
        cairo_curve_to(cr, cx - bw * 0.3, 14, cx + bw * 0.3, 14, cx + bw * 0.4, 28);
        cairo_curve_to(cr, cx + bw * 0.52, 50, cx + bw * 0.3, 84, cx, 98);
        cairo_close_path(cr);
    };
    auto top = [&] {
        for (int i = 0; i < 5; ++i) {
            // The five leaf angles run from 27 to 153 degrees in steps of 31.5. The middle one, at
            // 90 degrees, points straight down to y 36, while the outer two end near y 28. Two
            // points 8 apart give each leaf a blunt tip.
            const double a = M_PI * (0.15 + 0.175 * i);
            cairo_move_to(cr, cx, 18);
            cairo_line_to(cr, cx - bw * 0.34 * std::cos(a) - 4, 22 + 14 * std::sin(a));
            cairo_line_to(cr, cx - bw * 0.34 * std::cos(a) + 4, 22 + 14 * std::sin(a));
            cairo_close_path(cr);
        }
        RoundedRect(cr, cx - 3, 2, 6, 16, 3);
    };
    berry();
    InkPass(cr);
    top();
    InkPass(cr);
    berry();
    Fill(cr, 0xF2303F);
    top();
    Fill(cr, 0x4FB848);
    // The dice are made here from a constant, so the scatter takes nothing from the caller but the
    // box width.
    Dice dice(7);
    for (int i = 0; i < 14; ++i) {
        // y is drawn first because the sideways spread depends on it: for a bw of 100 it is about
        // 24 each way at y 36 and about 9 at y 84, which keeps the seeds inside the narrowing
        // berry. Changing the order of the draws changes the pattern.
        const double y = dice.Range(36, 84), spread = (98 - y) / 98.0 * bw * 0.32 + 4;
        Ellipse(cr, cx + dice.Range(-spread, spread), y, 1.8, 2.6);
        Fill(cr, 0xFFE27A);
    }
}

void DrawBanana(cairo_t* cr, int, double bw) {
    const double s = bw / 150;
    auto banana = [&] {
        // An upper and a lower curve make the crescent, and the rectangle adds the stub over its
        // left end. The stub is part of the path for the ink and is then filled again in brown.
        cairo_move_to(cr, 10 * s, 16);
        cairo_curve_to(cr, 30 * s, 72, 110 * s, 82, 144 * s, 40);
        cairo_curve_to(cr, 140 * s, 90, 40 * s, 110, 4 * s, 30);
        cairo_close_path(cr);
        cairo_rectangle(cr, 2 * s, 8, 12 * s, 14);
    };
    banana();
    InkPass(cr);
    banana();
    Fill(cr, 0xFFDE4A);
    cairo_rectangle(cr, 2 * s, 8, 12 * s, 14);
    Fill(cr, 0x7A5A30);
    // An open curve, stroked and not filled, shades the fruit along its length.
    cairo_move_to(cr, 24 * s, 50);
    cairo_curve_to(cr, 50 * s, 80, 100 * s, 80, 136 * s, 54);
    SetColour(cr, 0xE8B830);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}


// Yellow, with the little nub at each end that tells a lemon from an orange.
void DrawLemon(cairo_t* cr, int, double bw) {
    const double s = bw / 135;
    // The two wide curves between x 20 and 116 make the body; the short ones out to x 4 and x 131
    // make the nubs.
    auto lemon = [&] {
        cairo_move_to(cr, 4 * s, 52);
        cairo_curve_to(cr, 10 * s, 46, 14 * s, 44, 20 * s, 36);
        cairo_curve_to(cr, 40 * s, 8, 96 * s, 8, 116 * s, 36);
        cairo_curve_to(cr, 120 * s, 44, 126 * s, 46, 131 * s, 52);
        cairo_curve_to(cr, 126 * s, 58, 120 * s, 60, 116 * s, 66);
        cairo_curve_to(cr, 96 * s, 94, 40 * s, 94, 20 * s, 66);
        cairo_curve_to(cr, 14 * s, 60, 10 * s, 58, 4 * s, 52);
        cairo_close_path(cr);
    };
    auto leaf = [&] {
        cairo_move_to(cr, 60 * s, 20);
        cairo_curve_to(cr, 66 * s, 4, 86 * s, 0, 96 * s, 4);
        cairo_curve_to(cr, 88 * s, 18, 72 * s, 22, 60 * s, 20);
        cairo_close_path(cr);
    };
    leaf();
    InkPass(cr);
    lemon();
    InkPass(cr);
    // Leaf before lemon, so the fruit covers the leaf's base at (60, 20), which lies below the
    // fruit's upper edge.
    leaf();
    Fill(cr, 0x5CC45A);
    lemon();
    Fill(cr, 0xFFE34A);
    for (int i = 0; i < 6; ++i) {
        // Pores step 11 to the right from x 42 to 97, with y switching between 60 and 68.
        Circle(cr, (42 + i * 11) * s, 60 + (i % 2) * 8, 1.6);
        Fill(cr, 0xE8C030);
    }
    Shine(cr, 48 * s, 34, 14 * s, 6);
}

void DrawGrapes(cairo_t* cr, int, double bw) {
    const double s = bw / 80;
    auto bunch = [&] {
        // Each row is a count and a height. Subtracting (count - 1) / 2 centres it on x 40: four
        // grapes stand at 11.5, 30.5, 49.5 and 68.5. The counts are doubles, so the half is kept;
        // whole numbers would push the even rows to one side.
        const double rows[][2] = {{4, 34}, {3, 52}, {2, 70}, {1, 86}};
        for (const auto& row : rows)
            for (int i = 0; i < int(row[0]); ++i) Circle(cr, (40 + (i - (row[0] - 1) / 2) * 19) * s, row[1], 11);
    };
    auto leaf = [&] {
        cairo_move_to(cr, 42 * s, 20);
        cairo_curve_to(cr, 46 * s, 4, 66 * s, 0, 76 * s, 6);
        cairo_curve_to(cr, 70 * s, 20, 54 * s, 24, 42 * s, 20);
        cairo_close_path(cr);
    };
    cairo_move_to(cr, 40 * s, 24);
    cairo_line_to(cr, 36 * s, 4);
    Line(cr, 0x8A5A30, 3);
    leaf();
    InkPass(cr);
    bunch();
    InkPass(cr);
    leaf();
    Fill(cr, 0x5CC45A);
    // The same table and the same x formula as in bunch(); both must change together or the grapes
    // leave their ink.
    const double rows[][2] = {{4, 34}, {3, 52}, {2, 70}, {1, 86}};
    for (const auto& row : rows)
        for (int i = 0; i < int(row[0]); ++i) {
            const double x = (40 + (i - (row[0] - 1) / 2) * 19) * s;
            Circle(cr, x, row[1], 11);
            // The grapes are painted one at a time so that each stays distinct: they are 22 across
            // but only 19 apart, and each covers a little of the one before it.
            Detail(cr, 0x9A5AD0, 2);
            Shine(cr, x - 4 * s, row[1] - 4, 3, 2.5);
        }
}

// A slice: green rind, white band, red flesh with black seeds.
void DrawWatermelon(cairo_t* cr, int, double bw) {
    const double sx = bw / 160;
    auto slice = [&](double r) {
        ScaledPath(cr, 80 * sx, 14, sx, [&] {
            cairo_move_to(cr, -r, 0);
            // Going from pi down to 0 passes through pi / 2, which is downwards in cairo, so the
            // half disc hangs below its flat edge. cairo_arc with the same angles would bulge
            // upwards.
            cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
            cairo_close_path(cr);
        });
    };
    slice(76);
    InkPass(cr);
    slice(76);
    Fill(cr, 0x3FA84A);
    // The slices shrink from 76 to 68 to 62 about one centre, leaving a rind 8 wide and a white
    // band 6 wide. They share the flat top edge, so the bands show only along the curve.
    slice(68);
    Fill(cr, 0xF4FFE0);
    slice(62);
    Fill(cr, 0xF2445A);
    // Offsets from the middle of the flat edge. The farthest seed, (2, 52), is about 52 away, well
    // inside the flesh radius of 62.
    const double seeds[][2] = {{-34, 20}, {-12, 30}, {12, 28}, {34, 18}, {-22, 44}, {2, 52}, {24, 42}};
    for (const auto& sd : seeds) {
        Ellipse(cr, (80 + sd[0]) * sx, 14 + sd[1], 2.6, 4);
        Fill(cr, 0x2A1A14);
    }
    Eye(cr, 66 * sx, 24, 3.5);
    Eye(cr, 94 * sx, 24, 3.5);
    Smile(cr, 80 * sx, 36, 7);
}

void DrawCarrot(cairo_t* cr, int, double bw) {
    const double s = bw / 55;
    auto root = [&] {
        cairo_move_to(cr, 6 * s, 30);
        cairo_curve_to(cr, 6 * s, 20, 49 * s, 20, 49 * s, 30);
        cairo_curve_to(cr, 46 * s, 56, 34 * s, 84, 28 * s, 98);
        cairo_curve_to(cr, 22 * s, 84, 9 * s, 56, 6 * s, 30);
        cairo_close_path(cr);
    };
    auto leaves = [&] {
        Ellipse(cr, 18 * s, 12, 6 * s, 12);
        Ellipse(cr, 28 * s, 9, 6 * s, 12);
        Ellipse(cr, 38 * s, 12, 6 * s, 12);
    };
    // Leaves are inked and filled ahead of the root, so the root lies on top wherever they meet.
    leaves();
    InkPass(cr);
    root();
    InkPass(cr);
    leaves();
    Fill(cr, 0x4FB848);
    root();
    Fill(cr, 0xFF8A2B);
    SetColour(cr, 0xC8641E);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 4; ++i) {
        // half shrinks with the root, from 21.5 * s at y 30: about 18.8 at y 40 and 9.1 at y 76
        // when s is 1. Each mark runs from 0.6 to 0.1 of it, left of the middle line at 27.5, so
        // the marks get shorter towards the tip.
        const double y = 40 + i * 12, half = (49 - 6) * s / 2 * (1 - (y - 30) / 80.0);
        cairo_move_to(cr, 27.5 * s - half * 0.6, y);
        cairo_line_to(cr, 27.5 * s - half * 0.1, y);
    }
    cairo_stroke(cr);
}

void DrawCake(cairo_t* cr, int, double bw) {
    const double s = bw / 100;
    // Layers, candle and flame are inked as one path, then each part is rebuilt below for its own
    // colour. The shapes overlap slightly, as with the candle, which ends at 32, and the upper
    // layer, which starts at 30.
    auto cake = [&] {
        RoundedRect(cr, 6 * s, 56, 88 * s, 42, 8);
        RoundedRect(cr, 20 * s, 30, 60 * s, 30, 8);
        cairo_rectangle(cr, 46 * s, 10, 8 * s, 22);
        Ellipse(cr, 50 * s, 7, 5 * s, 7);
    };
    cake();
    InkPass(cr);
    RoundedRect(cr, 6 * s, 56, 88 * s, 42, 8);
    Fill(cr, 0xF7C89A);
    RoundedRect(cr, 20 * s, 30, 60 * s, 30, 8);
    Fill(cr, 0xF7C89A);
    // Pink icing dripping down each layer.
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 is the wide lower one and layer 1 the upper; these values repeat the rectangles
        // above.
        const double x0 = (layer ? 20 : 6) * s, w = (layer ? 60 : 88) * s, y = layer ? 30 : 56;
        cairo_move_to(cr, x0, y + 8);
        cairo_line_to(cr, x0, y + 4);
        cairo_curve_to(cr, x0, y, x0 + 2, y, x0 + 8, y);
        cairo_line_to(cr, x0 + w - 8, y);
        cairo_curve_to(cr, x0 + w - 2, y, x0 + w, y, x0 + w, y + 4);
        const int drips = layer ? 4 : 6;
        // The path is at the right end by now, so the drips are counted down to run back left. On
        // the lower layer with s = 1 they end at x 86.7 first and 13.3 last, and closing the path
        // returns to the left edge.
        for (int i = drips; i > 0; --i) {
            const double xa = x0 + w * i / drips, xb = x0 + w * (i - 0.5) / drips;
            cairo_curve_to(cr, xa, y + 12, xb, y + 16, xb, y + 10);
        }
        cairo_close_path(cr);
        Fill(cr, 0xFF8FB8);
    }
    // The candle is filled after the icing, so its foot stands in front of it.
    cairo_rectangle(cr, 46 * s, 10, 8 * s, 22);
    Fill(cr, 0x8FD3FF);
    Ellipse(cr, 50 * s, 7, 5 * s, 7);
    Fill(cr, 0xFFC23F);
    for (int i = 0; i < 4; ++i) {
        // The dots' tops, at 76, stay clear of the lower icing, whose drips cannot pass 72.
        Circle(cr, (18 + i * 21) * s, 80, 4);
        Fill(cr, 0xF25C54);
    }
}

void DrawIceCream(cairo_t* cr, int, double bw) {
    const double s = bw / 65;
    auto cone = [&] { Polygon(cr, s, {{8, 50}, {57, 50}, {32.5, 98}}); };
    auto scoops = [&] {
        Circle(cr, 20 * s, 46, 15);
        Circle(cr, 45 * s, 46, 15);
        Circle(cr, 32.5 * s, 26, 17);
        Circle(cr, 34 * s, 6, 5);
    };
    cone();
    InkPass(cr);
    // The scoops reach down to 61, past the cone's rim at 50, so they are both inked and filled
    // after the cone to sit over its edge.
    scoops();
    InkPass(cr);
    cone();
    Fill(cr, 0xE8B060);
    cairo_save(cr);
    cone();
    cairo_clip(cr);
    SetColour(cr, 0xB07A3A);
    cairo_set_line_width(cr, 2);
    // The slanted lines start well left of the cone and end well right of it, so the lattice
    // covers its full width, and the clip cuts off the rest. The restore also puts back the colour
    // and line width.
    for (int i = -3; i < 6; ++i) {
        cairo_move_to(cr, (i * 12) * s, 50);
        cairo_line_to(cr, (i * 12 + 40) * s, 98);
        cairo_move_to(cr, (i * 12 + 40) * s, 50);
        cairo_line_to(cr, (i * 12) * s, 98);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Circle(cr, 20 * s, 46, 15);
    Fill(cr, 0xFFF1DC);
    Circle(cr, 45 * s, 46, 15);
    Fill(cr, 0x9A6238);
    // The top scoop is filled after the two lower ones so that it covers where they meet, and the
    // cherry, which reaches 11, overlaps the scoop's top at 9.
    Circle(cr, 32.5 * s, 26, 17);
    Fill(cr, 0xFF8FB8);
    Circle(cr, 34 * s, 6, 5);
    Fill(cr, 0xD8203A);
    Shine(cr, 26 * s, 18, 5, 3.5);
}
