// Times CDIBImage's blits against memcpy of the same number of bytes, measured in the
// same run: opaque Blit, keyed Blit of a piece-like picture (about half its pixels are
// the key colour) and keyed BlitMirrored, on a small and a screen-sized rectangle; the
// keyed ones from recorded key runs, as sprites draw, and testing every pixel, as an
// image without runs does. Then the memory the runs and their copy of the pixels take,
// for every piece picture and for the page that holds the most (run in dist/).

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/Catalogue.h"
#include "imaging/CDIBImage.h"
#include "persistence/Paths.h"

#include "BenchTiming.h"
#include "PiecePicture.h"

int logEnabled = 0;

namespace {

const int32_t kKey = kPieceKey;

volatile unsigned char sink;

// Blits a w x h picture into a screen-sized image, as sprites and the background are
// composed into the view's off-screen picture.
void Measure(int32_t w, int32_t h) {
    CDIBImage pieces(w, h), opaque(w, h), perPixel(w, h), screen(1024, 768);
    const double keyedShare =
        PaintPieces(pieces.GetPixels(), w, h, CDIBImage::Stride(w));
    std::memcpy(opaque.GetPixels(), pieces.GetPixels(), opaque.GetPixelBytes());
    std::memcpy(perPixel.GetPixels(), pieces.GetPixels(), perPixel.GetPixelBytes());
    pieces.RecordKeySpans(kKey);
    std::memset(screen.GetPixels(), 0x40, screen.GetPixelBytes());
    const int32_t dx = (1024 - w) / 2, dy = (768 - h) / 2;

    const size_t bytes = size_t(3) * w * h;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
    std::vector<Job> jobs(6);
    jobs[0].work = [&] {
        std::memcpy(to.data(), from.data(), bytes);
        sink = to[bytes / 2];
    };
    jobs[1].work = [&] { opaque.Blit(&screen, dx, dy, w, h, 0, 0, -1); };
    jobs[2].work = [&] { pieces.Blit(&screen, dx, dy, w, h, 0, 0, kKey); };
    jobs[3].work = [&] { pieces.BlitMirrored(&screen, dx, dy, w, h, 0, 0, kKey); };
    jobs[4].work = [&] { perPixel.Blit(&screen, dx, dy, w, h, 0, 0, kKey); };
    jobs[5].work = [&] { perPixel.BlitMirrored(&screen, dx, dy, w, h, 0, 0, kKey); };
    TimeJobs(jobs);
    sink = screen.GetPixels()[bytes / 3];
    const double copy = jobs[0].best;
    auto figure = [&](const char* name, const Job& job) {
        std::printf(" | %s %7.1f us %5.2fx", name, job.best * 1e6, job.best / copy);
    };
    std::printf("%4d x %-4d  memcpy %7.1f us", w, h, copy * 1e6);
    figure("opaque", jobs[1]);
    figure("keyed", jobs[2]);
    figure("mirrored", jobs[3]);
    std::printf(" | keyed share %.0f%%\n%12s per pixel:", keyedShare * 100, "");
    figure("keyed", jobs[4]);
    figure("mirrored", jobs[5]);
    std::printf("\n");
}

// Every piece picture loaded as the board loads it, its runs recorded; and the most any
// one page holds at once, as only the page shown has its pictures loaded.
void MeasureSpanMemory() {
    std::vector<size_t> spanBytes(dataFileCount, 0), pixelBytes(dataFileCount, 0);
    size_t allSpans = 0, allPixels = 0;
    int loaded = 0;
    for (int i = 0; i < dataFileCount; ++i) {
        CDIBImage image(0, 0);
        if (!image.ReadPath(DataFileName(i)) || !image.RecordKeySpans(kKey)) continue;
        ++loaded;
        spanBytes[i] = image.KeySpanBytes();
        pixelBytes[i] = size_t(image.GetPixelBytes());
        allSpans += spanBytes[i];
        allPixels += pixelBytes[i];
    }
    if (!loaded) {
        std::printf("key runs: no piece pictures found (run from dist/)\n");
        return;
    }
    size_t pageSpans = 0, pagePixels = 0;
    for (int page = 1; page <= pageCount; ++page) {
        const PageLayout& layout = *GetPageLayout(page);
        size_t spans = 0, pixels = 0;
        for (const SpriteSpec* list : layout.lists)
            for (int piece = 0; piece < LayoutPieceCount(layout); ++piece) {
                spans += spanBytes[list[piece].index];
                pixels += pixelBytes[list[piece].index];
            }
        if (spans > pageSpans) {
            pageSpans = spans;
            pagePixels = pixels;
        }
    }
    std::printf("key runs with their pixels, of %d piece pictures: %.1f KB, %.2f%% of their"
                " %.1f MB of pixels\n",
                loaded, allSpans / 1024.0, 100.0 * allSpans / allPixels, allPixels / 1048576.0);
    std::printf("the page holding the most: %.1f KB, beside its %.1f MB of pixels\n",
                pageSpans / 1024.0, pagePixels / 1048576.0);
}

}  // namespace

int main() {
    CaptureCurrentDirectory();
    std::printf("ratios are blit time / memcpy time of the same bytes (aims: opaque 1.2x,"
                " keyed 2x, mirrored 3x)\n");
    Measure(128, 128);
    Measure(1024, 768);
    MeasureSpanMemory();
    return 0;
}
