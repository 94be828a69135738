// The game's keyed blit kernels, compiled natively, against SDL2's colour-key blit with
// and without RLE acceleration, on the same pictures blitted into the same screen-sized
// picture, all in one run: the benchmarks' piece pattern at 128 x 128 and 1024 x 768,
// and every piece picture of the game (read from Data2 of the working directory), each
// whole and cut on all sides. Every result is compared byte for byte first; the times
// are ratios to memcpy of the same bytes and to SDL2 with RLE.

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "imaging/BlitRows.h"
#include "imaging/CKeySpans.h"

#include "BenchTiming.h"
#include "PiecePicture.h"

namespace {

volatile unsigned char sink;
const uint32_t kKey = BlitRows::MemoryKey(kPieceKey);

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
}

unsigned char* Pixels(SDL_Surface* s) { return static_cast<unsigned char*>(s->pixels); }

size_t Bytes(SDL_Surface* s) { return size_t(s->pitch) * s->h; }

// One picture three ways: SDL's with a colour key, SDL's with RLE on top, the game's
// key runs. Rows are in memory order throughout; SDL's pitch is the game's stride.
struct Picture {
    SDL_Surface* plain = nullptr;
    SDL_Surface* rle = nullptr;
    CKeySpans spans;
    Picture(int w, int h) : plain(NewSurface(w, h)), rle(NewSurface(w, h)) {}
    ~Picture() {
        SDL_FreeSurface(plain);
        SDL_FreeSurface(rle);
    }
    void Ready() {
        std::memcpy(Pixels(rle), Pixels(plain), Bytes(plain));
        for (SDL_Surface* p : {plain, rle}) {
            SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
            SDL_SetColorKey(p, SDL_TRUE, SDL_MapRGB(p->format, 0xFF, 0x00, 0xFF));
        }
        SDL_SetSurfaceRLE(rle, 1);
        spans.Record(Pixels(plain), plain->w, plain->h, plain->pitch, kKey);
    }
};

// The rectangle from (sx, sy) of the picture to (dx, dy) of the screen.
struct Blit {
    Picture* picture;
    SDL_Rect from;
    int dx, dy;
};

BlitRows::Rect RowsOf(const Blit& b, SDL_Surface* screen) {
    SDL_Surface* p = b.picture->plain;
    return {Pixels(screen) + size_t(b.dy) * screen->pitch + 3 * b.dx, screen->pitch,
            Pixels(p) + size_t(b.from.y) * p->pitch + 3 * b.from.x, p->pitch, b.from.w, b.from.h};
}

void BySdl(const std::vector<Blit>& blits, SDL_Surface* screen, bool rle) {
    for (const Blit& b : blits) {
        SDL_Rect from = b.from, to = {b.dx, b.dy, 0, 0};
        SDL_BlitSurface(rle ? b.picture->rle : b.picture->plain, &from, screen, &to);
    }
}

void ByRuns(const std::vector<Blit>& blits, SDL_Surface* screen) {
    for (const Blit& b : blits) {
        const BlitRows::Rect r = RowsOf(b, screen);
        b.picture->spans.Copy({r.dst, r.dstStride, b.from.y, b.from.h, b.from.x, b.from.w});
    }
}

void ByPixels(const std::vector<Blit>& blits, SDL_Surface* screen) {
    for (const Blit& b : blits) BlitRows::Copy(RowsOf(b, screen), kKey);
}

bool Measure(const char* name, const std::vector<Blit>& blits) {
    SDL_Surface* screen = NewSurface(1024, 768);
    std::vector<unsigned char> start(Bytes(screen));
    for (size_t i = 0; i < start.size(); ++i) start[i] = static_cast<unsigned char>(i * 7 + (i >> 9));
    auto result = [&](auto blit) {
        std::memcpy(Pixels(screen), start.data(), start.size());
        blit();
        return std::vector<unsigned char>(Pixels(screen), Pixels(screen) + Bytes(screen));
    };
    const auto bySdl = result([&] { BySdl(blits, screen, false); });
    const auto byRle = result([&] { BySdl(blits, screen, true); });
    const auto byRuns = result([&] { ByRuns(blits, screen); });
    const auto byPixels = result([&] { ByPixels(blits, screen); });
    const bool same = bySdl == byRle && byRle == byRuns && byRuns == byPixels;

    size_t bytes = 0;
    for (const Blit& b : blits) bytes += size_t(3) * b.from.w * b.from.h;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
    std::vector<Job> jobs(5);
    jobs[0].work = [&] {
        std::memcpy(to.data(), from.data(), bytes);
        sink = to[bytes / 2];
    };
    jobs[1].work = [&] { BySdl(blits, screen, false); };
    jobs[2].work = [&] { BySdl(blits, screen, true); };
    jobs[3].work = [&] { ByRuns(blits, screen); };
    jobs[4].work = [&] { ByPixels(blits, screen); };
    TimeJobs(jobs);
    sink = Pixels(screen)[bytes / 3 % Bytes(screen)];
    const double copy = jobs[0].best;
    std::printf("%-34s memcpy %8.2f us | SDL2 colour key %5.2fx | SDL2 RLE %5.2fx | game runs"
                " %5.2fx | game per pixel %5.2fx\n",
                name, copy * 1e6, jobs[1].best / copy, jobs[2].best / copy, jobs[3].best / copy,
                jobs[4].best / copy);
    std::printf("%-34s game runs / SDL2 RLE %.2fx, game per pixel / SDL2 colour key %.2fx;"
                " results %s\n",
                "", jobs[3].best / jobs[2].best, jobs[4].best / jobs[1].best,
                same ? "byte-identical" : "DIFFER");
    SDL_FreeSurface(screen);
    return same;
}

