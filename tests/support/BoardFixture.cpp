#include "support/BoardFixture.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "game/Catalogue.h"
#include "persistence/Paths.h"

namespace boardfixture {

namespace {

void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

std::string WorkingDirectory() {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, buffer);
    return std::string(buffer, n);
}

LRESULT CALLBACK FixtureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void WriteImage(const std::string& path, int width, int height, const PixelFunction& pixel) {
    const int stride = (3 * width + 3) & ~3;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('2');
    Put32(out, 54 + stride * height);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            int c = pixel(x, row);
            out.push_back(static_cast<unsigned char>(c >> 16));  // blue
            out.push_back(static_cast<unsigned char>(c >> 8));   // green
            out.push_back(static_cast<unsigned char>(c));        // red
        }
        for (int p = 3 * width; p < stride; ++p) out.push_back(0);
    }
    std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), out.size());
}

int IdColour(int id) { return 0x102030 + id * 0x010305; }

int BackgroundColour(int x, int y) { return (x & 0xFF) + ((y & 0xFF) << 8) + 0x400000; }

std::string MakeGameDirectory(const std::string& name, std::initializer_list<int> pages,
                              int pieceWidth, int pieceHeight) {
    const std::string root = WorkingDirectory() + "\\" + name;
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "\\Data2").c_str(), nullptr);
    currentDirectory = root;
    const std::string data = root + "\\Data2\\";
    WriteImage(data + "m0011.dat", 1024, 768, BackgroundColour);
    for (int b = 2; b <= 6; ++b) {
        const int w = b == 6 ? 128 : 60;
        WriteImage(data + "m000" + std::to_string(b) + ".dat", w, 118,
                   [b](int, int y) { return y < 59 ? 0x000100 * b : 0x010000 * b; });
    }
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

HWND MakeWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = FixtureWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BoardFixtureWindow";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowA("BoardFixtureWindow", "board fixture", WS_POPUP, 0, 0, 1024, 768,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

}  // namespace boardfixture
