// Animals drawn whole: the cat and the dog, and the other drawings of the rabbit, the
// butterfly and the teddy bear.
#include "ArtKinds.h"
#include "ArtKit.h"

// A cat sitting, seen from the front: head with pointed ears on a pear-shaped body,
// front paws together and the tail curled round to the side.
void DrawCat(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xF7A54C, 0xB0B0B8, 0x8A7262};
    const uint32_t fur = Pick(furs, 3, variant);
    // Only x values are multiplied by s. y values are used as they stand, down to about 98 at the
    // feet, so bw changes the width and not the height. At bw 100, s is 1 and cx is 44; at bw 50,
    // cx is 22. cx lies left of half the width because the tail needs the room on the right, where
    // it reaches about x 94.
    const double s = bw / 100, cx = 44 * s;
    // The outlines are lambdas because each is traced twice, once for the ink and once for the
    // colour, and both must follow the same points. They only add to the path and paint nothing
    // themselves.
    auto tail = [&] {
        cairo_move_to(cr, 62 * s, 92);
        cairo_curve_to(cr, 96 * s, 96, 100 * s, 66, 86 * s, 48);
        cairo_curve_to(cr, 84 * s, 44, 78 * s, 46, 80 * s, 52);
        cairo_curve_to(cr, 90 * s, 68, 86 * s, 84, 62 * s, 82);
        cairo_close_path(cr);
    };
    auto ears = [&] {
        Polygon(cr, s, {{20, 30}, {18, 2}, {38, 16}});
        Polygon(cr, s, {{68, 30}, {70, 2}, {50, 16}});
    };
    auto body = [&] {
        cairo_move_to(cr, cx - 16 * s, 44);
        cairo_curve_to(cr, cx - 34 * s, 60, cx - 34 * s, 98, cx - 16 * s, 98);
        cairo_line_to(cr, cx + 16 * s, 98);
        cairo_curve_to(cr, cx + 34 * s, 98, cx + 34 * s, 60, cx + 16 * s, 44);
        cairo_close_path(cr);
    };
    auto head = [&] { Ellipse(cr, cx, 32, 28 * s, 24); };
    // The ink of every part goes down before the first fill. The fills then cover the ink that
    // falls inside a neighbouring part, so head, body and tail join without a line between them.
    // Inking and filling one part at a time would leave those inner lines showing.
    tail();
    InkPass(cr);
    ears();
    InkPass(cr);
    body();
    InkPass(cr);
    head();
    InkPass(cr);
    tail();
    // The fills run from back to front in the same order as the ink. The tail is a little darker
    // so that it stands out from the body, which hides its root at x 62.
    Fill(cr, Darker(fur, 0.12));
    ears();
    Fill(cr, fur);
    // The inner ears come before the head, whose fill cuts off their lower corners. The right one
    // mirrors the left about x 44, so 24 becomes 64 and 33 becomes 55.
    Polygon(cr, s, {{24, 26}, {22, 10}, {33, 18}});
    Fill(cr, 0xFFB3C1);
    Polygon(cr, s, {{64, 26}, {66, 10}, {55, 18}});
    Fill(cr, 0xFFB3C1);
    body();
    Fill(cr, fur);
    Ellipse(cr, cx, 74, 14 * s, 18);
    Fill(cr, Lighter(fur, 0.55));
    // Stepping by 2 gives side the values -1 and 1 and skips 0, which mirrors one paw to both
    // sides. The centres are 9 units from cx and the half width is 8, so a gap of 2 units stays
    // between the paws.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 9 * s, 94, 8 * s, 5);
        Detail(cr, Lighter(fur, 0.3), 2);
    }
    head();
    Fill(cr, fur);
    Eye(cr, cx - 10 * s, 28, 3.6);
    Eye(cr, cx + 10 * s, 28, 3.6);
    // The scale is 1 here because cx already contains s; passing s would apply it twice and move
    // the nose off the face. The nose therefore stays 7 wide at any bw.
    Polygon(cr, 1, {{cx - 3.5, 36}, {cx + 3.5, 36}, {cx, 40}});
    Fill(cr, 0xF25C7A);
    Smile(cr, cx - 3.5, 44, 3.5);
    Smile(cr, cx + 3.5, 44, 3.5);
    SetColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; i += 2) {
            // Side picks left or right and i the upper or lower whisker. With i = -1 a whisker
            // runs from y 38.5 to 33, with i = 1 from 41.5 to 43, so they fan out. All four are
            // gathered in one path and stroked once after the loops.
            cairo_move_to(cr, cx + side * 8 * s, 40 + i * 1.5);
            cairo_line_to(cr, cx + side * 30 * s, 38 + i * 5);
        }
    cairo_stroke(cr);
    Cheek(cr, cx - 17 * s, 40, 4);
    Cheek(cr, cx + 17 * s, 40, 4);
}

