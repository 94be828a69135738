// Made things: house, car, bus, train, truck, boat, ball, umbrella, cup.
#include <initializer_list>

#include "ArtKinds.h"
#include "ArtKit.h"


// Draws a set of made things with cairo, each function putting one picture into a box bw wide and
// about 100 units tall. Horizontal positions grow with bw while vertical ones are plain numbers,
// so another bw stretches a picture sideways without making it taller. The main outlines are
// lambdas that only build a path, run once before InkPass and again before the fill. Ink for the
// big parts comes first, and whatever is painted later lies over what is already there, so the
// order of calls is the order of layers.
void DrawHouse(cairo_t* cr, int variant, double bw) {
    const uint32_t walls[] = {0xFFE7A8, 0xFFC8B0, 0xD8ECFF};
    const uint32_t roofs[] = {0xE8503A, 0x5E8BF2, 0xB0603A};
    const double cx = bw / 2;
    auto chimney = [&] { cairo_rectangle(cr, cx + bw * 0.2, 8, bw * 0.12, 30); };
    auto roof = [&] {
        cairo_move_to(cr, cx, 3);
        cairo_line_to(cr, bw - 2, 46);
        cairo_line_to(cr, 2, 46);
        cairo_close_path(cr);
    };
    auto wall = [&] { cairo_rectangle(cr, bw * 0.1, 42, bw * 0.8, 56); };
    chimney();
    InkPass(cr);
    wall();
    InkPass(cr);
    roof();
    InkPass(cr);
    // The fills follow the order of the ink. The roof goes last of the three because it must cover
    // the foot of the chimney, which reaches down to 38, and the top of the wall, which starts at
    // 42 while the eaves are at 46.
    chimney();
    Fill(cr, 0x9A6238);
    wall();
    // The 3 is the length of the array and has to be changed along with it when a colour is added
    // or removed.
    Fill(cr, Pick(walls, 3, variant));
    roof();
    Fill(cr, Pick(roofs, 3, variant));
    RoundedRect(cr, cx - bw * 0.1, 64, bw * 0.2, 34, 6);
    Detail(cr, 0x9A5A30);
    Circle(cr, cx + bw * 0.05, 82, 2);
    Fill(cr, 0xFFD23F);
    Window(cr, bw * 0.17, 54, bw * 0.18, 18, 3);
    Window(cr, bw * 0.65, 54, bw * 0.18, 18, 3);
    Circle(cr, cx, 30, 7);
    Fill(cr, 0xFFF1DC);
}

void DrawCar(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFD23F, 0x3BCEAC};
    const uint32_t c = Pick(colours, 4, variant);
    // The car is laid out on a grid 160 wide. With bw 160 s is 1; with bw 80 it is 0.5, so x 156
    // lands at 78. The radius 16 given to the wheels is not scaled.
    const double s = bw / 160;
    auto body = [&] {
        cairo_move_to(cr, 4 * s, 78);
        cairo_line_to(cr, 4 * s, 56);
        cairo_curve_to(cr, 4 * s, 46, 14 * s, 44, 30 * s, 42);
        cairo_line_to(cr, 48 * s, 14);
        cairo_curve_to(cr, 52 * s, 8, 58 * s, 6, 66 * s, 6);
        cairo_line_to(cr, 104 * s, 6);
        cairo_curve_to(cr, 112 * s, 6, 116 * s, 10, 120 * s, 14);
        cairo_line_to(cr, 136 * s, 42);
        cairo_curve_to(cr, 150 * s, 44, 156 * s, 48, 156 * s, 58);
        cairo_line_to(cr, 156 * s, 78);
        cairo_close_path(cr);
    };
    body();
    InkPass(cr);
    body();
    Fill(cr, c);
    // The panes stop at 80 and start again at 88, so a strip of body colour is left standing
    // between them.
    Polygon(cr, s, {{56, 16}, {80, 16}, {80, 40}, {42, 40}});
    Detail(cr, 0xA8DEFF);
    Polygon(cr, s, {{88, 16}, {110, 16}, {124, 40}, {88, 40}});
    Detail(cr, 0xA8DEFF);
    RoundedRect(cr, 144 * s, 50, 10 * s, 8, 3);
    Fill(cr, 0xFFF2A8);
    Wheel(cr, 40 * s, 80, 16);
    Wheel(cr, 120 * s, 80, 16);
}

