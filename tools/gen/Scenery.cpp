/*
 * Paints the wooden board and the card of each page with its backdrop, straight onto the caller's
 * cairo context. DrawPageBackdrop collects the boxes of the page's holes and hands them to
 * DrawCard, which draws shadow, card and edge, clips to the inside and then picks the scene by the
 * backdrop's name and its colours by the look. The scenes are built from back to front out of the
 * small helpers above it, so the order of their calls decides what covers what. Loose decorations
 * ask KeepClear before they are drawn, while skies, hills and floors run on under the holes. The
 * page number shifts hills and seeds the dice, so pages with the same scene still differ.
 */
#include "Scenery.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "Casting.h"
#include "Paint.h"
#include "Themes.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "game/ScreenLayout.h"

namespace {

// Each card leaves this much of its box to its shadow, right and below.
const double cardShadow = 6;

// The gradient's line runs from y to y + h in the same coordinates as the rectangle, so the two
// colours fall exactly on its upper and lower edges whatever its place on the board.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 0xFF) / 255.0, ((top >> 8) & 0xFF) / 255.0,
                                     (top & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 0xFF) / 255.0,
                                     ((bottom >> 8) & 0xFF) / 255.0, (bottom & 0xFF) / 255.0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this only
    // gives up ours.
    cairo_pattern_destroy(g);
}

// Wood grain over a rectangle: a base colour and straight darker lines. Straight grain
// keeps every pixel row one colour, which keeps the data files small once zipped.
void Wood(cairo_t* cr, double x, double y, double w, double h, uint32_t base, uint32_t seed) {
    SetColour(cr, base);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    Dice dice(seed);
    // Whole-number steps from a whole-number start keep the lines exactly on pixel rows. A
    // fraction would blur a line over two rows and add more colours.
    for (double ly = std::floor(y) + 3; ly < y + h; ly += std::floor(dice.Range(5, 12))) {
        // Thickness, darkness and the step to the next line draw from the dice in this order;
        // changing it changes the whole grain for a given seed.
        cairo_rectangle(cr, x, ly, w, dice.Unit() < 0.3 ? 2 : 1);
        SetColour(cr, Darker(base, dice.Range(0.04, 0.12)));
        cairo_fill(cr);
    }
}

// Builds a closed shape: up the left side, along one curve to the right side, and down to y + h.
// shift moves the left end by up to 20 and the second bend by up to 50, while the right end stays
// at top - 10. With shift 0 the left end lies at top and the bend pulls down to top + 50. The fill
// reaches the bottom, so a nearer hill must be drawn later.
void Hill(cairo_t* cr, double x, double y, double w, double h, double top, uint32_t colour, double shift) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, top + 20 * std::sin(shift));
    cairo_curve_to(cr, x + w * 0.3, top - 40, x + w * 0.55, top + 50 * std::cos(shift), x + w, top - 10);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Where a page's holes lie on the board: decorations of the backdrop (clouds, dots,
// flags, a planet ...) keep out of them, so that a finished piece never sits on
// something that reads as part of it (a ring round a planet, a cloud behind a sun).
struct Box {
    // Two corners in board coordinates, not a corner and a size.
    double x0, y0, x1, y1;
};

// With no boxes everything counts as clear, which is how DrawBackdrop gets its decorations
// unmoved.
struct KeepClear {
    std::vector<Box> boxes;
    // Takes the decoration's bounding box. It is in the way only if it overlaps a widened hole
    // both across and down, and just touching the margin is still clear: beside a hole that starts
    // at x = 100, a right edge at 92 passes and one at 93 does not.
    bool Clear(double x0, double y0, double x1, double y1) const {
        const double margin = 8;
        for (const Box& b : boxes)
            if (x1 > b.x0 - margin && x0 < b.x1 + margin && y1 > b.y0 - margin && y0 < b.y1 + margin) return false;
        return true;
    }
};

void Dots(cairo_t* cr, const KeepClear& keep, double x, double y, double w, double h, int n, double r,
          uint32_t colour, double alpha, uint32_t seed) {
    Dice dice(seed);
    SetColour(cr, colour, alpha);
    for (int i = 0; i < n; ++i) {
        // Both numbers are drawn before the test, so a dot that is left out still uses up its
        // share and the other dots stay where they are when a hole moves. Up to n dots appear,
        // fewer where holes take the room.
        const double dx = x + dice.Unit() * w, dy = y + dice.Unit() * h;
        if (!keep.Clear(dx - r, dy - r, dx + r, dy + r)) continue;
        Ellipse(cr, dx, dy, r, r);
        cairo_fill(cr);
    }
}

