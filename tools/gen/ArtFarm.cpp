// The farm: cow, sheep, horse, hen, pig, rabbit, barn, tractor. The animals stand side
// on, facing right, each with its own outline (horns, wool, long neck, comb, snout).
#include "ArtKinds.h"
#include "ArtKit.h"

namespace {

// Four legs under a body, as outlined rounded posts.
void Legs(cairo_t* cr, double s, std::initializer_list<double> xs, double top, double width, double bottom) {
    // Only x and width are scaled by s; top and bottom are already in the box's 0 to 100 units. A
    // leg from 52 to 98 is 46 high at every box width.
    for (double x : xs) RoundedRect(cr, x * s, top, width * s, bottom - top, 4);
}

}  // namespace

void DrawCow(cairo_t* cr, int, double bw) {
    // The cow is laid out on a grid 150 wide and 100 high. Multiplying x by s fits it to the box,
    // so a bw of 75 halves the widths and keeps the heights.
    const double s = bw / 150;
    // Legs and udder share one ink pass here but are filled separately further down, as their
    // colours differ.
    auto under = [&] {
        Legs(cr, s, {24, 42, 88, 104}, 56, 13, 98);
        Ellipse(cr, 66 * s, 76, 12 * s, 8);
    };
    // Trunk, head, ears and horns form one path, so they are inked together as one silhouette and
    // first filled in one colour.
    auto body = [&] {
        RoundedRect(cr, 12 * s, 26, 110 * s, 48, 20);
        Ellipse(cr, 126 * s, 38, 20 * s, 24);
        Ellipse(cr, 104 * s, 24, 10 * s, 6);
        Ellipse(cr, 148 * s, 24, 9 * s, 6);
        Polygon(cr, s, {{114, 18}, {110, 3}, {122, 13}});
        Polygon(cr, s, {{138, 18}, {142, 3}, {130, 13}});
    };
    // The tail comes first so that the trunk, which starts at x 12, covers its root at x 14. The
    // tuft gets an ink pass and no fill.
    cairo_move_to(cr, 14 * s, 34);
    cairo_curve_to(cr, 4 * s, 44, 4 * s, 60, 6 * s, 72);
    Line(cr, 0xFAFAF5, 3);
    Circle(cr, 6 * s, 74, 5);
    InkPass(cr);
    under();
    InkPass(cr);
    body();
    InkPass(cr);
    // These numbers repeat those in under(); if one set moves without the other, the colour no
    // longer sits on its ink.
    Legs(cr, s, {24, 42, 88, 104}, 56, 13, 98);
    Fill(cr, 0xFAFAF5);
    for (double x : {24.0, 42.0, 88.0, 104.0}) {
        // Hooves start at 90 and are 8 high, ending at 98 exactly where the legs do.
        RoundedRect(cr, x * s, 90, 13 * s, 8, 3);
        Fill(cr, 0x5A4A42);
    }
    Ellipse(cr, 66 * s, 76, 12 * s, 8);
    Fill(cr, 0xFFB8C8);
    body();
    Fill(cr, 0xFAFAF5);
    // The clip keeps the spots on the trunk: the one at (20, 66) reaches left to about 9 and down
    // to 75, past the trunk's edges at 12 and 74. A clip can only shrink, so the save and restore
    // pair is what lifts it again.
    cairo_save(cr);
    RoundedRect(cr, 12 * s, 26, 110 * s, 48, 20);
    cairo_clip(cr);
    const double spots[][3] = {{36, 40, 13}, {76, 60, 15}, {98, 34, 10}, {20, 66, 9}};
    for (const auto& sp : spots) {
        Ellipse(cr, sp[0] * s, sp[1], sp[2] * s * 1.2, sp[2]);
        Fill(cr, 0x3A2A22);
    }
    cairo_restore(cr);
    // The horns took the white of body() above, so they are painted again in their own colour.
    Polygon(cr, s, {{114, 18}, {110, 3}, {122, 13}});
    Fill(cr, 0xFFE7A8);
    Polygon(cr, s, {{138, 18}, {142, 3}, {130, 13}});
    Fill(cr, 0xFFE7A8);
    Ellipse(cr, 128 * s, 52, 16 * s, 10);
    Detail(cr, 0xFFB8C8, 2);
    Circle(cr, 122 * s, 52, 2.2);
    Fill(cr, 0x8A3A4A);
    Circle(cr, 134 * s, 52, 2.2);
    Fill(cr, 0x8A3A4A);
    Eye(cr, 119 * s, 32, 3.5);
    Eye(cr, 134 * s, 32, 3.5);
}

