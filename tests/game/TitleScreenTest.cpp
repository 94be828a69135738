#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "game/CTitleScreen.h"
#include "persistence/Paths.h"
#include "support/BoardFixture.h"
#include "widgets/ButtonGroup.h"

namespace {

// Distinct colours everywhere, so a pixel from the wrong place of either image shows.
int TileColour(int x, int y) { return 0x100000 + (x << 8) + y; }
int PictureColour(int x, int y) { return 0x800000 + ((x & 0xFF) << 8) + (y & 0xFF) + ((x >> 8) << 20); }

// COLORREF-style red + 256 green + 65536 blue, as the fixture writes them.
int ScreenColour(const unsigned char* bgra) { return bgra[2] + (bgra[1] << 8) + (bgra[0] << 16); }

}  // namespace

TEST(TitleScreen, TileCornerRepeatsEveryEightPixelsUnderTheCentredPicture) {
    const std::string root = boardfixture::MakeGameDirectory("titlegame", {});
    boardfixture::WriteImage(root + "\\Data2\\m0009.dat", 460, 468, TileColour);
    boardfixture::WriteImage(root + "\\Data2\\m0008.dat", 460, 468, PictureColour);
    HWND window = boardfixture::MakeWindow();
    CTitleScreen title;
    title.Enter(window);

    // A top-down 32-bit screen to paint into and read back.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = screenWidth;
    info.bmiHeader.biHeight = -screenHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, target);
    title.Paint(dc);
    GdiFlush();

    const unsigned char* pixels = static_cast<const unsigned char*>(bits);
    int wrong = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const bool onPicture = x >= 282 && x < 282 + 460 && y >= 150 && y < 150 + 468;
            const int expected = onPicture ? PictureColour(x - 282, y - 150) : TileColour(x % 8, y % 8);
            if (ScreenColour(pixels + 4 * (size_t(y) * screenWidth + x)) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(0, wrong);

    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(target);
    ReleaseDC(window, screen);
    DestroyWindow(window);
    currentDirectory.clear();
}

TEST(TitleScreen, DestroyControlsTwiceDestroysTheButtonOnce) {
    HWND window = boardfixture::MakeWindow();
    CTitleScreen title;
    title.CreateControls(window);
    HWND button = titleButtonDefs[0].hwnd;
    ASSERT_NE(nullptr, button);
    EXPECT_TRUE(IsWindow(button));
    title.DestroyControls();
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(nullptr, titleButtonDefs[0].hwnd);
    title.DestroyControls();
    EXPECT_EQ(nullptr, titleButtonDefs[0].hwnd);
    DestroyWindow(window);
}