// A puppy standing, seen from the side: four legs, a wagging tail, a floppy ear.
void DrawDog(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xD9A066, 0xF4E4CC, 0xB07A4E};
    const uint32_t fur = Pick(furs, 3, variant);
    const double s = bw / 100;
    auto tail = [&] {
        cairo_move_to(cr, 18 * s, 52);
        cairo_curve_to(cr, 8 * s, 44, 4 * s, 30, 8 * s, 22);
        // Unlike legs and body, this lambda paints at once: the tail is an open curve with no
        // inside to fill. It has to run before the body, whose fill covers the root at (18, 52).
        Line(cr, fur, 7);
    };
    auto legs = [&] {
        // The legs start at y 66, well inside the trunk, which ends at y 78. The body must be
        // filled after them to hide their tops.
        for (double x : {18.0, 32.0, 56.0, 68.0}) RoundedRect(cr, x * s, 66, 11 * s, 32, 5);
    };
    auto body = [&] {
        // Trunk, head and muzzle overlap in a single path, so one fill joins them into one
        // silhouette.
        RoundedRect(cr, 12 * s, 44, 66 * s, 34, 16);
        Ellipse(cr, 70 * s, 34, 24 * s, 22);
        Ellipse(cr, 88 * s, 42, 12 * s, 10);
    };
    tail();
    legs();
    InkPass(cr);
    body();
    InkPass(cr);
    legs();
    Fill(cr, Darker(fur, 0.08));
    for (double x : {18.0, 32.0, 56.0, 68.0}) {
        // A leg is 11 wide, so x + 5.5 is its middle: the leg at 18 gets its paw at 23.5. These x
        // values must match the list in legs.
        Ellipse(cr, (x + 5.5) * s, 94, 6 * s, 4);
        Fill(cr, Lighter(fur, 0.5));
    }
    body();
    Fill(cr, fur);
    Ellipse(cr, 34 * s, 60, 16 * s, 10);
    Fill(cr, Lighter(fur, 0.45));
    Ellipse(cr, 88 * s, 44, 10 * s, 8);
    Fill(cr, Lighter(fur, 0.55));
    // The ear hangs over the side of the head.
    cairo_move_to(cr, 58 * s, 18);
    cairo_curve_to(cr, 46 * s, 22, 46 * s, 48, 54 * s, 52);
    cairo_curve_to(cr, 62 * s, 50, 64 * s, 30, 62 * s, 18);
    cairo_close_path(cr);
    Detail(cr, Darker(fur, 0.35));
    Eye(cr, 74 * s, 30, 3.8);
    Ellipse(cr, 97 * s, 38, 4 * s, 3.5);
    Fill(cr, 0x2A1A14);
    cairo_move_to(cr, 84 * s, 50);
    cairo_curve_to(cr, 84 * s, 60, 92 * s, 60, 92 * s, 50);
    cairo_close_path(cr);
    Fill(cr, 0xF25C7A);
    Smile(cr, 88 * s, 46, 5);
    // The collar goes on after the ear and so covers the tip of it, which hangs down to (54, 52).
    RoundedRect(cr, 50 * s, 48, 16 * s, 6, 3);
    Detail(cr, 0xF25C54, 2);
    Cheek(cr, 78 * s, 42, 4);
}

