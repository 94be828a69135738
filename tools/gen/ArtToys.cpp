// The other drawings of common made things: cars, trains, tractors, cups and cakes.
#include "ArtKinds.h"
#include "ArtKit.h"
#include "Text.h"

// A round little car, one high dome from bumper to bumper, two windows in its roof.
void DrawCarBeetle(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x3BCEAC, 0xEE6FD8, 0xF7934C, 0x5E8BF2};
    const uint32_t c = Pick(colours, 4, variant);
    const double s = bw / 160;
    // Two curves meet at the top of the dome, at 80, 4. The control points on both sides of it, at
    // 50 and 110, are also at height 4, so the curves join level and leave no peak.
    auto body = [&] {
        cairo_move_to(cr, 4 * s, 80);
        cairo_curve_to(cr, 8 * s, 44, 50 * s, 4, 80 * s, 4);
        cairo_curve_to(cr, 110 * s, 4, 152 * s, 44, 156 * s, 80);
        cairo_close_path(cr);
    };
    body();
    InkPass(cr);
    body();
    Fill(cr, c);
    cairo_move_to(cr, 46 * s, 46);
    cairo_curve_to(cr, 52 * s, 26, 66 * s, 20, 76 * s, 20);
    cairo_line_to(cr, 76 * s, 46);
    cairo_close_path(cr);
    Detail(cr, 0xA8DEFF);
    cairo_move_to(cr, 84 * s, 20);
    cairo_curve_to(cr, 96 * s, 20, 110 * s, 28, 116 * s, 46);
    cairo_line_to(cr, 84 * s, 46);
    cairo_close_path(cr);
    Detail(cr, 0xA8DEFF);
    Circle(cr, 148 * s, 60, 5);
    Detail(cr, 0xFFF2A8, 2);
    // The bumper strip runs from 2 to 158, 2 units past the body at each end. It comes before the
    // wheels so that they cover it.
    RoundedRect(cr, 2 * s, 72, 156 * s, 8, 4);
    Detail(cr, 0xD8D8E0, 2);
    Wheel(cr, 40 * s, 82, 15);
    Wheel(cr, 120 * s, 82, 15);
}

// A low racing car with a spoiler at the back, a driver's helmet and a number.
void DrawRacingCar(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0xFFD23F, 0x5E8BF2, 0x3BB84A};
    const uint32_t c = Pick(colours, 4, variant);
    const double s = bw / 160;
    auto body = [&] {
        Polygon(cr, s, {{4, 84}, {4, 62}, {40, 56}, {60, 44}, {96, 44}, {110, 58}, {156, 66}, {156, 84}});
        // The post goes down to 62, below the sloping body edge at that place, so it joins the
        // body without a gap. The wing on top ends at 35, 1 unit below the post's top.
        cairo_rectangle(cr, 12 * s, 34, 7 * s, 28);
        RoundedRect(cr, 2 * s, 26, 30 * s, 9, 3);
    };
    auto helmet = [&] { Circle(cr, 78 * s, 40, 15); };
    helmet();
    InkPass(cr);
    body();
    InkPass(cr);
    // The helmet is filled before the body. It spans 25 to 55 while the body's edge there is at
    // 44, so the body hides its lower part and the driver seems to sit inside.
    helmet();
    Fill(cr, 0xFFFFFF);
    cairo_rectangle(cr, 76 * s, 34, 20 * s, 8);
    Fill(cr, 0x2A2440);
    body();
    Fill(cr, c);
    Circle(cr, 120 * s, 70, 10);
    Detail(cr, 0xFFFFFF, 2);
    // The text is given the same point as the disc above, so the two must be moved together.
    DrawText(cr, "1", "DejaVu Sans Bold 11", 120 * s, 70, inkColour);
    RoundedRect(cr, 4 * s, 74, 152 * s, 6, 3);
    Fill(cr, Darker(c, 0.25));
    Wheel(cr, 36 * s, 82, 16);
    Wheel(cr, 128 * s, 82, 16);
}