void DrawBus(cairo_t* cr, int variant, double bw) {
    // A negative odd variant gives -1 here, which still counts as true, so it takes the same
    // colour as a positive odd one.
    const uint32_t c = variant % 2 ? 0xF25C54 : 0xFFC23F;
    const double s = bw / 180;
    auto body = [&] { RoundedRect(cr, 3 * s, 6, 174 * s, 76, 14); };
    body();
    InkPass(cr);
    body();
    Fill(cr, c);
    // Panes are 22 wide and start every 28, which leaves gaps of 6. The first covers 12 to 34 and
    // the last 124 to 146, ending 6 before the tall pane at 152.
    for (int i = 0; i < 5; ++i) Window(cr, (12 + i * 28) * s, 16, 22 * s, 24, 4);
    RoundedRect(cr, 152 * s, 16, 20 * s, 54, 4);
    Detail(cr, 0xA8DEFF);
    cairo_rectangle(cr, 4 * s, 50, 146 * s, 6);
    Fill(cr, 0xFFFFFF);
    Wheel(cr, 38 * s, 82, 15);
    Wheel(cr, 136 * s, 82, 15);
}

void DrawTrain(cairo_t* cr, int variant, double bw) {
    const uint32_t c = variant % 2 ? 0x5E8BF2 : 0x3BB84A;
    const double s = bw / 150;
    // All parts share one path, so one InkPass and one Fill serve the whole engine, and only the
    // parts with another colour are painted again.
    auto shape = [&] {
        cairo_rectangle(cr, 90 * s, 14, 52 * s, 66);        // cab
        RoundedRect(cr, 8 * s, 38, 90 * s, 42, 10);          // boiler
        cairo_rectangle(cr, 20 * s, 10, 20 * s, 30);         // chimney
        cairo_rectangle(cr, 84 * s, 6, 64 * s, 10);          // cab roof
        Polygon(cr, s, {{8, 70}, {2, 88}, {20, 88}});
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, c);
    // This rectangle and the roof below repeat numbers from shape. If one copy moves, the other
    // must move too, or the colour no longer meets its outline.
    cairo_rectangle(cr, 20 * s, 10, 20 * s, 30);
    Fill(cr, 0x3A3A44);
    cairo_rectangle(cr, 84 * s, 6, 64 * s, 10);
    Fill(cr, 0xF25C54);
    Window(cr, 102 * s, 24, 28 * s, 24, 4);
    Circle(cr, 12 * s, 56, 5);
    Fill(cr, 0xFFF2A8);
    Wheel(cr, 30 * s, 84, 12);
    Wheel(cr, 64 * s, 84, 12);
    Wheel(cr, 116 * s, 82, 14);
}

void DrawTruck(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x3BB8A4, 0xF7934C, 0x5E8BF2};
    const double s = bw / 155;
    auto cargo = [&] { cairo_rectangle(cr, 4 * s, 8, 92 * s, 66); };
    auto cab = [&] {
        Polygon(cr, s, {{96, 74}, {96, 26}, {128, 26}, {150, 50}, {150, 74}});
    };
    cargo();
    InkPass(cr);
    cab();
    InkPass(cr);
    cargo();
    Fill(cr, Pick(colours, 3, variant));
    cab();
    Fill(cr, 0xF25C54);
    Polygon(cr, s, {{104, 32}, {124, 32}, {140, 50}, {104, 50}});
    Detail(cr, 0xA8DEFF);
    // The stripes start at 14, 42 and 70, and the last ends at 86, inside the cargo box that ends
    // at 96. cairo_fill clears the path, so each turn starts with a fresh rectangle.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, (14 + i * 28) * s, 16, 16 * s, 50);
        SetColour(cr, 0xFFFFFF, 0.35);
        cairo_fill(cr);
    }
    Wheel(cr, 30 * s, 80, 15);
    Wheel(cr, 124 * s, 80, 15);
}

void DrawBoat(cairo_t* cr, int variant, double bw) {
    const uint32_t sails[] = {0xFFFFFF, 0xFFE27A, 0xFFC8D8};
    const uint32_t hulls[] = {0xE8503A, 0x5E8BF2, 0x3BB8A4};
    const double s = bw / 130;
    auto hull = [&] {
        Polygon(cr, s, {{3, 66}, {127, 66}, {106, 96}, {22, 96}});
    };
    auto sail = [&] {
        Polygon(cr, s, {{66, 6}, {66, 60}, {20, 60}});
        Polygon(cr, s, {{72, 14}, {112, 60}, {72, 60}});
    };
    auto flag = [&] {
        Polygon(cr, s, {{69, 2}, {88, 8}, {69, 14}});
    };
    // The mast comes before everything else so that the flag and hull can cover parts of it. Its
    // foot at 68 lies below the hull's top edge at 66, which hides the end, and it stays in view
    // between the sails, whose inner edges are at 66 and 72.
    cairo_move_to(cr, 69 * s, 3);
    cairo_line_to(cr, 69 * s, 68);
    Line(cr, 0x9A6238, 3);
    flag();
    InkPass(cr);
    sail();
    InkPass(cr);
    hull();
    InkPass(cr);
    flag();
    Fill(cr, 0xF25C54);
    sail();
    Fill(cr, Pick(sails, 3, variant));
    hull();
    Fill(cr, Pick(hulls, 3, variant));
    cairo_rectangle(cr, 10 * s, 74, 110 * s, 5);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 40 * s, 86, 4);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 64 * s, 86, 4);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 88 * s, 86, 4);
    Fill(cr, 0xFFFFFF);
}