void DrawSheep(cairo_t* cr, int, double bw) {
    const double s = bw / 130;
    auto wool = [&] {
        // Ten circles, 36 degrees apart, stand on an oval around (56, 46): the first is centred at
        // x 94, the sixth at x 18. They make the bumpy edge and the ellipse after them fills the
        // middle.
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            Circle(cr, (56 + 38 * std::cos(a)) * s, 46 + 22 * std::sin(a), 14);
        }
        Ellipse(cr, 56 * s, 46, 40 * s, 24);
    };
    auto head = [&] {
        Ellipse(cr, 108 * s, 40, 15 * s, 19);
        Ellipse(cr, 92 * s, 30, 10 * s, 5);
        Ellipse(cr, 124 * s, 30, 9 * s, 5);
    };
    Legs(cr, s, {28, 44, 68, 84}, 60, 10, 98);
    InkPass(cr);
    wool();
    InkPass(cr);
    head();
    InkPass(cr);
    // Legs are filled before the wool, whose ellipse reaches down to 70 and so hides the leg tops
    // at 60.
    Legs(cr, s, {28, 44, 68, 84}, 60, 10, 98);
    Fill(cr, 0x4A4048);
    wool();
    Fill(cr, 0xFFFFFF);
    for (int i = 0; i < 5; ++i) {
        // Curls sit at x 32, 44, 56, 68 and 80, with y switching between 40 and 52.
        Circle(cr, (32 + i * 12) * s, 40 + (i % 2) * 12, 6);
        SetColour(cr, 0xE8E8EE);
        cairo_fill(cr);
    }
    head();
    Fill(cr, 0x4A4048);
    // White discs go under the eyes so that they stand out from the dark head.
    Circle(cr, 102 * s, 36, 4.5);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 114 * s, 36, 4.5);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 102 * s, 37, 2.6);
    Eye(cr, 114 * s, 37, 2.6);
    Cheek(cr, 108 * s, 50, 4);
}

void DrawHorse(cairo_t* cr, int variant, double bw) {
    const uint32_t coats[] = {0xB5763A, 0x8A5A3A, 0xE8D8C0};
    // The mane and tail colour is worked out from the coat, so a new coat needs no second colour,
    // but the count 3 must grow with the list.
    const uint32_t coat = Pick(coats, 3, variant), mane = Darker(coat, 0.5);
    const double s = bw / 140;
    auto legs = [&] { Legs(cr, s, {26, 40, 84, 98}, 52, 9, 98); };
    auto body = [&] {
        Ellipse(cr, 64 * s, 50, 44 * s, 20);
        // The neck overlaps both the trunk and the head ellipse, which joins the three into one
        // outline.
        Polygon(cr, s, {{86, 46}, {98, 14}, {116, 12}, {106, 56}});
        Ellipse(cr, 118 * s, 22, 20 * s, 11);
        Polygon(cr, s, {{100, 14}, {103, 1}, {110, 12}});
    };
    cairo_move_to(cr, 22 * s, 42);
    cairo_curve_to(cr, 8 * s, 46, 4 * s, 62, 8 * s, 80);
    Line(cr, mane, 8);
    legs();
    InkPass(cr);
    body();
    InkPass(cr);
    legs();
    Fill(cr, coat);
    // The x values and the lower edge, 91 + 7 = 98, must stay in step with legs().
    for (double x : {26.0, 40.0, 84.0, 98.0}) {
        RoundedRect(cr, x * s, 91, 9 * s, 7, 3);
        Fill(cr, 0x3A2A22);
    }
    body();
    Fill(cr, coat);
    // The mane begins at (98, 14) and runs down to (86, 46), the two back corners of the neck
    // polygon, so a change to the neck needs the same change here.
    cairo_move_to(cr, 98 * s, 14);
    cairo_curve_to(cr, 90 * s, 24, 88 * s, 34, 86 * s, 46);
    cairo_line_to(cr, 94 * s, 40);
    cairo_curve_to(cr, 96 * s, 30, 100 * s, 20, 106 * s, 13);
    cairo_close_path(cr);
    Fill(cr, mane);
    Ellipse(cr, 132 * s, 25, 6 * s, 6);
    Fill(cr, Lighter(coat, 0.4));
    Eye(cr, 116 * s, 18, 3.2);
    Circle(cr, 134 * s, 24, 1.8);
    Fill(cr, 0x3A2A22);
}

