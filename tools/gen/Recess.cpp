// The recess of a piece in the card: a plain hollow with a shadow along its upper-left
// rim and a faint print of the piece so a child sees what belongs there. A page's
// holes share one tone family, dark or light, so the picture reads as one; within the
// family each hole keeps as much of the print as it can while still standing out.
#include "Recess.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Image.h"
#include "Paint.h"
#include "game/PieceGeometry.h"

const double recessContrast = 2.5;

namespace {

// A little above what the holes must reach.
const double aimedContrast = 2.6;
// The band round a hole, in pixels (a square reach).
const int band = 4;

struct Tone {
    uint32_t base;
    double print, rim;  // the print's and the rim shadow's strength
};
// Richest print first, plainest last.
const Tone darkTones[] = {
    {0x5A4030, 0.22, 0.55}, {0x46321F, 0.16, 0.55}, {0x362616, 0.08, 0.55}, {0x241810, 0, 0.55}, {0x140C08, 0, 0.55}};
// Never white: a white piece must still change the hole it fills. The plainest keeps only
// a faint rim, which on a light hole darkens it.
const Tone lightTones[] = {
    {0xE4DCF4, 0.22, 0.55}, {0xECE6FA, 0.12, 0.55}, {0xF0ECFF, 0, 0.55}, {0xF0ECFF, 0, 0.2}, {0xF4F0FF, 0, 0.12}};
struct Family {
    const Tone* tones;
    int count;
};
const Family families[2] = {{darkTones, 5}, {lightTones, 5}};

double Luminance(uint32_t rgb) {
    auto channel = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

class Hole {
public:
    Hole(cairo_surface_t* picture, const std::vector<RecessShape>& shapes, size_t index, int cardX, int cardY)
        : shape_(shapes[index]) {
        w_ = cairo_image_surface_get_width(shape_.cut), h_ = cairo_image_surface_get_height(shape_.cut);
        MeasureBand(picture, shapes, cardX, cardY);
        // Rim shadow: the shape minus itself moved down-right. The same for every tone.
        rim_ = NewSurface(w_, h_);
        cairo_t* mc = cairo_create(rim_);
        cairo_set_source_surface(mc, shape_.cut, 0, 0);
        cairo_paint(mc);
        cairo_set_operator(mc, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_surface(mc, shape_.cut, 4, 4);
        cairo_paint(mc);
        cairo_destroy(mc);
        // The shape's pixels with the picture's share of each, which no tone changes: a
        // soft edge pixel shows the picture through it.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const int a = AlphaAt(shape_.cut, x, y);
                if (!a) continue;
                const uint32_t b = SurfacePixel(picture, shape_.x + x, shape_.y + y);
                texels_.push_back({x, y, a, (255 - a) * Luminance(Image::Quantise(b & 0xFFFFFF))});
            }
    }
    ~Hole() { cairo_surface_destroy(rim_); }
    Hole(const Hole&) = delete;
    Hole& operator=(const Hole&) = delete;

    double Contrast(const Tone& tone) const {
        cairo_surface_t* recess = Render(tone);
        double sum = 0;
        for (const Texel& e : texels_)
            sum += (e.a * Luminance(Image::Quantise(SurfacePixel(recess, e.x, e.y) & 0xFFFFFF)) + e.picture) / 255.0;
        cairo_surface_destroy(recess);
        return ::Contrast(texels_.empty() ? 0 : sum / texels_.size(), band_);
    }

    // The richest tone of the family that stands out enough, else its plainest.
    const Tone& Choose(const Family& family) const {
        for (int t = 0; t < family.count - 1; ++t)
            if (Contrast(family.tones[t]) >= aimedContrast) return family.tones[t];
        return family.tones[family.count - 1];
    }

    void Paint(cairo_t* cr, const Tone& tone) const {
        cairo_surface_t* recess = Render(tone);
        // Only inside the shape.
        cairo_set_source_surface(cr, recess, shape_.x, shape_.y);
        cairo_mask_surface(cr, shape_.cut, shape_.x, shape_.y);
        cairo_surface_destroy(recess);
    }

private:
    struct Texel {
        int x, y, a;
        double picture;
    };

    // Mean luminance of the picture's own pixels within the band round the shape.
    void MeasureBand(cairo_surface_t* picture, const std::vector<RecessShape>& shapes, int cardX, int cardY) {
        auto inAnyShape = [&](int bx, int by) {
            for (const RecessShape& s : shapes)
                if (AlphaAt(s.cut, bx - s.x, by - s.y) > 0) return true;
            return false;
        };
        double sum = 0;
        int n = 0;
        for (int y = -band; y < h_ + band; ++y)
            for (int x = -band; x < w_ + band; ++x) {
                const int bx = shape_.x + x, by = shape_.y + y;
                if (!InCardPicture(bx, by, cardX, cardY) || inAnyShape(bx, by)) continue;
                bool near = false;
                for (int dy = -band; dy <= band && !near; ++dy)
                    for (int dx = -band; dx <= band && !near; ++dx) near = AlphaAt(shape_.cut, x + dx, y + dy) > 0;
                if (!near) continue;
                // As the files keep it: 5 bits a channel.
                sum += Luminance(Image::Quantise(SurfacePixel(picture, bx, by) & 0xFFFFFF));
                ++n;
            }
        band_ = n ? sum / n : 0.5;
    }

    cairo_surface_t* Render(const Tone& tone) const {
        cairo_surface_t* recess = NewSurface(w_, h_);
        cairo_t* rc = cairo_create(recess);
        SetColour(rc, tone.base);
        cairo_paint(rc);
        cairo_set_source_surface(rc, shape_.cut, 0, 0);
        cairo_paint_with_alpha(rc, tone.print);
        SetColour(rc, 0x2A1A10, tone.rim);
        cairo_mask_surface(rc, rim_, 0, 0);
        cairo_destroy(rc);
        cairo_surface_flush(recess);
        return recess;
    }

    RecessShape shape_;
    int w_ = 0, h_ = 0;
    double band_ = 0;
    cairo_surface_t* rim_ = nullptr;
    std::vector<Texel> texels_;
};

}  // namespace

void PaintRecesses(cairo_surface_t* picture, const std::vector<RecessShape>& shapes, int cardX, int cardY) {
    cairo_surface_flush(picture);
    std::vector<std::unique_ptr<Hole>> holes;
    for (size_t j = 0; j < shapes.size(); ++j) holes.push_back(std::make_unique<Hole>(picture, shapes, j, cardX, cardY));
    // The family whose plainest tone leaves the weakest hole of the page strongest.
    int best = 0;
    double bestWorst = -1;
    for (int f = 0; f < 2; ++f) {
        double worst = 1e9;
        for (const auto& h : holes) worst = std::min(worst, h->Contrast(families[f].tones[families[f].count - 1]));
        if (worst > bestWorst) bestWorst = worst, best = f;
    }
    std::vector<const Tone*> chosen;
    for (const auto& h : holes) chosen.push_back(&h->Choose(families[best]));
    cairo_t* cr = cairo_create(picture);
    for (size_t j = 0; j < holes.size(); ++j) holes[j]->Paint(cr, *chosen[j]);
    cairo_destroy(cr);
}
