// Times CDIBImage's blits against memcpy of the same number of bytes, measured in the
// same run: opaque Blit, keyed Blit of a piece-like picture (about half its pixels are
// the key colour) and keyed BlitMirrored, on a small and a screen-sized rectangle.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/CDIBImage.h"

#include "BenchTiming.h"

int logEnabled = 0;

namespace {

const int32_t kKey = 0xFF00FF;

void SetColour(CDIBImage& image, int32_t x, int32_t y, int32_t colour) {
    unsigned char* p = image.PixelAddress(x, y);
    p[0] = static_cast<unsigned char>(colour >> 16);
    p[1] = static_cast<unsigned char>(colour >> 8);
    p[2] = static_cast<unsigned char>(colour);
}

// Tiles of 128 x 128 piece shapes: a disc with four knobs, the rest magenta, so about
// half the pixels are keyed, in runs as real piece pictures have them.
void PaintPieces(CDIBImage& image, double& keyedShare) {
    uint32_t noise = 12345;
    int64_t keyed = 0;
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x) {
            const int cx = x % 128 - 64, cy = y % 128 - 64;
            auto inside = [](int dx, int dy, int r) { return dx * dx + dy * dy <= r * r; };
            const bool body = inside(cx, cy, 44) || inside(cx - 46, cy, 14) ||
                              inside(cx + 46, cy, 14) || inside(cx, cy - 46, 14) ||
                              inside(cx, cy + 46, 14);
            noise = noise * 1103515245u + 12345u;
            const int32_t colour = body ? int32_t(noise >> 8 & 0x7FFFFF) : kKey;
            keyed += !body;
            SetColour(image, x, y, colour);
        }
    keyedShare = double(keyed) / (double(image.GetWidth()) * image.GetHeight());
}

volatile unsigned char sink;

// Blits a w x h picture into a screen-sized image, as sprites and the background are
// composed into the view's off-screen picture.
void Measure(int32_t w, int32_t h) {
    CDIBImage pieces(w, h), opaque(w, h), screen(1024, 768);
    double keyedShare = 0;
    PaintPieces(pieces, keyedShare);
    std::memcpy(opaque.GetPixels(), pieces.GetPixels(), opaque.GetPixelBytes());
    std::memset(screen.GetPixels(), 0x40, screen.GetPixelBytes());
    const int32_t dx = (1024 - w) / 2, dy = (768 - h) / 2;

    const size_t bytes = size_t(3) * w * h;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
    std::vector<Job> jobs(4);
    jobs[0].work = [&] {
        std::memcpy(to.data(), from.data(), bytes);
        sink = to[bytes / 2];
    };
    jobs[1].work = [&] { opaque.Blit(&screen, dx, dy, w, h, 0, 0, -1); };
    jobs[2].work = [&] { pieces.Blit(&screen, dx, dy, w, h, 0, 0, kKey); };
    jobs[3].work = [&] { pieces.BlitMirrored(&screen, dx, dy, w, h, 0, 0, kKey); };
    TimeJobs(jobs);
    sink = screen.GetPixels()[bytes / 3];
    const double copy = jobs[0].best, blit = jobs[1].best, keyed = jobs[2].best,
                 mirrored = jobs[3].best;

    std::printf("%4d x %-4d  memcpy %7.1f us | opaque %7.1f us %5.2fx | keyed %7.1f us %5.2fx"
                " | mirrored %7.1f us %5.2fx | keyed share %.0f%%\n",
                w, h, copy * 1e6, blit * 1e6, blit / copy, keyed * 1e6, keyed / copy,
                mirrored * 1e6, mirrored / copy, keyedShare * 100);
}

}  // namespace

int main() {
    std::printf("ratios are blit time / memcpy time of the same bytes (aims: opaque 1.2x,"
                " keyed 3x)\n");
    Measure(128, 128);
    Measure(1024, 768);
    return 0;
}
