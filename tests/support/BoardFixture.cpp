#include "support/BoardFixture.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "game/Catalogue.h"
#include "persistence/Paths.h"
#include "support/BitmapFiles.h"
#include "support/TestWindow.h"

namespace boardfixture {

namespace {

std::string WorkingDirectory() {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, buffer);
    return std::string(buffer, n);
}


}  // namespace

void WriteImage(const std::string& path, int width, int height, const PixelFunction& pixel) {
    WriteFileBytes(path, fixtures::Bitmap24(width, height, fixtures::PixelsOf(width, height, pixel)));
}

// Each id adds 5 to red, 3 to green and 1 to blue: id 2 gives 0x12263A.
int IdColour(int id) { return 0x102030 + id * 0x010305; }

// The gradient repeats every 256 pixels both ways: (300, 10) gives 0x400A2C.
int BackgroundColour(int x, int y) { return (x & 0xFF) + ((y & 0xFF) << 8) + 0x400000; }

std::string MakeGameDirectory(const std::string& name, std::initializer_list<int> pages,
                              int pieceWidth, int pieceHeight) {
    const std::string root = WorkingDirectory() + "\\" + name;
    // A folder left by an earlier run is kept, as the failed creation is ignored and the files are
    // overwritten.
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "\\Data2").c_str(), nullptr);
    currentDirectory() = root;
    const std::string data = root + "\\Data2\\";
    WriteImage(data + "m0011.dat", 1024, 768, BackgroundColour);
    for (int b = 2; b <= 6; ++b) {
        const int w = b == 6 ? 128 : 60;
        WriteImage(data + "m000" + std::to_string(b) + ".dat", w, 118,
                   [b](int, int y) { return y < 59 ? 0x000100 * b : 0x010000 * b; });
    }
    // 31 bands of 40 rows, told apart by red: row 85 lies in band 2 and is 0x0A0B02.
    WriteImage(data + "m0010.dat", 106, 40 * 31, [](int, int y) { return 0x0A0B00 + y / 40; });
    for (int page : pages) {
        const PageLayout* layout = GetPageLayout(page);
        for (int set = 0; set < pieceSetCount; ++set) {
            for (const SpriteSpec* e = layout->lists[set]; e->index != -1; ++e) {
                const int id = e->index;
                const int w = pieceWidth, h = pieceHeight;
                // DataFileName gives "\Data2\b001.dat": the part after the folder.
                const std::string file = std::string(DataFileName(id)).substr(7);
                WriteImage(data + file, w, h, [id, w, h](int x, int y) {
                    return (x < w / 2 && y < h / 2) ? 0xFF00FF : IdColour(id);
                });
            }
        }
    }
    return root;
}

HWND MakeWindow() { return MakeHiddenWindow(1024, 768); }

}  // namespace boardfixture
