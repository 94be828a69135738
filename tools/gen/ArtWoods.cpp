// Garden and woods: owl, fir, snail, frog.
#include "ArtKinds.h"
#include "ArtKit.h"

// Paints four figures with Cairo across a width bw: s is bw over the figure's design width and
// multiplies x positions and widths, while heights and circle radii stay in fixed units, so
// circles stay round at any width. Each figure first lays its outline and calls InkPass before its
// colours go on, then lays its parts again and paints them back to front, so that later parts
// cover earlier ones. DrawOwlBody leaves out the eyes and beak because both DrawOwl and the
// yawning owl in Bedtime.cpp put their own face on it.
void DrawOwlBody(cairo_t* cr, double s) {
    auto shape = [&] {
        Ellipse(cr, 42 * s, 56, 36 * s, 40);
        Polygon(cr, s, {{12, 34}, {10, 4}, {32, 22}});
        Polygon(cr, s, {{72, 34}, {74, 4}, {52, 22}});
        Ellipse(cr, 30 * s, 96, 8 * s, 3.5);
        Ellipse(cr, 54 * s, 96, 8 * s, 3.5);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, 0xA0703E);
    Ellipse(cr, 30 * s, 96, 8 * s, 3.5);
    Fill(cr, 0xFFA62B);
    Ellipse(cr, 54 * s, 96, 8 * s, 3.5);
    Fill(cr, 0xFFA62B);
    Ellipse(cr, 42 * s, 68, 22 * s, 24);
    Fill(cr, 0xE8C898);
}

void DrawOwl(cairo_t* cr, int, double bw) {
    const double s = bw / 85;
    DrawOwlBody(cr, s);
    // Three small V marks on the belly, gathered in one path for a single stroke; i % 2 drops the
    // middle one by 10.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, (34 + i * 8 - 3) * s, 64 + (i % 2) * 10);
        cairo_line_to(cr, (34 + i * 8) * s, 68 + (i % 2) * 10);
        cairo_line_to(cr, (34 + i * 8 + 3) * s, 64 + (i % 2) * 10);
    }
    SetColour(cr, 0xA0703E);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {28.0, 56.0}) {
        Circle(cr, x * s, 36, 12);
        Detail(cr, 0xFFF6E0, 2);
        Eye(cr, x * s, 37, 5);
    }
    Polygon(cr, s, {{37, 44}, {47, 44}, {42, 54}});
    Fill(cr, 0xFFA62B);
}

void DrawFir(cairo_t* cr, int, double bw) {
    const double s = bw / 70;
    auto tree = [&] {
        cairo_rectangle(cr, 29 * s, 80, 12 * s, 18);
        Polygon(cr, s, {{35, 2}, {58, 32}, {12, 32}});
        Polygon(cr, s, {{35, 16}, {64, 56}, {6, 56}});
        Polygon(cr, s, {{35, 36}, {70, 84}, {0, 84}});
    };
    tree();
    InkPass(cr);
    cairo_rectangle(cr, 29 * s, 80, 12 * s, 18);
    Fill(cr, 0x9A6238);
    // Painted from the bottom tier up, so each tier overlaps the one below; this tier reaches down
    // to 84 and hides the top of the trunk, which starts at 80.
    Polygon(cr, s, {{35, 36}, {70, 84}, {0, 84}});
    Fill(cr, 0x2E9A4E);
    Polygon(cr, s, {{35, 16}, {64, 56}, {6, 56}});
    Detail(cr, 0x38AC58, 2);
    Polygon(cr, s, {{35, 2}, {58, 32}, {12, 32}});
    Detail(cr, 0x44BC62, 2);
}

void DrawSnail(cairo_t* cr, int, double bw) {
    const double s = bw / 135;
    auto body = [&] {
        RoundedRect(cr, 6 * s, 76, 124 * s, 20, 10);
        RoundedRect(cr, 104 * s, 40, 24 * s, 52, 12);
    };
    // The stalks start at 44, inside the head that begins at 40, so the body fill later hides
    // their lower ends.
    cairo_move_to(cr, 110 * s, 44);
    cairo_line_to(cr, 104 * s, 14);
    cairo_move_to(cr, 122 * s, 44);
    cairo_line_to(cr, 128 * s, 14);
    Line(cr, 0xC8D870, 3);
    Circle(cr, 104 * s, 12, 5);
    Circle(cr, 128 * s, 12, 5);
    InkPass(cr);
    body();
    InkPass(cr);
    Circle(cr, 58 * s, 48, 38);
    InkPass(cr);
    Circle(cr, 104 * s, 12, 5);
    Fill(cr, 0xC8D870);
    Circle(cr, 128 * s, 12, 5);
    Fill(cr, 0xC8D870);
    body();
    Fill(cr, 0xC8D870);
    Circle(cr, 58 * s, 48, 38);
    Fill(cr, 0xE8924A);
    // The spiral of the shell.
    cairo_new_path(cr);
    const double cx = 58 * s, cy = 50;
    // The angle runs to 12 radians, nearly two turns, while the radius grows from 3 to 33; even
    // with the centre 2 lower than the shell's, the line stays inside its radius of 38.
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 0.2, r = 3 + i * 0.5;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    SetColour(cr, 0xA0502A);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Eye(cr, 112 * s, 56, 2.8);
    Eye(cr, 121 * s, 56, 2.8);
    Smile(cr, 117 * s, 66, 4);
}

void DrawFrog(cairo_t* cr, int, double bw) {
    const double s = bw / 120;
    auto shape = [&] {
        Ellipse(cr, 18 * s, 82, 16 * s, 14);
        Ellipse(cr, 102 * s, 82, 16 * s, 14);
        Ellipse(cr, 60 * s, 62, 46 * s, 30);
        Circle(cr, 36 * s, 28, 15);
        Circle(cr, 84 * s, 28, 15);
        Ellipse(cr, 44 * s, 94, 12 * s, 5);
        Ellipse(cr, 76 * s, 94, 12 * s, 5);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, 0x5CC45A);
    Ellipse(cr, 60 * s, 72, 28 * s, 16);
    Fill(cr, 0xC8F0A0);
    for (double x : {36.0, 84.0}) {
        Circle(cr, x * s, 28, 9);
        Fill(cr, 0xFFFFFF);
        Eye(cr, x * s, 29, 4.5);
    }
    cairo_new_path(cr);
    // Cairo's y axis points down, so this arc passes through its lowest point at 62 and curves as
    // a smile.
    cairo_arc(cr, 60 * s, 44, 18, M_PI * 0.15, M_PI * 0.85);
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Cheek(cr, 30 * s, 52, 5);
    Cheek(cr, 90 * s, 52, 5);
}
