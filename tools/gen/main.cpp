// brixgen: writes all of the game's content into one output folder.
//   <out>/dist   files laid out beside the exe (Data2\*.dat, the tune)
//   <out>/res    inputs of the exe's resource script (icon, cursors, sounds, bitmaps)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "IconWriter.h"

namespace fs = std::filesystem;

namespace {

// Placeholder pointer shapes until the artwork lands: a filled disc in the given colour.
IconImage Disc(int size, uint32_t colour, int hotX, int hotY) {
    IconImage img;
    img.size = size;
    img.hotX = hotX;
    img.hotY = hotY;
    img.argb.assign(size * size, 0);
    const float c = (size - 1) / 2.0f, r = size / 2.0f - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) <= r * r) img.argb[y * size + x] = colour;
    return img;
}

bool WriteResources(const fs::path& res) {
    fs::create_directories(res);
    bool ok = WriteIconFile((res / "Brixola2.ico").string(),
                            {Disc(16, 0xFFE04030, 0, 0), Disc(32, 0xFFE04030, 0, 0)}, false);
    ok &= WriteIconFile((res / "ArrowCursor.cur").string(), {Disc(32, 0xFF202020, 0, 0)}, true);
    ok &= WriteIconFile((res / "HandCursor.cur").string(), {Disc(32, 0xFFF0C080, 16, 16)}, true);
    ok &= WriteIconFile((res / "HandCursor2.cur").string(), {Disc(32, 0xFFC09060, 16, 16)}, true);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    if (out.empty()) {
        std::fprintf(stderr, "usage: brixgen --out DIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(out / "dist" / "Data2");
    if (!WriteResources(out / "res")) {
        std::fprintf(stderr, "brixgen: could not write resources\n");
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("brixgen: content generated in %.2f s\n", seconds);
    return 0;
}