// A steam engine pulling one open wagon of toys.
void DrawTrainWagon(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0xF25C54 : 0x5E8BF2;
    const double s = bw / 150;
    auto engine = [&] {
        cairo_rectangle(cr, 104 * s, 20, 40 * s, 56);
        RoundedRect(cr, 62 * s, 40, 50 * s, 36, 8);
        cairo_rectangle(cr, 70 * s, 18, 14 * s, 24);
        cairo_rectangle(cr, 100 * s, 12, 48 * s, 10);
    };
    auto wagon = [&] {
        cairo_rectangle(cr, 4 * s, 44, 52 * s, 32);
        // This bar is the coupling. It runs from 54 to 64, overlapping the wagon, which ends at
        // 56, and the engine, which starts at 62, by 2 units each.
        cairo_rectangle(cr, 54 * s, 60, 10 * s, 6);
    };
    wagon();
    InkPass(cr);
    engine();
    InkPass(cr);
    wagon();
    Fill(cr, 0xFFD23F);
    Circle(cr, 18 * s, 40, 9);
    Detail(cr, 0xEE6FD8, 2);
    RoundedRect(cr, 30 * s, 30, 18 * s, 16, 3);
    Detail(cr, 0x3BCEAC, 2);
    // The engine is filled after the wagon and so covers the end of the coupling. The funnel and
    // roof rectangles that follow repeat numbers from the lambda to give those parts a dark
    // colour.
    engine();
    Fill(cr, c);
    cairo_rectangle(cr, 70 * s, 18, 14 * s, 24);
    Fill(cr, 0x3A3A44);
    cairo_rectangle(cr, 100 * s, 12, 48 * s, 10);
    Fill(cr, 0x3A3A44);
    Window(cr, 114 * s, 28, 22 * s, 20, 3);
    // The small wheels reach down to 84 + 11 = 95 and the big one to 82 + 14 = 96, so they stand
    // on nearly the same ground although their centres differ.
    for (double x : {18.0, 44.0, 76.0, 98.0}) Wheel(cr, x * s, 84, 11);
    Wheel(cr, 128 * s, 82, 14);
}

// A fast modern train with a long round nose and a stripe along its windows.
void DrawTrainFast(cairo_t* cr, int variant, double bw) {
    const uint32_t stripes[] = {0xF25C54, 0x3B8FF2, 0x3BB84A};
    const double s = bw / 150;
    auto body = [&] {
        cairo_move_to(cr, 4 * s, 80);
        cairo_line_to(cr, 4 * s, 28);
        cairo_line_to(cr, 90 * s, 28);
        // The first control point is level with the roof and the second lies straight above the
        // end point, so the nose leaves the roof without a corner and comes down upright at 148.
        cairo_curve_to(cr, 130 * s, 28, 148 * s, 60, 148 * s, 80);
        cairo_close_path(cr);
    };
    body();
    InkPass(cr);
    body();
    Fill(cr, 0xF4F4FA);
    cairo_move_to(cr, 96 * s, 36);
    cairo_curve_to(cr, 116 * s, 36, 128 * s, 46, 134 * s, 56);
    cairo_line_to(cr, 100 * s, 56);
    cairo_close_path(cr);
    Detail(cr, 0xA8DEFF);
    // The windows start at 10, 31, 52 and 73 and are 15 wide. The last ends at 88, which leaves 8
    // units before the front window at 96.
    for (int i = 0; i < 4; ++i) Window(cr, (10 + i * 21) * s, 38, 15 * s, 16, 3);
    cairo_rectangle(cr, 4 * s, 62, 142 * s, 8);
    Fill(cr, Pick(stripes, 3, variant));
    Circle(cr, 140 * s, 72, 3.5);
    Fill(cr, 0xFFF2A8);
    for (double x : {22.0, 48.0, 104.0, 128.0}) Wheel(cr, x * s, 84, 10);
}

// A tractor with a loader: a big bucket on two arms in front, the driver's cab behind.
void DrawTractorLoader(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0xFFC23F : 0x3B8FF2;
    const double s = bw / 130;
    auto arm = [&] { Polygon(cr, s, {{50, 40}, {108, 50}, {108, 58}, {50, 50}}); };
    auto bucket = [&] { Polygon(cr, s, {{104, 42}, {128, 46}, {128, 84}, {100, 84}, {108, 62}}); };
    auto body = [&] {
        cairo_rectangle(cr, 6 * s, 8, 48 * s, 50);
        RoundedRect(cr, 40 * s, 44, 56 * s, 30, 6);
    };
    // Ink and fill both go arm, bucket, body. The bucket then covers the arm's tip at 108 and the
    // body covers its root at 50, so neither joint shows a loose end.
    arm();
    InkPass(cr);
    bucket();
    InkPass(cr);
    body();
    InkPass(cr);
    arm();
    Fill(cr, 0x5A5A64);
    bucket();
    Fill(cr, 0x8A8A94);
    body();
    Fill(cr, c);
    Window(cr, 14 * s, 16, 32 * s, 24, 4);
    Wheel(cr, 26 * s, 72, 25);
    Wheel(cr, 84 * s, 82, 15);
    // The hub shares its centre with the big wheel and is painted after it, so a change to 26 or
    // 72 belongs in both lines.
    Circle(cr, 26 * s, 72, 10);
    Fill(cr, 0xF25C54);
}