void DrawBall(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0xFFD23F, 0x5E8BF2, 0x3BCEAC, 0xFFFFFF, 0xEE6FD8};
    // The radius follows the width, but the centre stays at 50. With bw 100 it is 48 and the ball
    // spans 2 to 98; with bw 110 it is 52.8 and the top would pass above 0.
    const double cx = bw / 2, r = bw * 0.48;
    Circle(cr, cx, 50, r);
    InkPass(cr);
    cairo_save(cr);
    Circle(cr, cx, 50, r);
    // The panels are drawn 2 units too long so that no gap shows at the rim, and this clip trims
    // them. A cairo clip can only shrink, so the save and restore are needed to get the full area
    // back.
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, cx, 50);
        // Starting at the centre makes cairo_arc add the first straight side of the wedge. Each
        // panel is 60 degrees, and variant is added in radians, so variant 1 turns the ball by
        // about 57 degrees with the same six colours.
        cairo_arc(cr, cx, 50, r + 2, i * M_PI / 3 + variant, (i + 1) * M_PI / 3 + variant);
        cairo_close_path(cr);
        Fill(cr, colours[i]);
    }
    cairo_restore(cr);
    Circle(cr, cx, 50, r * 0.18);
    Fill(cr, 0xFFFFFF);
    Shine(cr, cx - r * 0.4, 50 - r * 0.45, r * 0.2, r * 0.12);
}

void DrawUmbrella(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xEE6FD8};
    const double cx = bw / 2, r = bw * 0.48;
    cairo_move_to(cr, cx, 50);
    cairo_line_to(cr, cx, 86);
    cairo_arc_negative(cr, cx - 8, 86, 8, 0, M_PI);
    Line(cr, 0x9A6238, 3.5);
    auto canopy = [&] {
        cairo_move_to(cr, cx - r, 52);
        cairo_arc(cr, cx, 52, r, M_PI, 2 * M_PI);
        // The arc ends at the right, so the four scallops run from right to left. Each is r / 2
        // wide: the first goes from cx + r to cx + r / 2 and the last ends at cx - r, where the
        // path began.
        for (int i = 0; i < 4; ++i) {
            const double x1 = cx + r - i * r / 2, x0 = x1 - r / 2;
            cairo_curve_to(cr, x1 - r * 0.1, 44, x0 + r * 0.1, 44, x0, 52);
        }
        cairo_close_path(cr);
    };
    canopy();
    InkPass(cr);
    canopy();
    Fill(cr, Pick(colours, 3, variant));
    // The white wedges reach down to 56, past the scalloped edge at 52, so the canopy serves a
    // third time as a clip. Their feet run from cx - 0.75r to cx - 0.35r, then from cx + 0.15r to
    // cx + 0.55r.
    cairo_save(cr);
    canopy();
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx, 2);
        cairo_line_to(cr, cx - r * (0.75 - i * 0.9), 56);
        cairo_line_to(cr, cx - r * (0.35 - i * 0.9), 56);
        cairo_close_path(cr);
        Fill(cr, 0xFFFFFF);
    }
    cairo_restore(cr);
}

void DrawCup(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0x5E8BF2, 0xF25C54, 0x3BCEAC};
    const double s = bw / 120;
    auto cup = [&] {
        cairo_move_to(cr, 8 * s, 12);
        cairo_line_to(cr, 92 * s, 12);
        cairo_line_to(cr, 84 * s, 90);
        cairo_curve_to(cr, 84 * s, 96, 78 * s, 98, 70 * s, 98);
        cairo_line_to(cr, 30 * s, 98);
        cairo_curve_to(cr, 22 * s, 98, 16 * s, 96, 16 * s, 90);
        cairo_close_path(cr);
    };
    // cairo_arc draws a line from the current point if there is one, so the path is emptied first
    // to keep a stray line off the handle.
    cairo_new_path(cr);
    cairo_arc(cr, 94 * s, 50, 16, -M_PI / 2, M_PI / 2);
    Line(cr, Pick(colours, 3, variant), 7);
    cup();
    InkPass(cr);
    cup();
    Fill(cr, Pick(colours, 3, variant));
    Ellipse(cr, 50 * s, 13, 42 * s, 7);
    Fill(cr, 0x8A4A2A);
    Circle(cr, 36 * s, 55, 8);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 62 * s, 66, 6);
    Fill(cr, 0xFFFFFF);
}

