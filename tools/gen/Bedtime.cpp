#include "Bedtime.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Art.h"
#include "ArtKinds.h"
#include "ArtKit.h"
#include "Image.h"
#include "Scenery.h"
#include "Sounds.h"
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

const double kBeat = 0.75;  // seconds: 80 beats a minute, slow and swaying

// A music-box note: a soft attack, so no tick, then a long gentle fall.
std::vector<double> SoftBell(double frequency, double seconds) {
    std::vector<double> wave(size_t(seconds * soundRate));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / soundRate;
        const double attack = std::fmin(1.0, t / 0.03);
        wave[i] = attack * (std::sin(2 * M_PI * frequency * t) * std::exp(-t * 1.6) +
                            0.18 * std::sin(2 * M_PI * 2 * frequency * t) * std::exp(-t * 3.5));
    }
    return wave;
}

// A low held tone under each bar, swelling in and out.
std::vector<double> Hum(double frequency, double seconds) {
    std::vector<double> wave(size_t(seconds * soundRate));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / soundRate;
        wave[i] = std::sin(M_PI * t / seconds) * std::sin(2 * M_PI * frequency * t);
    }
    return wave;
}

// Four bars of three beats in F, rocking down and home again, with the last note left
// to ring out.
std::vector<double> Lullaby() {
    struct Note {
        double frequency, beats;
    };
    const double A4 = 440.0, F4 = 349.23, G4 = 392.0, C4 = 261.63, Bb4 = 466.16, E4 = 329.63;
    const Note melody[] = {{A4, 2}, {F4, 1}, {G4, 2}, {C4, 1}, {A4, 1}, {Bb4, 1}, {G4, 1}, {E4, 1}, {G4, 1}, {F4, 1}};
    std::vector<double> wave;
    double at = 0;
    for (const Note& n : melody) {
        MixIn(wave, SoftBell(n.frequency, n.beats * kBeat + 1.2), at, 0.8);
        at += n.beats * kBeat;
    }
    const double bass[] = {87.31, 130.81, 116.54, 87.31};  // F2, C3, Bb2, F2
    for (int bar = 0; bar < 4; ++bar) MixIn(wave, Hum(bass[bar], 3 * kBeat + 0.4), bar * 3 * kBeat, 0.25);
    // Cut to a little under ten seconds, the last second fading to nothing.
    wave.resize(size_t(9.5 * soundRate), 0.0);
    const size_t fadeFrom = wave.size() - size_t(1.0 * soundRate);
    for (size_t i = fadeFrom; i < wave.size(); ++i) {
        const double left = double(wave.size() - 1 - i) / (wave.size() - 1 - fadeFrom);
        wave[i] *= left * left;
    }
    return wave;
}

}  // namespace

bool WriteLullaby(const std::string& folder) {
    return WriteFile(folder + "/LullabyWAVE.wav", EncodeWav(ToPcm(Lullaby(), lullabyPeak), soundRate));
}