void DrawHen(cairo_t* cr, int, double bw) {
    const double s = bw / 100;
    auto shape = [&] {
        Ellipse(cr, 48 * s, 62, 38 * s, 28);
        Polygon(cr, s, {{14, 56}, {4, 22}, {18, 34}, {24, 18}, {32, 44}});
        Circle(cr, 74 * s, 32, 17);
        Polygon(cr, s, {{88, 28}, {99, 34}, {88, 40}});
    };
    // The three comb circles and the wattle below the beak share a colour. They are inked and
    // filled before shape(), so the head, whose top is at 15, covers the lower part of the middle
    // circle, which reaches 17.
    auto comb = [&] {
        Circle(cr, 66 * s, 14, 6);
        Circle(cr, 74 * s, 11, 6);
        Circle(cr, 82 * s, 14, 6);
        Ellipse(cr, 86 * s, 46, 4 * s, 6);
    };
    // Each move_to starts a separate leg, and one Line call then draws both. They start at 86,
    // inside the body, which reaches 90.
    cairo_move_to(cr, 40 * s, 86);
    cairo_line_to(cr, 38 * s, 98);
    cairo_move_to(cr, 56 * s, 86);
    cairo_line_to(cr, 58 * s, 98);
    Line(cr, 0xFF9A2B, 3);
    comb();
    InkPass(cr);
    shape();
    InkPass(cr);
    comb();
    Fill(cr, 0xF2303F);
    shape();
    Fill(cr, 0xFFF6EA);
    // The beak is part of shape() for the outline and is filled again here for its colour.
    Polygon(cr, s, {{88, 28}, {99, 34}, {88, 40}});
    Fill(cr, 0xFFB02B);
    cairo_move_to(cr, 30 * s, 58);
    cairo_curve_to(cr, 40 * s, 46, 60 * s, 48, 64 * s, 62);
    cairo_curve_to(cr, 54 * s, 76, 36 * s, 74, 30 * s, 58);
    cairo_close_path(cr);
    Detail(cr, 0xF0E0CC);
    Eye(cr, 78 * s, 28, 3.2);
    Cheek(cr, 72 * s, 40, 4);
}

void DrawPig(cairo_t* cr, int, double bw) {
    const double s = bw / 140;
    // Legs belong to the same path as the body because the whole pig is one pink.
    auto shape = [&] {
        Legs(cr, s, {30, 46, 82, 98}, 60, 12, 96);
        Ellipse(cr, 64 * s, 54, 48 * s, 30);
        Circle(cr, 110 * s, 44, 24);
        Ellipse(cr, 134 * s, 50, 8 * s, 11);
        Polygon(cr, s, {{92, 30}, {96, 8}, {110, 24}});
        Polygon(cr, s, {{114, 24}, {126, 8}, {128, 32}});
    };
    // Without the new path, cairo_arc would join any current point to the start of the curl with a
    // line. The arc runs from 36 to 324 degrees, leaving a gap of 72 degrees on the right, towards
    // the body.
    cairo_new_path(cr);
    cairo_arc(cr, 14 * s, 44, 6, M_PI * 0.2, M_PI * 1.8);
    Line(cr, 0xFFB0C4, 2.5);
    shape();
    InkPass(cr);
    shape();
    Fill(cr, 0xFFB0C4);
    Ellipse(cr, 134 * s, 50, 8 * s, 11);
    Detail(cr, 0xFF8FAE, 2);
    Ellipse(cr, 132 * s, 46, 1.6, 2.5);
    Fill(cr, 0x8A3A4A);
    Ellipse(cr, 136 * s, 54, 1.6, 2.5);
    Fill(cr, 0x8A3A4A);
    Eye(cr, 112 * s, 36, 3.5);
    Smile(cr, 118 * s, 60, 5);
    Cheek(cr, 106 * s, 54, 5);
}