// A soft cloud near (cx, cy), moved along its row to the nearest place clear of the
// holes, or left out when there is none.
void SoftCloud(cairo_t* cr, const KeepClear& keep, double cx, double cy, double s, uint32_t colour,
               double left, double right) {
    // The box to keep clear for the three puffs below: the highest reaches 8 + 13 = 21 up and the
    // widest 14 down. Sideways they reach 34 at most, so 48 leaves some air.
    const double rx = 48 * s, top = 21 * s, bottom = 14 * s;
    // Searches outwards in steps of 12, left before right: cx, then cx - 12, cx + 12, cx - 24 and
    // so on. The first place that fits wins, so the cloud stays as near its wanted spot as it can.
    for (double step = 0; step < right - left; step += 12)
        for (int side = -1; side <= 1; side += 2) {
            const double x = cx + side * step;
            // A cloud may hang over either end by half of rx, 24 pixels at scale 1; the card's
            // clip cuts off what sticks out.
            if (x - rx < left - rx / 2 || x + rx > right + rx / 2) continue;
            if (!keep.Clear(x - rx, cy - top, x + rx, cy + bottom)) continue;
            SetColour(cr, colour, 0.75);
            Ellipse(cr, x, cy, 30 * s, 14 * s);
            Ellipse(cr, x - 18 * s, cy + 2 * s, 16 * s, 10 * s);
            Ellipse(cr, x + 14 * s, cy - 8 * s, 18 * s, 13 * s);
            // One fill for all three puffs, so the see-through colour does not double where they
            // overlap.
            cairo_fill(cr);
            return;
        }
}

// The colours of an outdoor backdrop at one time of day or season.
struct Light {
    // What LightOf compares with a page's look.
    const char* name;
    uint32_t skyTop, skyBottom, hillBack, hillFront, dotsA, dotsB, cloud;
};

// The first entry is also the fallback for an unknown look and the light under the rain, so day
// must stay first.
const Light lights[] = {
    {"day", 0x7EC8F2, 0xD8F1FF, 0x9ED36A, 0x7CC152, 0xFFFFFF, 0xFFE14D, 0xFFFFFF},
    {"morning", 0xA8CCF0, 0xFFDDB0, 0xB8DC66, 0x94C648, 0xFFFFFF, 0xFF9EC0, 0xFFF4E8},
    {"evening", 0x6E7CCC, 0xFFBC78, 0xC4C05A, 0xA0A446, 0xFFE14D, 0xF2834C, 0xFFD8C0},
    {"spring", 0x86D8EA, 0xE6FBF4, 0x8ADB8C, 0x5FC27A, 0xFFB8D8, 0xFFFFFF, 0xFFFFFF},
    {"dusk", 0x3C3C8C, 0xF59A78, 0x4E7C5C, 0x38604A, 0xFFE9A0, 0xC8B0E8, 0xE0A8C8},
    {"autumn", 0x8EC5E8, 0xF4F0DC, 0xE2B24E, 0xC98A34, 0xF2683C, 0xFFE14D, 0xFFFFFF},
    {"sunrise", 0xF79BB8, 0xFFE6A6, 0xA8D86A, 0x86C450, 0xFFFFFF, 0xFFE14D, 0xFFF0F4},
    {"golden", 0x5AA6E6, 0xFFE0A0, 0xC8C860, 0xA8AC48, 0xFFFFFF, 0xFFE14D, 0xFFFFFF},
};

// An unknown look quietly gives day. look must not be null, since strcmp reads it.
const Light& LightOf(const char* look) {
    for (const Light& l : lights)
        if (!std::strcmp(l.name, look)) return l;
    return lights[0];
}

void Sky(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    VerticalGradient(cr, x, y, w, h, top, bottom);
}

