// The generated screen images: sizes, format, and that the images drawn with plain block
// copies are opaque and match the board where they sit.
#include <gtest/gtest.h>

#include "support/ContentFiles.h"

namespace {

B2Image ReadScreen(const char* name) { return ReadB2(ContentPath(std::string("dist/Data2/") + name)); }

int KeyPixels(const B2Image& img) {
    int n = 0;
    for (uint32_t p : img.pixels)
        if (p == 0xFF00FF) ++n;
    return n;
}

}  // namespace

TEST(ScreenFiles, SizesFormatAndNoTransparentColour) {
    const struct {
        const char* name;
        int width, height;
    } screens[] = {{"m0001.dat", 124, 100}, {"m0002.dat", 60, 118},  {"m0003.dat", 60, 118},
                   {"m0004.dat", 60, 118},  {"m0005.dat", 60, 118},  {"m0006.dat", 128, 118},
                   {"m0008.dat", 460, 468}, {"m0009.dat", 460, 468}, {"m0010.dat", 106, 1240},
                   {"m0011.dat", 1024, 768}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const B2Image img = ReadScreen(s.name);
        ASSERT_EQ("", img.problem);
        EXPECT_EQ(s.width, img.width);
        EXPECT_EQ(s.height, img.height);
        EXPECT_EQ(0, KeyPixels(img));
    }
    EXPECT_FALSE(FileExists(ContentPath("dist/Data2/m0007.dat")));
}

// The board's buttons and the page label are drawn on the board both as windows and as
// sprites, so their corners show the board itself.
TEST(ScreenFiles, BoardButtonsAndLabelsSitOnTheBoard) {
    const B2Image board = ReadScreen("m0011.dat");
    ASSERT_EQ("", board.problem);
    const struct {
        const char* name;
        int x, y, w, h, faces;
    } images[] = {{"m0002.dat", 20, 693, 60, 59, 2},  {"m0003.dat", 88, 693, 60, 59, 2},
                  {"m0004.dat", 399, 693, 60, 59, 2}, {"m0005.dat", 565, 693, 60, 59, 2},
                  {"m0006.dat", 876, 693, 128, 59, 2}, {"m0010.dat", 459, 704, 106, 40, 31}};
    for (const auto& im : images) {
        SCOPED_TRACE(im.name);
        const B2Image img = ReadScreen(im.name);
        ASSERT_EQ("", img.problem);
        for (int face = 0; face < im.faces; ++face) {
            const int top = face * im.h;
            EXPECT_EQ(board.At(im.x, im.y), img.At(0, top));
            EXPECT_EQ(board.At(im.x + im.w - 1, im.y), img.At(im.w - 1, top));
            EXPECT_EQ(board.At(im.x, im.y + im.h - 1), img.At(0, top + im.h - 1));
        }
    }
    // Cell 0 is never shown and is plain board; the numbered cells all differ.
    const B2Image strip = ReadScreen("m0010.dat");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 106; ++x) ASSERT_EQ(board.At(459 + x, 704 + y), strip.At(x, y));
    for (int a = 1; a <= 30; ++a)
        for (int b = a + 1; b <= 30; ++b) {
            bool differ = false;
            for (int y = 0; y < 40 && !differ; ++y)
                for (int x = 0; x < 106 && !differ; ++x) differ = strip.At(x, 40 * a + y) != strip.At(x, 40 * b + y);
            EXPECT_TRUE(differ) << "cells " << a << " and " << b;
        }
}

TEST(ScreenFiles, ButtonFacesDifferBetweenUpAndPushed) {
    for (const char* name : {"m0001.dat", "m0002.dat", "m0003.dat", "m0004.dat", "m0005.dat", "m0006.dat"}) {
        const B2Image img = ReadScreen(name);
        ASSERT_EQ("", img.problem);
        const int h = img.height / 2;
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < img.width; ++x) differ += img.At(x, y) != img.At(x, y + h);
        EXPECT_GT(differ, img.width * h / 10) << name;
    }
}

// The title background repeats the tile's top-left 8 x 8 pixels; the tile is that block
// repeated, so the pattern has no seam.
TEST(ScreenFiles, TitleTileRepeatsItsCorner) {
    const B2Image tile = ReadScreen("m0009.dat");
    ASSERT_EQ("", tile.problem);
    int off = 0;
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x) off += tile.At(x, y) != tile.At(x % 8, y % 8);
    EXPECT_EQ(0, off);
}

// The play button lies on the title picture at (450, 542); its corners show the picture.
TEST(ScreenFiles, PlayButtonSitsOnTheTitlePicture) {
    const B2Image title = ReadScreen("m0008.dat");
    const B2Image play = ReadScreen("m0001.dat");
    ASSERT_EQ("", title.problem);
    ASSERT_EQ("", play.problem);
    for (int face = 0; face < 2; ++face) {
        EXPECT_EQ(title.At(450 - 282, 542 - 150), play.At(0, 50 * face));
        EXPECT_EQ(title.At(450 - 282 + 123, 542 - 150 + 49), play.At(123, 50 * face + 49));
    }
}
