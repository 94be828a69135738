#include <gtest/gtest.h>

#include <vector>

#include "imaging/CPresentation.h"
#include "support/PaintTarget.h"

// The presentation on a stand-in window (a 32-bit memory context read back exactly): the
// game draws into it directly when unscaled, through the back surface when scaled, and
// the bars and the child windows get what the picture shows.

namespace {

const int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGrey = 0x808080;

void Fill(HDC dc, const RECT& r, int32_t colour) {
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

TEST(Presentation, UnscaledTheGameDrawsIntoTheWindowItself) {
    CPresentation presentation(64, 48);
    PaintTarget window(64, 48, kWhite);
    EXPECT_FALSE(presentation.IsScaled());
    EXPECT_EQ(window.dc, presentation.Surface(window.dc));
    presentation.PaintBars(window.dc, kGrey);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(kWhite, window.At(x, y));
    int calls = 0;
    PaintTarget child(8, 8, kWhite);
    presentation.DrawChild(child.dc, RECT{10, 10, 18, 18}, [&](HDC dc, int x, int y) {
        EXPECT_EQ(child.dc, dc);
        EXPECT_EQ(0, x);
        EXPECT_EQ(0, y);
        ++calls;
    });
    EXPECT_EQ(1, calls);
}

TEST(Presentation, ScaledAnAreaDrawnReachesTheWindowEnlargedAndCentred) {
    CPresentation presentation(64, 48);
    EXPECT_TRUE(presentation.SetClientSize(200, 96));  // the picture at 36..164, twice as large
    EXPECT_FALSE(presentation.SetClientSize(200, 96));
    EXPECT_FALSE(presentation.SetClientSize(0, 0));     // minimised: kept
    PaintTarget window(200, 96, kWhite);
    HDC surface = presentation.Surface(window.dc);
    ASSERT_NE(window.dc, surface);
    Fill(surface, RECT{0, 0, 64, 48}, kBlue);
    Fill(surface, RECT{10, 5, 20, 15}, kRed);
    // Nothing reaches the window before the area is presented.
    EXPECT_EQ(kWhite, window.At(36 + 30, 20));
    presentation.Present(window.dc, RECT{10, 5, 20, 15});
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool red = x >= 36 + 20 && x < 36 + 40 && y >= 10 && y < 30;
            ASSERT_EQ(red ? kRed : kWhite, window.At(x, y)) << x << "," << y;
        }
    presentation.Present(window.dc, RECT{-100, -100, 1000, 1000});  // clipped to the game
    presentation.PaintBars(window.dc, kGrey);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 200; ++x) {
            int32_t expected = x < 36 || x >= 164 ? kGrey : kBlue;
            if (x >= 56 && x < 76 && y >= 10 && y < 30) expected = kRed;
            ASSERT_EQ(expected, window.At(x, y)) << x << "," << y;
        }
}

TEST(Presentation, AScaledChildShowsThePixelsThePictureShowsThere) {
    CPresentation presentation(64, 48);
    presentation.SetClientSize(128, 96);  // exactly twice
    PaintTarget window(128, 96, kWhite);
    Fill(presentation.Surface(window.dc), RECT{0, 0, 64, 48}, kBlue);
    const RECT button = {10, 20, 16, 24};
    const RECT at = presentation.ToClient(button);
    EXPECT_EQ(20, at.left);
    EXPECT_EQ(40, at.top);
    EXPECT_EQ(32, at.right);
    EXPECT_EQ(48, at.bottom);
    PaintTarget child(12, 8, kWhite);
    presentation.DrawChild(child.dc, button, [&](HDC dc, int x, int y) {
        EXPECT_EQ(10, x);
        EXPECT_EQ(20, y);
        Fill(dc, RECT{x, y, x + 3, y + 4}, kRed);  // the left half of the face
    });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(x < 6 ? kRed : kBlue, child.At(x, y)) << x << "," << y;
    // The face stays in the picture: presenting the area shows it on the window too.
    presentation.Present(window.dc, button);
    EXPECT_EQ(kRed, window.At(20, 40));
    EXPECT_EQ(kBlue, window.At(31, 47));
}

TEST(Presentation, BackToTheGamesSizeTheWindowIsDrawnDirectlyAgain) {
    CPresentation presentation(64, 48);
    presentation.SetClientSize(128, 96);
    PaintTarget window(64, 48, kWhite);
    EXPECT_NE(window.dc, presentation.Surface(window.dc));
    EXPECT_TRUE(presentation.SetClientSize(64, 48));
    EXPECT_EQ(window.dc, presentation.Surface(window.dc));
}

}  // namespace