void Grass(cairo_t* cr, const KeepClear& keep, const Light& light, double x, double y, double w, double h,
           double top, int page) {
    // The back hill goes first, as the front one starts 70 lower and has to cover its foot. The
    // different factors of page keep the two outlines from running alike.
    Hill(cr, x, y, w, h, top, light.hillBack, page * 0.7);
    Hill(cr, x, y, w, h, top + 70, light.hillFront, page * 1.3 + 2);
    // Starts 90 below the hill's top and ends at the card's bottom, hence the height y + h - top -
    // 90. The two kinds of dots have their own seeds, or they would land on the same places.
    Dots(cr, keep, x, top + 90, w, y + h - top - 90, 40, 2.5, light.dotsA, 0.8, page * 31 + 7);
    Dots(cr, keep, x, top + 90, w, y + h - top - 90, 30, 2.5, light.dotsB, 0.9, page * 17 + 3);
}

void Wallpaper(cairo_t* cr, double x, double y, double w, double h, uint32_t base, uint32_t stripe) {
    SetColour(cr, base);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    SetColour(cr, stripe, 0.5);
    // A stripe of 12 and a gap of 24. The last stripe may pass the right side and is left to the
    // card's clip.
    for (double sx = x + 10; sx < x + w; sx += 36) {
        cairo_rectangle(cr, sx, y, 12, h);
        cairo_fill(cr);
    }
}

// bottom is an edge, not a height; Wood gets the difference. The dark strip comes after the boards
// so that it covers the grain where floor meets wall.
void Floor(cairo_t* cr, double x, double top, double w, double bottom, uint32_t colour, int page) {
    Wood(cr, x, top, w, bottom - top, colour, 900 + page);
    SetColour(cr, Darker(colour, 0.35));
    cairo_rectangle(cr, x, top, w, 5);
    cairo_fill(cr);
}

void Bunting(cairo_t* cr, const KeepClear& keep, double x, double y, double w) {
    const uint32_t flags[] = {0xF25C54, 0xFFD23F, 0x3BCEAC, 0x5E8BF2, 0xEE6FD8};
    SetColour(cr, 0x7A5A40);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w / 3, y + 30, x + 2 * w / 3, y + 30, x + w, y);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    int i = 0;
    // i also counts the flags that are skipped, so a flag's colour depends on its place alone and
    // does not change when a hole moves.
    for (double fx = x + 12; fx < x + w - 20; fx += 34, ++i) {
        // Follows the string exactly. Its control points lie at thirds of the width, so t runs
        // evenly with x, and both hang 30 down, which gives a sag of 90 * t * (1 - t): 22.5 in the
        // middle. Changing the curve above means changing this too.
        const double t = (fx - x) / w, fy = y + 30 * 4 * t * (1 - t) * 0.75;
        // Only the flag is left out; the string itself runs on across the holes.
        if (!keep.Clear(fx, fy, fx + 24, fy + 26)) continue;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + 24, fy + 1);
        cairo_line_to(cr, fx + 12, fy + 26);
        cairo_close_path(cr);
        SetColour(cr, flags[i % 5]);
        cairo_fill(cr);
    }
}

void Waves(cairo_t* cr, const KeepClear& keep, double x, double top, double w, double bottom, uint32_t colour) {
    SetColour(cr, colour, 0.6);
    cairo_set_line_width(cr, 2.5);
    int row = 0;
    for (double wy = top + 20; wy < bottom; wy += 34, ++row)
        for (double wx = x + (row % 2) * 30 + 10; wx < x + w - 20; wx += 60) {
            if (!keep.Clear(wx, wy - 6, wx + 20, wy + 2)) continue;
            cairo_move_to(cr, wx, wy);
            cairo_curve_to(cr, wx + 6, wy - 6, wx + 14, wy - 6, wx + 20, wy);
            cairo_stroke(cr);
        }
}

}  // namespace

// Fills the whole 1024 by 768 board, so it has to come before any card is drawn.
void DrawBoard(cairo_t* cr) {
    // The game fills the bars of a scaled screen with the same colour.
    Wood(cr, 0, 0, 1024, 768, tableColour, 4242);
    // No tray is drawn: each page's card lies on the table with its own shadow, so cards
    // that start at different places (pages 1 and 2 keep theirs) look alike.
    // The button bar: a darker plank along the bottom edge.
    Wood(cr, 0, buttonBarTop - 3, 1024, 768 - buttonBarTop + 3, 0xB07A42, 77);
    // The dark line hides the plank's first row and the row above it, and the light one lies right
    // below, so both must follow the plank.
    SetColour(cr, 0x6E4A28);
    cairo_rectangle(cr, 0, buttonBarTop - 4, 1024, 2);
    cairo_fill(cr);
    SetColour(cr, 0xF0C890, 0.6);
    cairo_rectangle(cr, 0, buttonBarTop - 2, 1024, 1);
    cairo_fill(cr);
}

