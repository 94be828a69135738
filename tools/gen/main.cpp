// brixgen: writes all of the game's content into one output folder.
//   <out>/dist   files laid out beside the exe (Data2\*.dat, the tune)
//   <out>/res    inputs of the exe's resource script (icon, cursors, sounds, bitmaps)
//   <out>/contact-sheet.png   every page as first seen and completed, for review
//   <out>/casts.txt   the kinds of object on every page
//   <out>/drawings.txt   which drawing of each kind and which backdrop every page shows
//   <out>/kind-sizes.txt   how big each kind is in life, as a rank
// With --review DIR it also writes pictures for a person to look at (Review.h).
// Everything is drawn from code and seeded tables: the same bytes on every run.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Casting.h"
#include "KindSizes.h"
#include "Pieces.h"
#include "Resources.h"
#include "Review.h"
#include "Screens.h"
#include "Themes.h"
#include "game/PageTable.h"

namespace fs = std::filesystem;

namespace {

// Runs job(0) ... job(count - 1) on a few threads; each job writes its own files.
template <typename F>
void ParallelFor(int count, F job) {
    std::atomic<int> next{0};
    unsigned n = std::thread::hardware_concurrency();
    if (n < 2) n = 2;
    if (n > 8) n = 8;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t)
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& t : threads) t.join();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, review;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (std::strcmp(argv[i], "--review") == 0 && i + 1 < argc) review = argv[++i];
    if (out.empty()) {
        std::fprintf(stderr, "usage: brixgen --out DIR [--review DIR]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path data2 = out / "dist" / "Data2";
    fs::create_directories(data2);
    fs::create_directories(out / "res");

    const Image board = RenderBoardBackground();
    const Image title = RenderTitlePicture();
    std::vector<PageViews> views(pageCount);
    std::atomic<bool> ok{true};
    // Pages first (the slow part), then the rest while nothing else needs the threads.
    ParallelFor(pageCount + 2, [&](int job) {
        bool done = true;
        if (job < pageCount) {
            done = WritePage(job + 1, board, data2.string(), &views[job]);
        } else if (job == pageCount) {
            for (int piece = piecesOnPages; piece < pieceNumberCount; ++piece)
                done &= WriteSparePiece(piece, board, data2.string());
            done &= WriteScreens(board, title, data2.string());
        } else {
            done = WriteResources(out / "res") && WriteTune(out / "dist" / "Brixola2.mid");
        }
        if (!done) ok = false;
    });
    if (ok) ok = WriteContactSheet(out / "contact-sheet.png", views);
    if (ok) ok = WriteCastList((out / "casts.txt").string());
    if (ok) ok = WriteDrawingList((out / "drawings.txt").string());
    if (ok) ok = WriteKindSizes((out / "kind-sizes.txt").string());
    if (ok && !review.empty()) ok = WriteReview(review, views);
    if (!ok) {
        std::fprintf(stderr, "brixgen: could not write the content into %s\n", out.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("brixgen: content generated in %.2f s\n", seconds);
    return 0;
}