// A rabbit hopping, seen from the side: ears laid back, a round tail, a big hind foot.
void DrawRabbitHopping(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xC8A080, 0xEDE8F2, 0xA89888};
    const uint32_t fur = Pick(furs, 3, variant);
    const double s = bw / 80;
    auto shape = [&] {
        // Each ear is built in its own turned frame. The origin moves to the root of the ear, the
        // negative angle leans it back to the left, and the ellipse sits 8 above the origin. For
        // this ear the centre lands about 3.8 left of and 7 above the root. Cairo does not keep
        // the path in the saved state, so the restore undoes the turn while the ear stays where it
        // was traced.
        cairo_save(cr);
        cairo_translate(cr, 44 * s, 20);
        cairo_rotate(cr, -0.5);
        Ellipse(cr, 0, -8, 6 * s, 18);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 36 * s, 24);
        cairo_rotate(cr, -0.8);
        Ellipse(cr, 0, -8, 6 * s, 17);
        cairo_restore(cr);
        Ellipse(cr, 36 * s, 66, 28 * s, 24);
        Circle(cr, 56 * s, 40, 16);
        Circle(cr, 8 * s, 62, 8);
        Ellipse(cr, 26 * s, 92, 18 * s, 6);
        Ellipse(cr, 58 * s, 92, 8 * s, 6);
    };
    shape();
    InkPass(cr);
    // The whole rabbit is one path with one ink pass and one fill, so no ink is left where ears,
    // head, body and feet overlap.
    shape();
    Fill(cr, fur);
    // The white circle has radius 6 inside the tail's 8, which leaves a rim of fur 2 wide.
    Circle(cr, 8 * s, 62, 6);
    Fill(cr, 0xFFFFFF);
    Ellipse(cr, 44 * s, 74, 14 * s, 12);
    Fill(cr, Lighter(fur, 0.5));
    // Root and angle repeat those of the first ear in shape, which keeps the pink centred in it. A
    // change to one has to be made to the other.
    cairo_save(cr);
    cairo_translate(cr, 44 * s, 20);
    cairo_rotate(cr, -0.5);
    Ellipse(cr, 0, -8, 3 * s, 12);
    cairo_restore(cr);
    Fill(cr, 0xFFB8C8);
    Eye(cr, 60 * s, 36, 3);
    Ellipse(cr, 70 * s, 44, 2.6, 2);
    Fill(cr, 0xF25C7A);
    Cheek(cr, 60 * s, 48, 4);
}

// A rabbit standing up on its hind legs, one ear flopped, holding up a paw.
void DrawRabbitStanding(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xEDE8F2, 0xD8B890, 0xC0C0CC};
    const uint32_t fur = Pick(furs, 3, variant);
    const double s = bw / 80, cx = 40 * s;
    auto shape = [&] {
        Ellipse(cr, 30 * s, 16, 7 * s, 16);
        cairo_save(cr);
        cairo_translate(cr, 52 * s, 20);
        // y grows downwards, so a positive angle turns the ear's long axis down to the right. The
        // ellipse runs from -8 to 24 along that axis, which puts its near end in the head and its
        // far end about 13 right of and 20 below the turning point.
        cairo_rotate(cr, 1.0);
        Ellipse(cr, 8, 0, 16, 6 * s);
        cairo_restore(cr);
        Circle(cr, cx, 38, 16);
        Ellipse(cr, cx, 70, 20 * s, 22);
        Ellipse(cr, cx + 22 * s, 46, 6 * s, 10);
        Ellipse(cr, cx - 14 * s, 94, 12 * s, 5);
        Ellipse(cr, cx + 14 * s, 94, 12 * s, 5);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, fur);
    // The pink shares the centre of the upright ear at half its width. The flopped ear gets none.
    Ellipse(cr, 30 * s, 16, 3.5 * s, 11);
    Fill(cr, 0xFFB8C8);
    Ellipse(cr, cx, 74, 12 * s, 14);
    Fill(cr, Lighter(fur, 0.6));
    Eye(cr, cx - 6 * s, 34, 3);
    Eye(cr, cx + 6 * s, 34, 3);
    Ellipse(cr, cx, 42, 2.8, 2);
    Fill(cr, 0xF25C7A);
    Smile(cr, cx, 47, 3.5);
    Cheek(cr, cx - 10 * s, 44, 3.5);
    Cheek(cr, cx + 10 * s, 44, 3.5);
}