// A rectangle of the picture with a fifth cut off each side, as a sprite is drawn where
// a dirty area ends inside it.
SDL_Rect Cut(const Picture& p) {
    const int w = p.plain->w, h = p.plain->h;
    return {w / 5, h / 5, w - 2 * (w / 5), h - 2 * (h / 5)};
}

// A picture file of the game: 14 + 40 header bytes, then bottom-up 24-bit rows.
std::unique_ptr<Picture> ReadPicture(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    unsigned char header[54];
    std::unique_ptr<Picture> picture;
    auto int32At = [&](int at) {
        return int32_t(uint32_t(header[at]) | uint32_t(header[at + 1]) << 8 |
                       uint32_t(header[at + 2]) << 16 | uint32_t(header[at + 3]) << 24);
    };
    if (std::fread(header, 1, 54, file) == 54 && header[28] == 24) {
        const int w = int32At(18), h = int32At(22);
        if (w > 0 && h > 0 && w <= 1024 && h <= 768) {
            picture.reset(new Picture(w, h));
            std::fseek(file, int32At(10), SEEK_SET);
            if (std::fread(Pixels(picture->plain), 1, Bytes(picture->plain), file) !=
                Bytes(picture->plain))
                picture.reset();
        }
    }
    std::fclose(file);
    if (picture) picture->Ready();
    return picture;
}

}  // namespace

int main() {
    SDL_version linked;
    SDL_GetVersion(&linked);
    std::printf("native build, SDL2 %d.%d.%d; ratios are time / memcpy of the same bytes\n",
                linked.major, linked.minor, linked.patch);
    bool same = true;
    for (int size : {128, 1024}) {
        const int w = size, h = size == 128 ? 128 : 768;
        Picture pattern(w, h);
        PaintPieces(Pixels(pattern.plain), w, h, pattern.plain->pitch);
        pattern.Ready();
        const int dx = (1024 - w) / 2, dy = (768 - h) / 2;
        const SDL_Rect cut = Cut(pattern);
        char name[64];
        std::snprintf(name, sizeof(name), "%d x %d piece pattern", w, h);
        same &= Measure(name, {{&pattern, {0, 0, w, h}, dx, dy}});
        std::snprintf(name, sizeof(name), "%d x %d, cut on every side", w, h);
        same &= Measure(name, {{&pattern, cut, dx + cut.x, dy + cut.y}});
    }
    // Every piece picture the game has, spread over the screen.
    std::vector<std::unique_ptr<Picture>> pieces;
    for (char kind : {'b', 'h', 'i', 'o'})
        for (int n = 1; n <= 232; ++n) {
            char path[32];
            std::snprintf(path, sizeof(path), "Data2/%c%03d.dat", kind, n);
            if (auto picture = ReadPicture(path)) pieces.push_back(std::move(picture));
        }
    if (pieces.empty()) {
        std::printf("no piece pictures in Data2/ (run from dist/)\n");
        return same ? 0 : 1;
    }
    std::vector<Blit> whole, cut;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Picture* p = pieces[i].get();
        const int w = p->plain->w, h = p->plain->h;
        const int x = int(i * 97 % size_t(1024 - w + 1)), y = int(i * 53 % size_t(768 - h + 1));
        whole.push_back({p, {0, 0, w, h}, x, y});
        const SDL_Rect c = Cut(*p);
        cut.push_back({p, c, x + c.x, y + c.y});
    }
    char name[64];
    std::snprintf(name, sizeof(name), "the %zu piece pictures", pieces.size());
    same &= Measure(name, whole);
    std::snprintf(name, sizeof(name), "the %zu, cut on every side", pieces.size());
    same &= Measure(name, cut);
    return same ? 0 : 1;
}