// Sitting up, seen from the front: long ears make it a rabbit.
void DrawRabbit(cairo_t* cr, int, double bw) {
    const double s = bw / 80;
    // Everything mirrors about x 40: ears at 28 and 52, feet at 24 and 56, and eyes further down
    // at 33 and 47.
    auto shape = [&] {
        Ellipse(cr, 28 * s, 20, 8 * s, 20);
        Ellipse(cr, 52 * s, 20, 8 * s, 20);
        Circle(cr, 40 * s, 48, 19);
        Ellipse(cr, 40 * s, 78, 28 * s, 20);
        Ellipse(cr, 24 * s, 94, 12 * s, 5);
        Ellipse(cr, 56 * s, 94, 12 * s, 5);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, 0xEDE8F2);
    Ellipse(cr, 28 * s, 20, 4 * s, 14);
    Fill(cr, 0xFFB8C8);
    Ellipse(cr, 52 * s, 20, 4 * s, 14);
    Fill(cr, 0xFFB8C8);
    Ellipse(cr, 40 * s, 80, 16 * s, 14);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 33 * s, 44, 3);
    Eye(cr, 47 * s, 44, 3);
    Ellipse(cr, 40 * s, 53, 3, 2.2);
    Fill(cr, 0xF25C7A);
    Smile(cr, 40 * s, 59, 4);
    Cheek(cr, 28 * s, 55, 4);
    Cheek(cr, 52 * s, 55, 4);
}

void DrawBarn(cairo_t* cr, int, double bw) {
    const double s = bw / 100;
    auto barn = [&] { Polygon(cr, s, {{6, 98}, {6, 42}, {18, 18}, {50, 3}, {82, 18}, {94, 42}, {94, 98}}); };
    barn();
    InkPass(cr);
    barn();
    Fill(cr, 0xD8403A);
    // The points go along the roof's outer edge and return along an inner one, leaving a band; at
    // the ridge it runs from 3 to 11.
    Polygon(cr, s, {{6, 42}, {18, 18}, {50, 3}, {82, 18}, {94, 42}, {88, 44}, {78, 24}, {50, 11}, {22, 24}, {12, 44}});
    Fill(cr, 0xFFFFFF);
    cairo_rectangle(cr, 28 * s, 56, 44 * s, 42);
    Detail(cr, 0xB0302A);
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3);
    // The door outline is built again for the white stroke, with both diagonals added as separate
    // pieces so that one stroke draws frame and cross.
    cairo_rectangle(cr, 28 * s, 56, 44 * s, 42);
    cairo_move_to(cr, 28 * s, 56);
    cairo_line_to(cr, 72 * s, 98);
    cairo_move_to(cr, 72 * s, 56);
    cairo_line_to(cr, 28 * s, 98);
    cairo_stroke(cr);
    RoundedRect(cr, 40 * s, 26, 20 * s, 18, 3);
    Detail(cr, 0xFFE27A);
}

void DrawTractor(cairo_t* cr, int variant, double bw) {
    // Odd variants are red and even ones green.
    const uint32_t c = variant % 2 ? 0xF25C54 : 0x4CB944;
    const double s = bw / 130;
    auto body = [&] {
        RoundedRect(cr, 14 * s, 8, 48 * s, 52, 6);
        RoundedRect(cr, 56 * s, 38, 66 * s, 32, 6);
        // The pipe ends at 40, two units below the top of the bonnet at 38, so no gap shows
        // between them.
        cairo_rectangle(cr, 98 * s, 16, 7 * s, 24);
    };
    body();
    InkPass(cr);
    body();
    Fill(cr, c);
    cairo_rectangle(cr, 98 * s, 16, 7 * s, 24);
    Fill(cr, 0x5A5A64);
    Window(cr, 22 * s, 16, 32 * s, 26, 4);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, (72 + i * 14) * s, 46, 8 * s, 16);
        // Black at 20 percent darkens whichever body colour was chosen, so the slots need no
        // colour of their own.
        SetColour(cr, 0x000000, 0.2);
        cairo_fill(cr);
    }
    // The wheels differ in size but stand on the same ground: 70 + 28 and 82 + 16 both give 98.
    Wheel(cr, 38 * s, 70, 28);
    Wheel(cr, 108 * s, 82, 16);
    Circle(cr, 38 * s, 70, 12);
    Fill(cr, 0xFFD23F);
}