// A swallowtail: pointed upper wings and lower wings that end in long tails.
void DrawSwallowtail(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xFFD23F, 0x5EB6F2, 0xF7934C, 0xEE6FD8};
    const uint32_t c = Pick(colours, 4, variant);
    const double cx = bw / 2, s = bw / 125;
    auto wing = [&](double side, bool upper) {
        // X turns a distance from the body into an x on the chosen side, so one set of numbers
        // serves both wings. At bw 125 a distance of 60 gives 2.5 for side -1 and 122.5 for side
        // 1.
        auto X = [&](double x) { return cx + side * x * s; };
        if (upper) {
            cairo_move_to(cr, X(4), 30);
            cairo_curve_to(cr, X(20), 14, X(44), 4, X(60), 4);
            cairo_curve_to(cr, X(58), 24, X(48), 46, X(4), 50);
        } else {
            cairo_move_to(cr, X(4), 52);
            cairo_curve_to(cr, X(34), 50, X(44), 62, X(36), 76);
            // Two straight lines meeting at (30, 98) make the tail of the wing; the rest of the
            // outline is curved.
            cairo_line_to(cr, X(30), 98);
            cairo_line_to(cr, X(22), 80);
            cairo_curve_to(cr, X(12), 82, X(6), 72, X(4), 62);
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
        RoundedRect(cr, cx - 5 * s, 22, 10 * s, 56, 5 * s);
        Circle(cr, cx, 20, 7);
    };
    for (int side = -1; side <= 1; side += 2) {
        // The antennae are stroked first because their feet, 3 out from cx at y 16, lie inside the
        // head circle and are covered by it later.
        cairo_move_to(cr, cx + side * 3, 16);
        cairo_line_to(cr, cx + side * 14 * s, 3);
    }
    Line(cr, 0x4A2E48, 2.5);
    wings();
    InkPass(cr);
    body();
    InkPass(cr);
    for (int side = -1; side <= 1; side += 2) {
        wing(side, true);
        Fill(cr, c);
        wing(side, false);
        Fill(cr, Darker(c, 0.1));
        // The dark tip starts at the wing's corner and uses the same control points as the wing's
        // outer edge, 58, 24 and 48, 46, so it hugs that edge. Keep the two in step when reshaping
        // the wing.
        cairo_move_to(cr, cx + side * 60 * s, 4);
        cairo_curve_to(cr, cx + side * 58 * s, 24, cx + side * 48 * s, 46, cx + side * 30 * s, 48);
        cairo_line_to(cr, cx + side * 40 * s, 30);
        cairo_close_path(cr);
        Fill(cr, 0x2A2440);
        Circle(cr, cx + side * 28 * s, 66, 5);
        Fill(cr, 0xF25C54);
    }
    // The body is filled last to cover the inner edges of the wings: they start 4 units from cx
    // and the body is 5 units wide on each side.
    body();
    Fill(cr, 0x2A2440);
    Eye(cr, cx - 2.5, 19, 1.8);
    Eye(cr, cx + 2.5, 19, 1.8);
}

