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

void MixIn(std::vector<double>& into, const std::vector<double>& part, double at, double level) {
    const size_t start = size_t(at * soundRate);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) into[start + i] += part[i] * level;
}

// Four notes up the chord of C, then the chord held with bells ringing over it; 1.5 s.
std::vector<double> Fanfare() {
    std::vector<double> w;
    const double run[] = {392.0, 523.25, 659.26, 783.99};
    for (int n = 0; n < 4; ++n) MixIn(w, Horn(run[n], 0.2, 6.0), 0.11 * n, 0.8);
    for (double f : {523.25, 659.26, 783.99, 1046.5}) MixIn(w, Horn(f, 1.0, 2.8), 0.46, 0.45);
    const double bells[] = {2093.0, 1568.0, 2637.0, 3136.0};
    for (int n = 0; n < 4; ++n) MixIn(w, Chime(bells[n], 0.5), 0.5 + 0.12 * n, 0.35);
    return w;
}

const int cell = 32;
const int kinds = 3;
const int frames = 4;

void DrawSparkle(cairo_t* cr, int kind, double cx, double cy, double scale, double turn) {
    const double outer = 14.0 * scale;
    switch (kind) {
    case 0:  // gold five-pointed star with a shine
        StarPath(cr, cx, cy, outer, outer, 0.48, 5, turn);
        FillOutlined(cr, 0xFFD23F, 2.0);
        Ellipse(cr, cx - outer * 0.2, cy - outer * 0.25, outer * 0.16, outer * 0.1);
        SetColour(cr, 0xFFF6C8);
        cairo_fill(cr);
        break;
    case 1:  // white four-pointed twinkle, slim
        StarPath(cr, cx, cy, outer, outer, 0.28, 4, turn);
        SetColour(cr, 0xFFFFFF);
        cairo_fill_preserve(cr);
        SetColour(cr, 0x4A90C8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    default:  // red star, fatter
        StarPath(cr, cx, cy, outer, outer, 0.56, 5, turn);
        FillOutlined(cr, 0xF25C54, 2.0);
        break;
    }
}

// The sheet drawn smooth, then cut to the one-bit mask the game's sprites have: a pixel
// at least half covered is opaque in its own colour, any other is the key.
Image SparkleSheet() {
    const double scales[frames] = {0.5, 1.0, 0.9, 0.75};
    const double turns[frames] = {0.0, 0.0, M_PI / 10, M_PI / 5};
    cairo_surface_t* s = NewSurface(cell * frames, cell * kinds);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int kind = 0; kind < kinds; ++kind)
        for (int frame = 0; frame < frames; ++frame)
            DrawSparkle(cr, kind, cell * frame + cell / 2.0, cell * kind + cell / 2.0, scales[frame], turns[frame]);
    cairo_destroy(cr);
    const Image smooth = FromSurface(s, 0, 0, cell * frames, cell * kinds);
    Image sheet(cell * frames, cell * kinds);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (AlphaAt(s, x, y) >= 128) sheet.Set(x, y, smooth.At(x, y));
    cairo_surface_destroy(s);
    return sheet;
}

}  // namespace

bool WriteRewards(const std::string& folder) {
    bool ok = WriteFile(folder + "/FanfareWAVE.wav", EncodeWav(ToPcm(Fanfare()), soundRate));
    ok &= WriteB2(folder + "/SparkleSheet.dat", SparkleSheet());
    return ok;
}
