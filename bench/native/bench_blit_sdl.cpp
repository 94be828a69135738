// The game's keyed blit kernels, compiled natively, against SDL2's colour-key blit with
// and without RLE acceleration, on the same piece-like pictures blitted into the same
// screen-sized picture, all in one run. Every result is compared byte for byte first;
// the times are ratios to memcpy of the same bytes.

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/BlitRows.h"
#include "imaging/CKeySpans.h"

#include "BenchTiming.h"
#include "PiecePicture.h"

namespace {

volatile unsigned char sink;

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
}

unsigned char* Pixels(SDL_Surface* s) { return static_cast<unsigned char*>(s->pixels); }

size_t Bytes(SDL_Surface* s) { return size_t(s->pitch) * s->h; }

// SDL and the game count rows alike here (memory order); the kernels take the
// rectangle's first row and go on row by row, as CDIBImage::Blit hands them over.
struct Setup {
    SDL_Surface* piece;   // the picture with its colour key
    SDL_Surface* rle;     // the same with RLE acceleration
    SDL_Surface* screen;  // destination, reset before each comparison
    CKeySpans spans;
    int dx, dy;
};

BlitRows::Rect RectFor(Setup& s) {
    return {Pixels(s.screen) + size_t(s.dy) * s.screen->pitch + 3 * s.dx, s.screen->pitch,
            Pixels(s.piece), s.piece->pitch, s.piece->w, s.piece->h};
}

void BlitSdl(Setup& s, SDL_Surface* from) {
    SDL_Rect to = {s.dx, s.dy, 0, 0};
    SDL_BlitSurface(from, nullptr, s.screen, &to);
}

bool Measure(int w, int h) {
    Setup s;
    s.piece = NewSurface(w, h);
    s.rle = NewSurface(w, h);
    s.screen = NewSurface(1024, 768);
    const double keyedShare = PaintPieces(Pixels(s.piece), w, h, s.piece->pitch);
    std::memcpy(Pixels(s.rle), Pixels(s.piece), Bytes(s.piece));
    for (SDL_Surface* p : {s.piece, s.rle}) {
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
        SDL_SetColorKey(p, SDL_TRUE, SDL_MapRGB(p->format, 0xFF, 0x00, 0xFF));
    }
    SDL_SetSurfaceRLE(s.rle, 1);
    const uint32_t key = BlitRows::MemoryKey(kPieceKey);
    s.spans.Record(Pixels(s.piece), w, h, s.piece->pitch, key);
    s.dx = (1024 - w) / 2;
    s.dy = (768 - h) / 2;

    // The same start picture for each way, then the bytes compared.
    std::vector<unsigned char> start(Bytes(s.screen));
    for (size_t i = 0; i < start.size(); ++i) start[i] = static_cast<unsigned char>(i * 7 + (i >> 9));
    auto result = [&](auto blit) {
        std::memcpy(Pixels(s.screen), start.data(), start.size());
        blit();
        return std::vector<unsigned char>(Pixels(s.screen), Pixels(s.screen) + Bytes(s.screen));
    };
    const BlitRows::Rect rect = RectFor(s);
    const auto bySdl = result([&] { BlitSdl(s, s.piece); });
    const auto byRle = result([&] { BlitSdl(s, s.rle); });
    const auto byRuns = result([&] { s.spans.Copy(rect, 0, 0); });
    const auto byPixels = result([&] { BlitRows::Copy(rect, key); });
    const bool same = bySdl == byRle && byRle == byRuns && byRuns == byPixels;

    const size_t bytes = size_t(3) * w * h;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
    std::vector<Job> jobs(5);
    jobs[0].work = [&] {
        std::memcpy(to.data(), from.data(), bytes);
        sink = to[bytes / 2];
    };
    jobs[1].work = [&] { BlitSdl(s, s.piece); };
    jobs[2].work = [&] { BlitSdl(s, s.rle); };
    jobs[3].work = [&] { s.spans.Copy(rect, 0, 0); };
    jobs[4].work = [&] { BlitRows::Copy(rect, key); };
    TimeJobs(jobs);
    sink = Pixels(s.screen)[bytes / 3];
    const double copy = jobs[0].best;
    std::printf("%4d x %-4d memcpy %7.2f us | SDL2 colour key %7.2f us %5.2fx | SDL2 RLE %7.2f us"
                " %5.2fx | game runs %7.2f us %5.2fx | game per pixel %7.2f us %5.2fx | keyed"
                " share %.0f%%\n",
                w, h, copy * 1e6, jobs[1].best * 1e6, jobs[1].best / copy, jobs[2].best * 1e6,
                jobs[2].best / copy, jobs[3].best * 1e6, jobs[3].best / copy, jobs[4].best * 1e6,
                jobs[4].best / copy, keyedShare * 100);
    std::printf("            game runs / SDL2 RLE %.2fx, game per pixel / SDL2 colour key %.2fx;"
                " results %s\n",
                jobs[3].best / jobs[2].best, jobs[4].best / jobs[1].best,
                same ? "byte-identical" : "DIFFER");
    SDL_FreeSurface(s.piece);
    SDL_FreeSurface(s.rle);
    SDL_FreeSurface(s.screen);
    return same;
}

}  // namespace

int main() {
    SDL_version linked;
    SDL_GetVersion(&linked);
    std::printf("native build, SDL2 %d.%d.%d; ratios are time / memcpy of the same bytes\n",
                linked.major, linked.minor, linked.patch);
    const bool small = Measure(128, 128);
    const bool large = Measure(1024, 768);
    return small && large ? 0 : 1;
}
