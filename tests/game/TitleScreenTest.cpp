/*
 * Paints the title screen from two generated images and compares each screen pixel with the colour
 * its position calls for, then checks that the button's controls can be destroyed twice. The
 * button table and the current directory are shared globals, so the tests leave them cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "screens/CTitleScreen.h"
#include "persistence/Paths.h"
#include "support/BoardFixture.h"
#include "support/PaintTarget.h"
#include "game/ScreenImages.h"
#include "widgets/ButtonGroup.h"

namespace {

// Distinct colours everywhere, so a pixel from the wrong place of either image shows.
int TileColour(int x, int y) { return 0x100000 + (x << 8) + y; }
// Columns go past 255, so their ninth bit moves to bit 20: x = 300, y = 2 gives 0x902C02.
int PictureColour(int x, int y) { return 0x800000 + ((x & 0xFF) << 8) + (y & 0xFF) + ((x >> 8) << 20); }

}  // namespace

TEST(TitleScreen, TileCornerRepeatsEveryEightPixelsUnderTheCentredPicture) {
    const std::string root = boardfixture::MakeGameDirectory("titlegame", {});
    boardfixture::WriteImage(root + "\\Data2\\m0009.dat", 460, 468, TileColour);
    boardfixture::WriteImage(root + "\\Data2\\m0008.dat", 460, 468, PictureColour);
    HWND window = boardfixture::MakeWindow();
    CTitleScreen title(titleButtonGroup);
    title.Enter(window);

    // A screen-sized target to paint into and read back.
    PaintTarget screen(screenWidth, screenHeight, 0);
    title.Paint(screen.dc);
    // GDI may batch drawing calls, so they are flushed before the pixels are read.
    GdiFlush();

    int wrong = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            // The offsets centre the picture on 1024 x 768: (1024 - 460) / 2 = 282 and (768 - 468)
            // / 2 = 150.
            const bool onPicture = x >= 282 && x < 282 + 460 && y >= 150 && y < 150 + 468;
            const int expected = onPicture ? PictureColour(x - 282, y - 150) : TileColour(x % 8, y % 8);
            // Counts each mismatch but reports just the first five.
            if (screen.At(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(0, wrong);

    DestroyWindow(window);
    currentDirectory().clear();
}

TEST(TitleScreen, DestroyControlsTwiceDestroysTheButtonOnce) {
    HWND window = boardfixture::MakeWindow();
    CTitleScreen title(titleButtonGroup);
    title.CreateControls(window);
    // Kept aside, because DestroyControls clears the handle in the table.
    HWND button = titleButtonDefs()[0].hwnd;
    ASSERT_NE(nullptr, button);
    EXPECT_TRUE(IsWindow(button));
    title.DestroyControls();
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(nullptr, titleButtonDefs()[0].hwnd);
    title.DestroyControls();
    EXPECT_EQ(nullptr, titleButtonDefs()[0].hwnd);
    DestroyWindow(window);
}