namespace {

// b names the scene and look its colours; a scene uses only the looks it knows. The box given
// includes the shadow, and the decorations are tested against keep in board coordinates.
void DrawCard(cairo_t* cr, const char* b, const char* look, double x, double y, double w, double h, int page,
              const KeepClear& keep) {
    cairo_save(cr);
    // The card ends cardShadow pixels short of the box; its shadow fills the rest.
    w -= cardShadow, h -= cardShadow;
    // Three faint copies moved by 2, 3 and 4 pixels make a soft edge: where all overlap the shade
    // is 1 - 0.84 * 0.84 * 0.84, about 0.41, and it thins outwards. The farthest ends 4 past the
    // card, within the 6 set aside.
    for (int i = 0; i < 3; ++i) {
        RoundedRect(cr, x + 2 + i, y + 2 + i, w, h, 12);
        SetColour(cr, 0x3A2412, 0.16);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, w, h, 12);
    SetColour(cr, 0xFFF8E8);
    cairo_fill(cr);
    // Moved in by half the line's width, so the whole stroke stays on the card.
    RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, 11.5);
    SetColour(cr, 0xD8C8A8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double ix = x + 6, iy = y + 6, iw = w - 12, ih = h - 12;
    RoundedRect(cr, ix, iy, iw, ih, 8);
    // From here on everything is cut to the rounded inside, so the scenes may draw past its sides.
    // It holds until the restore at the end.
    cairo_clip(cr);
    const double bottom = iy + ih;
    const Light& light = LightOf(look);
    // Both clouds must be drawn before the hills, which then cover any part that hangs too low.
    auto clouds = [&](double left, double right) {
        SoftCloud(cr, keep, ix + iw * 0.7, iy + 60, 1.0, light.cloud, left, right);
        SoftCloud(cr, keep, ix + iw * 0.25, iy + 140, 0.7, light.cloud, left, right);
    };
    if (!std::strcmp(b, "meadow") || !std::strcmp(b, "farm") || !std::strcmp(b, "garden")) {
        Sky(cr, ix, iy, iw, ih, light.skyTop, light.skyBottom);
        clouds(ix, ix + iw);
        Grass(cr, keep, light, ix, iy, iw, ih, iy + ih * 0.42, page);
        // No negation here: strcmp is non-zero for farm and garden, so only the meadow goes
        // without a fence.
        if (std::strcmp(b, "meadow")) {  // a fence across the fields
            const double fy = iy + ih * 0.5;
            const uint32_t paint = !std::strcmp(b, "farm") ? 0xC0462E : 0xFFFFFF;
            // At dusk the paint is mixed with the hill's colour so that the fence does not glow in
            // the dark scene.
            SetColour(cr, Mix(paint, light.hillFront, !std::strcmp(look, "dusk") ? 0.45 : 0));
            for (double fx = ix + 8; fx < ix + iw; fx += 28) {
                RoundedRect(cr, fx, fy - 30, 10, 44, 3);
                cairo_fill(cr);
            }
            cairo_rectangle(cr, ix, fy - 18, iw, 6);
            cairo_rectangle(cr, ix, fy - 2, iw, 6);
            cairo_fill(cr);
        }
    } else if (!std::strcmp(b, "sea")) {
        // The sea by day, in the warm south, or as the sun goes down.
        struct SeaLight {
            const char* name;
            uint32_t skyTop, skyBottom, deepTop, deepBottom, sand, wave;
        };
        static const SeaLight seas[] = {
            {"day", 0x8AD4F8, 0xE2F6FF, 0x3FA7E0, 0x1B5E9E, 0xF2D38B, 0xBFE8FF},
            {"tropical", 0x62CCEE, 0xEAFBFF, 0x2EC4C0, 0x0E7894, 0xFFE8B0, 0xC8FFF4},
            {"sunset", 0x8A6AC0, 0xFFB070, 0x4A78C0, 0x223E6E, 0xE0B078, 0xFFD0A0},
        };
        // Day stays in place when no name matches the look.
        const SeaLight* sea = &seas[0];
        for (const SeaLight& l : seas)
            if (!std::strcmp(l.name, look)) sea = &l;
        Sky(cr, ix, iy, iw, ih * 0.3, sea->skyTop, sea->skyBottom);
        // Sky takes the upper 30 percent and water the next 60. This call wants a height, while
        // Waves below wants the bottom edge.
        VerticalGradient(cr, ix, iy + ih * 0.3, iw, ih * 0.6, sea->deepTop, sea->deepBottom);
        Waves(cr, keep, ix, iy + ih * 0.3, iw, iy + ih * 0.88, sea->wave);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.9, sea->sand, page);
        Dots(cr, keep, ix, iy + ih * 0.35, iw, ih * 0.5, 25, 4, Lighter(sea->wave, 0.5), 0.5, page * 5 + 1);
    } else if (!std::strcmp(b, "beach")) {
        // The beach has fixed colours, so look makes no difference here.
        Sky(cr, ix, iy, iw, ih * 0.38, 0x7EC8F2, 0xE2F6FF);
        VerticalGradient(cr, ix, iy + ih * 0.38, iw, ih * 0.2, 0x3FA7E0, 0x2B86C6);
        Waves(cr, keep, ix, iy + ih * 0.38, iw, iy + ih * 0.56, 0xDFF4FF);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.6, 0xF5DC9C, page);
        Dots(cr, keep, ix, iy + ih * 0.65, iw, ih * 0.35, 60, 1.8, 0xC9A85E, 0.7, page * 7);
    } else if (!std::strcmp(b, "table")) {
        // The table seen from above: a checked cloth over all of it.
        const uint32_t check = !std::strcmp(look, "blue") ? 0x4A7AE0 : !std::strcmp(look, "green") ? 0x3FAE5E : 0xE8504A;
        SetColour(cr, 0xFFFFFF);
        cairo_rectangle(cr, ix, iy, iw, ih);
        cairo_fill(cr);
        // Stripes both ways in a see-through colour give the three tones of checked cloth: white,
        // one layer at 0.45, and crossings at 1 - 0.55 * 0.55, about 0.70. Filling both sets as
        // one path would lose the darker crossings.
        SetColour(cr, check, 0.45);
        for (double cx = ix; cx < ix + iw; cx += 40) {
            cairo_rectangle(cr, cx, iy, 20, ih);
            cairo_fill(cr);
        }
        for (double cy = iy; cy < bottom; cy += 40) {
            cairo_rectangle(cr, ix, cy, iw, 20);
            cairo_fill(cr);
        }
    } else if (!std::strcmp(b, "night") || !std::strcmp(b, "space")) {
        const bool space = !std::strcmp(b, "space");
        Sky(cr, ix, iy, iw, ih, space ? 0x150F3A : 0x1D2B6B, space ? 0x3B2170 : 0x4E5FA8);
        // In space the stars fill the card; at night they stop at 60 percent, near where the hills
        // begin.
        Dots(cr, keep, ix, iy, iw, ih * (space ? 1.0 : 0.6), space ? 120 : 70, 1.6, 0xFFFFFF, 0.9, page * 11);
        Dots(cr, keep, ix, iy, iw, ih * (space ? 1.0 : 0.6), 25, 2.6, 0xFFF2A8, 0.9, page * 13);
        if (space) {
            // A far planet with a ring, in a corner that no hole takes.
            const double spots[][2] = {{0.8, -60}, {0.2, -60}, {0.8, 0.45}, {0.2, 0.45}, {0.5, -60}};
            // The spots are tried in order of preference and the first clear one is used. If holes
            // touch them all, the page has no planet.
            for (const auto& spot : spots) {
                // A negative second value counts pixels up from the bottom, any other is a share
                // of the height. At -60 the disc of radius 70 dips 10 below the edge and is
                // clipped.
                const double px = ix + iw * spot[0], py = spot[1] < 0 ? bottom + spot[1] : iy + ih * spot[1];
                // The ring sets the width of the test and the disc its height. The ring's line
                // adds 3 on each side, which the margin takes up.
                if (!keep.Clear(px - 110, py - 70, px + 110, py + 70)) continue;
                SetColour(cr, 0xE58A5A, 0.9);
                Ellipse(cr, px, py, 70, 70);
                cairo_fill(cr);
                SetColour(cr, 0xFFD0A0, 0.7);
                cairo_set_line_width(cr, 6);
                Ellipse(cr, px, py, 110, 22);
                cairo_stroke(cr);
                break;
            }
        } else {
            Hill(cr, ix, iy, iw, ih, iy + ih * 0.62, 0x2D5A3A, page);
            Hill(cr, ix, iy, iw, ih, iy + ih * 0.75, 0x21472C, page + 2.0);
        }
    } else if (!std::strcmp(b, "sky")) {
        Sky(cr, ix, iy, iw, ih, Darker(light.skyTop, 0.08), Lighter(light.skyBottom, 0.2));
        SoftCloud(cr, keep, ix + iw * 0.3, iy + ih * 0.5, 1.2, light.cloud, ix, ix + iw);
        SoftCloud(cr, keep, ix + iw * 0.75, iy + ih * 0.3, 0.9, light.cloud, ix, ix + iw);
        SoftCloud(cr, keep, ix + iw * 0.6, iy + ih * 0.75, 1.0, light.cloud, ix, ix + iw);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.9, light.hillBack, page);
    } else if (!std::strcmp(b, "road")) {
        // Grass with a wide two-lane road across the lower part.
        Sky(cr, ix, iy, iw, ih, light.skyTop, light.skyBottom);
        SoftCloud(cr, keep, ix + iw * 0.6, iy + 50, 1.0, light.cloud, ix, ix + iw);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.40, light.hillBack, page);
        // The road runs from 62 to 98 percent of the height. With 500 pixels it starts at 310, is
        // 180 deep and leaves 10 for the grass in front.
        const double ry = iy + ih * 0.62, rh = ih * 0.36;
        SetColour(cr, 0x6B6B73);
        cairo_rectangle(cr, ix, ry, iw, rh);
        cairo_fill(cr);
        SetColour(cr, 0xE8E8EC);
        cairo_rectangle(cr, ix, ry, iw, 4);
        cairo_rectangle(cr, ix, ry + rh - 4, iw, 4);
        cairo_fill(cr);
        SetColour(cr, 0xFFFFFF);
        for (double dx = ix + 10; dx < ix + iw; dx += 60) {
            // Three above the middle of the road and three below, so the lanes are equally wide.
            cairo_rectangle(cr, dx, ry + rh / 2 - 3, 30, 6);
            cairo_fill(cr);
        }
        SetColour(cr, light.hillFront);
        // Covers what still shows of the back hill below the road.
        cairo_rectangle(cr, ix, ry + rh, iw, bottom - ry - rh);
        cairo_fill(cr);
    } else if (!std::strcmp(b, "room") || !std::strcmp(b, "party") || !std::strcmp(b, "bedroom")) {
        const bool party = !std::strcmp(b, "party"), bedroom = !std::strcmp(b, "bedroom");
        if (bedroom) {
            // Bedtime: a dark blue wall with a window on the starry night, where no hole is.
            Wallpaper(cr, ix, iy, iw, ih, 0x3A4A8A, 0x46579A);
            const double ww = iw * 0.3, wh = ih * 0.22;
            const double spots[][2] = {{0.58, 0.12}, {0.12, 0.12}, {0.35, 0.12}, {0.58, 0.36}, {0.12, 0.36}};
            // Tried in order, upper places first; the wall stays bare if none is clear.
            for (const auto& spot : spots) {
                const double wx = ix + iw * spot[0], wy = iy + ih * spot[1];
                if (!keep.Clear(wx, wy, wx + ww, wy + wh)) continue;
                RoundedRect(cr, wx, wy, ww, wh, 6);
                SetColour(cr, 0xF2E6C8);
                cairo_fill(cr);
                RoundedRect(cr, wx + 6, wy + 6, ww - 12, wh - 12, 3);
                SetColour(cr, 0x1D2B6B);
                cairo_fill(cr);
                // The dots' area lies inside a window already found clear, so no star is dropped
                // for a hole.
                Dots(cr, keep, wx + 8, wy + 8, ww - 16, wh - 16, 12, 1.8, 0xFFF2A8, 1, page);
                break;
            }
        } else {
            struct Paper {
                const char* name;
                uint32_t base, stripe;
            };
            static const Paper papers[] = {{"blue", 0xD9ECFF, 0xC4E0FA},
                                           {"green", 0xDDF3D6, 0xC6E8BC},
                                           {"pink", 0xFFD9E8, 0xFFC2D9},
                                           {"lilac", 0xE6DCFF, 0xD2C4F6}};
            // A party falls back to pink and a room to blue, by position in the list, so
            // reordering the papers changes the defaults.
            const Paper* paper = &papers[party ? 2 : 0];
            for (const Paper& p : papers)
                if (!std::strcmp(p.name, look)) paper = &p;
            Wallpaper(cr, ix, iy, iw, ih, paper->base, paper->stripe);
        }
        if (party) {
            Bunting(cr, keep, ix, iy + 12, iw);
            Dots(cr, keep, ix, iy + 60, iw, ih * 0.5, 40, 3, 0xFFFFFF, 0.8, page * 3);
        }
        const uint32_t wood = party ? (!std::strcmp(look, "lilac") ? 0xC89060 : 0xE0A86A)
                              : bedroom ? 0xC08850 : !std::strcmp(look, "green") ? 0xB88048 : 0xD09458;
        // Comes last so that the boards cover the wallpaper, which was drawn down to the card's
        // bottom.
        Floor(cr, ix, iy + ih * 0.66, iw, bottom, wood, page);
    } else if (!std::strcmp(b, "snow")) {
        Sky(cr, ix, iy, iw, ih, 0x9CC9EE, 0xE8F3FF);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.5, 0xFFFFFF, page);
        Hill(cr, ix, iy, iw, ih, iy + ih * 0.65, 0xE6F0FA, page + 1.5);
        // Drawn after the hills so that the flakes fall in front of them too.
        Dots(cr, keep, ix, iy, iw, ih, 90, 2.5, 0xFFFFFF, 0.95, page * 19);
    } else if (!std::strcmp(b, "rain")) {
        Sky(cr, ix, iy, iw, ih, 0x8FA4B8, 0xD4DEE8);
        Light wet = lights[0];
        // The rain keeps the green of day under its own grey sky, whatever the look.
        Grass(cr, keep, wet, ix, iy, iw, ih, iy + ih * 0.55, page);
        SetColour(cr, 0x5E7FA8, 0.6);
        cairo_set_line_width(cr, 2);
        Dice dice(page * 23 + 5);
        for (int i = 0; i < 90; ++i) {
            const double rx = ix + dice.Unit() * iw, ry = iy + dice.Unit() * ih;
            // The box of the slanted streak, which runs 4 left and 12 down. As with the dots, a
            // skipped streak has already used its two numbers, so the others do not move.
            if (!keep.Clear(rx - 4, ry, rx, ry + 12)) continue;
            cairo_move_to(cr, rx, ry);
            cairo_line_to(cr, rx - 4, ry + 12);
            cairo_stroke(cr);
        }
    } else {
        // A name that matches no scene gives a plain pale sky rather than an error.
        Sky(cr, ix, iy, iw, ih, 0xBFE4FF, 0xFFFFFF);
    }
    // Ends the clip, so the next card can be drawn elsewhere on the board.
    cairo_restore(cr);
}

}  // namespace

// For a card without holes: nothing is moved or left out, and the light is always day.
void DrawBackdrop(cairo_t* cr, const char* backdrop, double x, double y, double w, double h, int page) {
    DrawCard(cr, backdrop, "day", x, y, w, h, page, KeepClear());
}

// page counts from 1. x and y must be the card's real place on the board, because the holes are
// given in board coordinates and would otherwise not line up with the decorations.
void DrawPageBackdrop(cairo_t* cr, int page, double x, double y, double w, double h) {
    KeepClear keep;
    const int first = PageFirstPiece(page);
    for (int j = 0; j < PagePieceCount(page); ++j) {
        const PiecePlace& p = piecePlaces[first + j];
        // The outline offset leads from a piece's stored place to where its shape begins; without
        // it the cleared boxes would lie beside the holes.
        const double x0 = p.holeX + holeOutlineX, y0 = p.holeY + holeOutlineY;
        keep.boxes.push_back({x0, y0, x0 + p.width, y0 + p.height});
    }
    DrawCard(cr, PageThemes()[page - 1].backdrop, BackdropLook(page), x, y, w, h, page, keep);
}