// An old round tractor with one huge back wheel, a seat and a tall exhaust pipe.
void DrawTractorOld(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0xF7934C : 0xF25C54;
    const double s = bw / 130;
    auto body = [&] {
        RoundedRect(cr, 56 * s, 40, 70 * s, 34, 14);
        cairo_rectangle(cr, 100 * s, 8, 8 * s, 36);
        RoundedRect(cr, 14 * s, 30, 40 * s, 10, 4);
        cairo_rectangle(cr, 30 * s, 36, 8 * s, 20);
    };
    body();
    InkPass(cr);
    body();
    Fill(cr, c);
    // The pipe and the seat are painted again over the body colour. The seat's post is not
    // repeated, so it keeps the colour of the tractor.
    cairo_rectangle(cr, 100 * s, 8, 8 * s, 36);
    Fill(cr, 0x5A5A64);
    RoundedRect(cr, 14 * s, 30, 40 * s, 10, 4);
    Fill(cr, 0x3A3A44);
    // The slots start at 84, 96 and 108 and the last ends at 114, inside the bonnet, which ends at
    // 126. They are black at 0.2, so they work as a darker shade of either body colour.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, (84 + i * 12) * s, 48, 6 * s, 18);
        SetColour(cr, 0x000000, 0.2);
        cairo_fill(cr);
    }
    // The back wheel ends at 66 + 32 = 98 and the front one at 84 + 14 = 98, so both touch the
    // same ground. A new radius needs a new centre height to keep this.
    Wheel(cr, 36 * s, 66, 32);
    Circle(cr, 36 * s, 66, 14);
    Fill(cr, 0xFFD23F);
    Wheel(cr, 110 * s, 84, 14);
}

// A teacup on its saucer, a flower on its side.
void DrawTeacup(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFB8D0, 0xB8E0FF, 0xFFE08A};
    const uint32_t c = Pick(colours, 3, variant);
    const double s = bw / 120;
    auto cup = [&] {
        cairo_move_to(cr, 14 * s, 22);
        cairo_line_to(cr, 94 * s, 22);
        cairo_curve_to(cr, 94 * s, 66, 80 * s, 82, 54 * s, 82);
        cairo_curve_to(cr, 28 * s, 82, 14 * s, 66, 14 * s, 22);
        cairo_close_path(cr);
    };
    auto saucer = [&] { Ellipse(cr, 54 * s, 86, 52 * s, 11); };
    cairo_new_path(cr);
    cairo_arc(cr, 96 * s, 42, 13, -M_PI / 2, M_PI / 2);
    Line(cr, c, 6);
    saucer();
    InkPass(cr);
    cup();
    InkPass(cr);
    // The saucer is filled first because it begins at 75 and the cup goes down to 82; the cup then
    // hides the part behind it.
    saucer();
    Fill(cr, Lighter(c, 0.4));
    cup();
    Fill(cr, c);
    // The half width of 40 around 54 gives 14 to 94, exactly the cup's rim.
    Ellipse(cr, 54 * s, 23, 40 * s, 6);
    Fill(cr, 0xC8783A);
    for (int i = 0; i < 5; ++i) {
        // The petals are 72 degrees apart, 7 units from the middle. Neighbours are then about 8.2
        // apart with a radius of 5, so they overlap, and the yellow circle covers the small hole
        // left at the centre.
        const double a = i * 2 * M_PI / 5;
        Circle(cr, 54 * s + 7 * std::cos(a), 50 + 7 * std::sin(a), 5);
        Fill(cr, 0xFFFFFF);
    }
    Circle(cr, 54 * s, 50, 4);
    Fill(cr, 0xFFD23F);
}

// A tall striped mug with a big round handle.
void DrawMug(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x3BCEAC, 0xF7934C, 0x8A6AE8};
    const uint32_t c = Pick(colours, 3, variant);
    const double s = bw / 120;
    auto mug = [&] { RoundedRect(cr, 16 * s, 4, 66 * s, 94, 10); };
    cairo_new_path(cr);
    cairo_arc(cr, 84 * s, 50, 22, -M_PI / 2, M_PI / 2);
    Line(cr, c, 10);
    mug();
    InkPass(cr);
    mug();
    Fill(cr, c);
    // The bands lie at 24, 48 and 72, and the last ends at 81. They keep clear of the rounded
    // corners, so plain rectangles as wide as the mug do not stick out.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 16 * s, 24 + i * 24, 66 * s, 9);
        Fill(cr, 0xFFFFFF);
    }
    Ellipse(cr, 49 * s, 8, 30 * s, 4);
    Fill(cr, 0x8A4A2A);
}