void DrawTrafficLight(cairo_t* cr, int, double bw) {
    const double s = bw / 45;
    auto shape = [&] {
        cairo_rectangle(cr, 18 * s, 60, 9 * s, 32);
        RoundedRect(cr, 8 * s, 90, 29 * s, 8, 3);
        RoundedRect(cr, 4 * s, 2, 37 * s, 62, 8);
    };
    shape();
    InkPass(cr);
    // The three parts were inked as one path but need three colours, so each is built again with
    // the same numbers as in shape.
    cairo_rectangle(cr, 18 * s, 60, 9 * s, 32);
    Fill(cr, 0x8A8A94);
    RoundedRect(cr, 8 * s, 90, 29 * s, 8, 3);
    Fill(cr, 0x5A5A64);
    RoundedRect(cr, 4 * s, 2, 37 * s, 62, 8);
    Fill(cr, 0x3A3A44);
    const uint32_t lamps[] = {0xF2303F, 0xFFC23F, 0x4CD94A};
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 22.5 * s, 14 + i * 19, 7);
        Fill(cr, lamps[i]);
    }
}

void DrawSandcastle(cairo_t* cr, int, double bw) {
    const double s = bw / 110;
    auto castle = [&] {
        cairo_rectangle(cr, 8 * s, 52, 94 * s, 46);
        for (double x : {8.0, 76.0}) {
            cairo_rectangle(cr, x * s, 30, 26 * s, 30);
            // The teeth start at 0, 10 and 20 and are 6 wide, so the last ends at 26, flush with
            // the tower's side. The middle tower does the same with steps of 14: 28 + 6 is its
            // width of 34.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, (x + i * 10) * s, 24, 6 * s, 8);
        }
        cairo_rectangle(cr, 38 * s, 16, 34 * s, 40);
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, (38 + i * 14) * s, 10, 6 * s, 8);
        Polygon(cr, s, {{55, 12}, {55, 0}, {68, 5}});
    };
    castle();
    InkPass(cr);
    castle();
    Fill(cr, 0xF2D38B);
    Polygon(cr, s, {{55, 12}, {55, 0}, {68, 5}});
    Fill(cr, 0xF25C54);
    cairo_move_to(cr, 45 * s, 98);
    cairo_line_to(cr, 45 * s, 78);
    // The radius is scaled here because it must equal half the door's width; otherwise the arc
    // would not start at 45 and end at 65, where the straight sides are.
    cairo_arc(cr, 55 * s, 78, 10 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, 65 * s, 98);
    cairo_close_path(cr);
    Fill(cr, 0x9A6238);
    // A new Dice is made with the same 5 on each call, so no state passes from one drawing to the
    // next. The grains are painted last and may fall on the door as well.
    Dice dice(5);
    for (int i = 0; i < 16; ++i) {
        Circle(cr, dice.Range(12, 98) * s, dice.Range(58, 94), 1.4);
        Fill(cr, 0xC9A85E);
    }
}

void DrawBucket(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x5E8BF2, 0xFFC23F};
    const double s = bw / 90;
    cairo_new_path(cr);
    // The handle's ends lie at 15 and 75 at height 32, behind the rim that covers 26 to 37 and is
    // painted later.
    cairo_arc(cr, 45 * s, 32, 30 * s, M_PI, 2 * M_PI);
    Line(cr, 0x5A5A64, 3);
    auto pail = [&] {
        Polygon(cr, s, {{12, 32}, {78, 32}, {68, 98}, {22, 98}});
        RoundedRect(cr, 6 * s, 26, 78 * s, 11, 4);
    };
    pail();
    InkPass(cr);
    const uint32_t c = Pick(colours, 3, variant);
    Polygon(cr, s, {{12, 32}, {78, 32}, {68, 98}, {22, 98}});
    Fill(cr, c);
    RoundedRect(cr, 6 * s, 26, 78 * s, 11, 4);
    Detail(cr, Lighter(c, 0.3));
    StarPath(cr, 45 * s, 64, 14 * s, 14, 0.5);
    Fill(cr, 0xFFFFFF);
}