// A butterfly with round wings, big spots and curly antennae.
void DrawButterflyRound(cairo_t* cr, int variant, double bw) {
    const uint32_t colours[] = {0xF25C54, 0x8A6AE8, 0x3BB84A, 0xFFC23F};
    const uint32_t c = Pick(colours, 4, variant);
    const double cx = bw / 2, s = bw / 125;
    auto wings = [&] {
        for (int side = -1; side <= 1; side += 2) {
            // The upper wing spans y 8 to 64 and the lower one 52 to 92. They overlap in one path,
            // so a single fill merges them.
            Ellipse(cr, cx + side * 30 * s, 36, 30 * s, 28);
            Ellipse(cr, cx + side * 26 * s, 72, 22 * s, 20);
        }
    };
    auto body = [&] { RoundedRect(cr, cx - 6 * s, 22, 12 * s, 68, 6 * s); };
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 3, 22);
        cairo_curve_to(cr, cx + side * 6, 6, cx + side * 20 * s, 2, cx + side * 18 * s, 10);
    }
    Line(cr, 0x4A2E48, 2.5);
    wings();
    InkPass(cr);
    body();
    InkPass(cr);
    wings();
    Fill(cr, c);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * 32 * s, 34, 12);
        Fill(cr, 0xFFFFFF);
        Circle(cr, cx + side * 32 * s, 34, 6);
        Fill(cr, 0x2A2440);
        Circle(cr, cx + side * 26 * s, 74, 7);
        Fill(cr, Lighter(c, 0.5));
    }
    body();
    Fill(cr, 0x4A2E48);
    Eye(cr, cx - 2.5, 28, 1.8);
    Eye(cr, cx + 2.5, 28, 1.8);
}

namespace {

// Both teddies share this face. cx and cy are finished drawing coordinates, so the caller has
// already scaled cx; s only spreads the muzzle and eyes. With cy 28 the muzzle is centred at y 36,
// the eyes at 24 and the smile at 40. The muzzle comes first because nose and smile lie on it.
void TeddyFace(cairo_t* cr, double cx, double cy, double s) {
    Ellipse(cr, cx, cy + 8, 11 * s, 7);
    Fill(cr, 0xF2C8A0);
    Ellipse(cr, cx, cy + 5, 3.5, 2.5);
    Fill(cr, 0x2A1A14);
    Eye(cr, cx - 9 * s, cy - 4, 3);
    Eye(cr, cx + 9 * s, cy - 4, 3);
    Smile(cr, cx, cy + 12, 4);
}

}  // namespace

// A teddy sitting with its legs out in front, paws up.
void DrawTeddySitting(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xE0B070, 0xC08A52, 0xD8A0A8};
    const uint32_t fur = Pick(furs, 3, variant);
    const double s = bw / 85, cx = bw / 2;
    auto shape = [&] {
        Circle(cr, cx - 22 * s, 10, 9);
        Circle(cr, cx + 22 * s, 10, 9);
        Ellipse(cr, cx, 28, 26 * s, 22);
        Ellipse(cr, cx, 66, 28 * s, 22);
        Ellipse(cr, cx - 32 * s, 56, 9 * s, 12);
        Ellipse(cr, cx + 32 * s, 56, 9 * s, 12);
        Ellipse(cr, cx - 22 * s, 88, 14 * s, 11);
        Ellipse(cr, cx + 22 * s, 88, 14 * s, 11);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, fur);
    Circle(cr, cx - 22 * s, 10, 4.5);
    Fill(cr, 0xF2C8A0);
    Circle(cr, cx + 22 * s, 10, 4.5);
    Fill(cr, 0xF2C8A0);
    Ellipse(cr, cx, 68, 15 * s, 13);
    Fill(cr, 0xF2C8A0);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, cx + side * 22 * s, 90, 8 * s, 7);
        Detail(cr, 0xF2C8A0, 2);
    }
    TeddyFace(cr, cx, 28, s);
    // The corners are listed crosswise, so two edges cut each other at (cx - 3, 50) and the shape
    // falls into two triangles, the loops of a bow tie.
    Polygon(cr, 1, {{cx - 9, 48}, {cx + 9, 54}, {cx + 9, 46}, {cx - 9, 52}});
    Fill(cr, 0x5E8BF2);
}