// A cupcake in a pleated paper case, a swirl of cream and a cherry on top.
void DrawCupcake(cairo_t* cr, int variant, double bw) {
    const uint32_t creams[] = {0xFFB8D8, 0xFFF1C8, 0xC8E8FF};
    const double s = bw / 100;
    auto cherry = [&] { Circle(cr, 54 * s, 12, 9); };
    // The tiers overlap in height, 38 to 66, 25 to 51 and 15 to 37, so the swirl is one closed
    // mass.
    auto cream = [&] {
        Ellipse(cr, 50 * s, 52, 44 * s, 14);
        Ellipse(cr, 50 * s, 38, 34 * s, 13);
        Ellipse(cr, 50 * s, 26, 22 * s, 11);
    };
    auto paper = [&] { Polygon(cr, s, {{10, 56}, {90, 56}, {78, 98}, {22, 98}}); };
    cherry();
    InkPass(cr);
    paper();
    InkPass(cr);
    cream();
    InkPass(cr);
    paper();
    Fill(cr, 0x5E8BF2);
    SetColour(cr, 0x3B6FD8);
    cairo_set_line_width(cr, 2.5);
    // The pleats join points at sixths of the top edge, 80 wide from 10, to the same sixths of the
    // bottom edge, 56 wide from 22. The first leans from 23.3 to 31.3 and the third is upright at
    // 50. Counts 0 and 6 would be the sides themselves and are left out.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, (10 + 80 * i / 6.0) * s, 58);
        cairo_line_to(cr, (22 + 56 * i / 6.0) * s, 97);
    }
    cairo_stroke(cr);
    // The cream reaches down to 66 and the case starts at 56, so it is filled after the case and
    // its pleats to hang over them.
    cream();
    Fill(cr, Pick(creams, 3, variant));
    const double sprinkles[][2] = {{30, 48}, {44, 40}, {62, 46}, {70, 54}, {38, 56}, {56, 30}};
    const uint32_t bits[] = {0xF25C54, 0x3BCEAC, 0xFFD23F};
    // The 6 must match the rows in sprinkles. With i % 3 each of the three colours is used twice.
    for (int i = 0; i < 6; ++i) {
        RoundedRect(cr, sprinkles[i][0] * s, sprinkles[i][1], 6 * s, 3, 1.5);
        Fill(cr, bits[i % 3]);
    }
    cherry();
    Fill(cr, 0xE8303A);
    Shine(cr, 51 * s, 9, 3, 2);
}

// A slice of layered cake, cream between the layers and a strawberry on top.
void DrawCakeSlice(cairo_t* cr, int variant, double bw) {
    const uint32_t sponges[] = {0xF7D8A0, 0xB07A52, 0xFFE8C0};
    const double s = bw / 100;
    auto slice = [&] { Polygon(cr, s, {{4, 98}, {4, 42}, {96, 26}, {96, 98}}); };
    auto berry = [&] { Ellipse(cr, 70 * s, 20, 11 * s, 12); };
    berry();
    InkPass(cr);
    slice();
    InkPass(cr);
    slice();
    Fill(cr, Pick(sponges, 3, variant));
    // This layer follows the slanted top of the slice and is 12 deep at both ends: 42 to 54 at the
    // left, 26 to 38 at the right.
    Polygon(cr, s, {{4, 42}, {96, 26}, {96, 38}, {4, 54}});
    Fill(cr, 0xFFFFFF);
    cairo_rectangle(cr, 4 * s, 64, 92 * s, 8);
    Fill(cr, 0xFF8FB8);
    cairo_rectangle(cr, 4 * s, 82, 92 * s, 6);
    Fill(cr, 0xFFFFFF);
    // Inked first but filled after the slice, the berry ends at 32, a little below the top edge
    // there, and so rests in front of it.
    berry();
    Fill(cr, 0xF2423A);
    Polygon(cr, s, {{62, 10}, {70, 14}, {78, 10}, {72, 6}, {68, 6}});
    Fill(cr, 0x3BB84A);
}

// A wall clock: a square wooden case with a pointed top and a pendulum below the face.
void DrawWallClock(cairo_t* cr, int variant, double bw) {
    const uint32_t woods[] = {0xB0703A, 0x8A5430, 0xC88A50};
    const uint32_t wood = Pick(woods, 3, variant);
    const double s = bw / 95, cx = 47.5 * s;
    auto shape = [&] {
        // The outline is a mirror image about 47.5: 14 pairs with 81 and 29 with 66. A corner that
        // moves needs its partner moved the same way.
        Polygon(cr, s, {{14, 20}, {47.5, 2}, {81, 20}, {81, 62}, {66, 62}, {66, 98}, {29, 98}, {29, 62}, {14, 62}});
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, wood);
    ClockFace(cr, cx, 38, 22);
    RoundedRect(cr, 35 * s, 64, 25 * s, 30, 4);
    Detail(cr, 0x3A2A22, 2);
    cairo_move_to(cr, cx, 66);
    // The rod ends at 82, inside the weight, which spans 79 to 89. Both use the same unscaled
    // shift of 4, which makes the pendulum swing to the right.
    cairo_line_to(cr, cx + 4, 82);
    SetColour(cr, 0xFFD23F);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Circle(cr, cx + 4, 84, 5);
    Detail(cr, 0xFFD23F, 2);
}
