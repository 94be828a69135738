#include "Rewards.h"

#include <cairo.h>

#include <cmath>
#include <vector>

#include "ArtKit.h"
#include "Image.h"
#include "Paint.h"
#include "Sounds.h"

namespace {

// A bright brass-like note: a few harmonics with a quick swell and, once it is held, a
// little vibrato.
std::vector<double> Horn(double frequency, double seconds, double decay) {
    std::vector<double> w(size_t(seconds * soundRate));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / soundRate;
        const double vibrato = t > 0.12 ? 0.006 * std::sin(2 * M_PI * 5.5 * t) : 0.0;
        phase += 2 * M_PI * frequency * (1 + vibrato) / soundRate;
        double v = 0;
        for (int k = 1; k <= 6; ++k) v += std::sin(k * phase) / (k * k * 0.6 + 0.4);
        const double swell = std::fmin(1.0, t / 0.025);
        w[i] = v * swell * std::exp(-t * decay);
    }
    return w;
}

// Four notes up the chord of C, then the chord held with bells ringing over it, driven
// into a soft limit so it sounds full and carries across a room: its level is the mean
// of a held chord, well above a single struck chime's.
std::vector<double> Fanfare() {
    std::vector<double> w;
    const double run[] = {392.0, 523.25, 659.26, 783.99};
    for (int n = 0; n < 4; ++n) MixIn(w, Horn(run[n], 0.24, 3.0), 0.11 * n, 0.8);
    for (double f : {523.25, 659.26, 783.99, 1046.5}) MixIn(w, Horn(f, 1.0, 1.1), 0.44, 0.45);
    const double bells[] = {2093.0, 1568.0, 2637.0, 3136.0};
    for (int n = 0; n < 4; ++n) MixIn(w, Chime(bells[n], 0.5), 0.5 + 0.12 * n, 0.35);
    double peak = 1e-9;
    for (double v : w) peak = std::fmax(peak, std::fabs(v));
    for (double& v : w) v = std::tanh(1.6 * v / peak);
    return w;
}

// The fanfare's loudest sample, of full scale: a little below it, so nothing clips.
const double fanfareLevel = 0.95;

const uint32_t ringDark = 0x24163A;   // a deep plum, darker than anything on a card
const uint32_t ringLight = 0xFFFFFF;

// The current path filled with `colour` inside a white ring inside a dark ring.
void FillRinged(cairo_t* cr, uint32_t colour, double dark, double light) {
    SetColour(cr, ringDark);
    cairo_set_line_width(cr, dark);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    SetColour(cr, ringLight);
    cairo_set_line_width(cr, light);
    cairo_stroke(cr);
}

void DrawSparkle(cairo_t* cr, int kind, double cx, double cy, double scale, double turn) {
    const double outer = 40.0 * scale;
    switch (kind) {
    case 0:  // gold five-pointed star with a shine
        StarPath(cr, cx, cy, outer, outer, 0.5, 5, turn);
        FillRinged(cr, 0xFFC81E, 11.0, 4.5);
        Ellipse(cr, cx - outer * 0.2, cy - outer * 0.22, outer * 0.17, outer * 0.11);
        SetColour(cr, 0xFFF6C8);
        cairo_fill(cr);
        break;
    case 1:  // sky-blue four-pointed twinkle
        StarPath(cr, cx, cy, outer, outer, 0.42, 4, turn);
        FillRinged(cr, 0x4FC3F7, 11.0, 4.5);
        break;
    default:  // pink star, fatter
        StarPath(cr, cx, cy, outer, outer, 0.58, 5, turn);
        FillRinged(cr, 0xFF5FA2, 11.0, 4.5);
        break;
    }
}

void DrawConfetti(cairo_t* cr, uint32_t colour, double cx, double cy, double across, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_rectangle(cr, -across / 2, -6.5, across, 13.0);
    cairo_restore(cr);
    FillRinged(cr, colour, 6.0, 2.5);
}

// A sheet drawn smooth by `draw` (cell column, row, centre), then cut to the one-bit mask
// the game's sprites have: a pixel at least half covered is opaque in its own colour, any
// other is the key.
template <typename F>
Image Sheet(int cell, int columns, int rows, F draw) {
    cairo_surface_t* s = NewSurface(cell * columns, cell * rows);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            draw(cr, column, row, cell * column + cell / 2.0, cell * row + cell / 2.0);
    cairo_destroy(cr);
    const Image smooth = FromSurface(s, 0, 0, cell * columns, cell * rows);
    Image sheet(cell * columns, cell * rows);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (AlphaAt(s, x, y) >= 128) sheet.Set(x, y, smooth.At(x, y));
    cairo_surface_destroy(s);
    return sheet;
}

Image SparkleSheet() {
    const double scales[sparkleFrames] = {0.74, 1.0, 0.92, 0.84};
    const double turns[sparkleFrames] = {0.0, 0.0, M_PI / 10, M_PI / 5};
    return Sheet(sparkleCell, sparkleFrames, sparkleKinds, [&](cairo_t* cr, int frame, int kind, double x, double y) {
        DrawSparkle(cr, kind, x, y, scales[frame], turns[frame]);
    });
}

Image ConfettiSheet() {
    const uint32_t colours[confettiColours] = {0xFFD23F, 0x3DDC97, 0xFF6B9A, 0x4FC3F7, 0xFF9F1C, 0xB388FF};
    // Face on, turning away, edge on, coming back: a flake tumbling as it falls.
    const double across[confettiFrames] = {20.0, 16.0, 8.0, 16.0};
    const double turns[confettiFrames] = {0.3, 0.9, 1.5, 2.3};
    return Sheet(confettiCell, confettiFrames, confettiColours,
                 [&](cairo_t* cr, int frame, int colour, double x, double y) {
                     DrawConfetti(cr, colours[colour], x, y, across[frame], turns[frame]);
                 });
}

}  // namespace

bool WriteRewards(const std::string& folder) {
    bool ok = WriteFile(folder + "/FanfareWAVE.wav", EncodeWav(ToPcm(Fanfare(), fanfareLevel), soundRate));
    ok &= WriteB2(folder + "/SparkleSheet.dat", SparkleSheet());
    ok &= WriteB2(folder + "/ConfettiSheet.dat", ConfettiSheet());
    return ok;
}