// A teddy standing and waving one paw high, a heart on its tummy.
void DrawTeddyWaving(cairo_t* cr, int variant, double bw) {
    const uint32_t furs[] = {0xA06A42, 0xE8C890, 0xC08A52};
    const uint32_t fur = Pick(furs, 3, variant);
    // The middle is 40 of 85 units instead of half, which leaves more room on the right for the
    // raised paw.
    const double s = bw / 85, cx = 40 * s;
    auto shape = [&] {
        Circle(cr, cx - 20 * s, 12, 8);
        Circle(cr, cx + 20 * s, 12, 8);
        Ellipse(cr, cx, 30, 24 * s, 20);
        Ellipse(cr, cx, 68, 24 * s, 24);
        Ellipse(cr, cx - 28 * s, 64, 8 * s, 12);
        cairo_save(cr);
        cairo_translate(cr, cx + 28 * s, 46);
        // Turning by 0.7 leans the arm outwards. Its centre, 10 above the shoulder, ends up about
        // 6.4 right of and 7.6 above it.
        cairo_rotate(cr, 0.7);
        Ellipse(cr, 0, -10, 8 * s, 16);
        cairo_restore(cr);
        Ellipse(cr, cx - 14 * s, 92, 12 * s, 7);
        Ellipse(cr, cx + 14 * s, 92, 12 * s, 7);
    };
    shape();
    InkPass(cr);
    shape();
    Fill(cr, fur);
    Circle(cr, cx - 20 * s, 12, 4);
    Fill(cr, 0xF2C8A0);
    Circle(cr, cx + 20 * s, 12, 4);
    Fill(cr, 0xF2C8A0);
    TeddyFace(cr, cx, 30, s);
    // Both halves of the heart run between the point at y 80 and the notch at y 66, with mirrored
    // control points.
    cairo_move_to(cr, cx, 80);
    cairo_curve_to(cr, cx - 14 * s, 70, cx - 8 * s, 58, cx, 66);
    cairo_curve_to(cr, cx + 8 * s, 58, cx + 14 * s, 70, cx, 80);
    cairo_close_path(cr);
    Detail(cr, 0xF25C7A, 2);
}

// A frog leaping, seen from the side: long back legs stretched out, front legs reaching.
void DrawFrogLeaping(cairo_t* cr, int, double bw) {
    const double s = bw / 120;
    auto legs = [&] {
        cairo_move_to(cr, 40 * s, 56);
        cairo_line_to(cr, 20 * s, 74);
        cairo_line_to(cr, 4 * s, 92);
        // The second move starts a new line, so the back leg and the front leg are not joined.
        cairo_move_to(cr, 86 * s, 60);
        cairo_line_to(cr, 104 * s, 78);
    };
    auto shape = [&] {
        cairo_save(cr);
        cairo_translate(cr, 64 * s, 48);
        cairo_rotate(cr, -0.35);
        Ellipse(cr, 0, 0, 36 * s, 22);
        cairo_restore(cr);
        Circle(cr, 92 * s, 22, 12);
        Ellipse(cr, 6 * s, 92, 10 * s, 5);
        Ellipse(cr, 108 * s, 82, 9 * s, 5);
    };
    legs();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, inkColour);
    // The legs are lines, so their edge is made with two strokes. This one is wider than the green
    // one by lineWidth on each side, and that much stays visible as the outline.
    cairo_set_line_width(cr, 10 + 2 * lineWidth);
    cairo_stroke(cr);
    shape();
    InkPass(cr);
    legs();
    SetColour(cr, 0x4CB44A);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The body is filled after the green legs and covers their upper ends.
    shape();
    Fill(cr, 0x5CC45A);
    cairo_save(cr);
    cairo_translate(cr, 70 * s, 56);
    // The belly uses the same angle as the body, so it lies along it.
    cairo_rotate(cr, -0.35);
    Ellipse(cr, 0, 0, 24 * s, 10);
    cairo_restore(cr);
    Fill(cr, 0xC8F0A0);
    Circle(cr, 92 * s, 22, 8);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 94 * s, 23, 4);
    // cairo_arc draws a line from the current point, if there is one, to the start of the arc, so
    // the path is emptied first.
    cairo_new_path(cr);
    // Angles grow clockwise here because y points down. From 18 to 126 degrees the arc follows the
    // lower part of the circle and makes a smile.
    cairo_arc(cr, 100 * s, 36, 8, M_PI * 0.1, M_PI * 0.7);
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Cheek(cr, 84 * s, 40, 4);
}
