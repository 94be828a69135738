#include "Bedtime.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Art.h"
#include "ArtKinds.h"
#include "ArtKit.h"
#include "Image.h"
#include "MidiWriter.h"
#include "Scenery.h"
#include "Text.h"

namespace {

// The owl of the woods pages with its eyes shut and its beak wide open in a yawn, in the
// same 85 x 100 box and the same colours.
void DrawYawningOwl(cairo_t* cr) {
    const double s = 1.0;
    DrawOwlBody(cr, s);
    // Eyes shut: the pale discs with a sleepy lid line curving down.
    for (double x : {28.0, 56.0}) {
        Circle(cr, x * s, 34, 12);
        Detail(cr, 0xFFF6E0, 2);
        cairo_new_path(cr);
        cairo_arc_negative(cr, x * s, 31, 7, M_PI * 0.85, M_PI * 0.15);
        SetColour(cr, 0x1E1410);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The yawn: a dark round mouth between the two halves of the beak.
    Ellipse(cr, 42 * s, 55, 7 * s, 8);
    Detail(cr, 0x5A1E28, 2);
    Ellipse(cr, 42 * s, 59, 4 * s, 3);
    Fill(cr, 0xF07A8A);
    Polygon(cr, s, {{35, 46}, {49, 46}, {42, 51}});
    Detail(cr, 0xFFA62B, 2);
    Polygon(cr, s, {{37, 63}, {47, 63}, {42, 67}});
    Detail(cr, 0xFFA62B, 2);
}

// A "z" drawn as a stroke, growing as the sleep drifts up.
void Zed(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x + size, y + size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, 0x1E1410);
    cairo_set_line_width(cr, size * 0.3 + 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, 0xFFF2A8);
    cairo_set_line_width(cr, size * 0.3);
    cairo_stroke(cr);
}

}  // namespace

void DrawSleepyScene(cairo_t* cr, double x, double y, double w, double h) {
    DrawBackdrop(cr, "night", x, y, w, h, 4);
    // The moon high on the right, the owl on a branch on the left.
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.62, y + h * 0.08);
    const double moon = h * 0.42;
    cairo_scale(cr, moon / 100, moon / 100);
    DrawObject(cr, "moon", 0, 100);
    cairo_restore(cr);
    const double branchY = y + h * 0.80;
    cairo_move_to(cr, x, branchY + 6);
    cairo_curve_to(cr, x + w * 0.25, branchY - 4, x + w * 0.45, branchY + 2, x + w * 0.6, branchY + 10);
    Line(cr, 0x7A5230, 9);
    cairo_save(cr);
    const double owl = h * 0.62;
    cairo_translate(cr, x + w * 0.12, branchY - owl);
    cairo_scale(cr, owl / 100, owl / 100);
    DrawYawningOwl(cr);
    cairo_restore(cr);
    Zed(cr, x + w * 0.44, y + h * 0.36, 9);
    Zed(cr, x + w * 0.50, y + h * 0.24, 12);
    Zed(cr, x + w * 0.57, y + h * 0.10, 15);
}

namespace {

const int kTicks = 480;     // per beat
const int kBeatsPerMinute = 80;

// Four bars of three beats in F, rocking down and home again, on a music box over a
// warm pad, all soft; the last note is left to ring out.
std::vector<uint8_t> ComposeLullaby() {
    Track t;
    t.Name("Lullaby");
    t.Tempo(0, kBeatsPerMinute);
    t.Meta(0, 0x58, {3, 2, 24, 8});  // three beats a bar
    const int box = 0, pad = 1;
    t.Program(box, 0, 10);   // music box
    t.Program(pad, 0, 89);   // warm pad
    t.Control(box, 0, 7, 96);
    t.Control(pad, 0, 7, 56);
    struct Note {
        int key, beats;
    };
    const Note melody[] = {{69, 2}, {65, 1}, {67, 2}, {60, 1}, {69, 1}, {70, 1}, {67, 1}, {64, 1}, {67, 1}, {65, 1}};
    int at = 0;
    for (const Note& n : melody) {
        // The first beat of each bar a little fuller, then softer towards the end.
        const bool downbeat = at % (3 * kTicks) == 0;
        t.Note(box, at, n.beats * kTicks + kTicks / 2, n.key, (downbeat ? 64 : 56) - at / (4 * kTicks));
        at += n.beats * kTicks;
    }
    const int bass[] = {53, 48, 46, 53};  // F3, C3, Bb2, F3: a bar each
    for (int b = 0; b < 4; ++b) t.Note(pad, b * 3 * kTicks, 3 * kTicks, bass[b], 40);
    const int end = at + kTicks * 2 / 3;  // room for the last note to die away
    return MidiFileOf({&t}, kTicks, end);
}

}  // namespace

const char lullabyFile[] = "Lullaby.mid";

bool WriteLullaby(const std::string& path) { return WriteFile(path, ComposeLullaby()); }
