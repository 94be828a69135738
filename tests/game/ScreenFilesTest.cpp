// The generated screen images: sizes, format, and that the images drawn with plain block
// copies are opaque and match the board where they sit.
#include <gtest/gtest.h>

#include <vector>

#include "game/ScreenLayout.h"
#include "support/ContentFiles.h"

namespace {

// A layout file name ("\\data2\\m0001.dat") in the generated folder.
B2Image ReadScreen(const char* layoutName) {
    const std::string name(layoutName);
    return ReadB2(ContentPath("dist/Data2/" + name.substr(name.rfind('\\') + 1)));
}

// Every picture of the screen layout with the size it must have: the buttons' two faces
// stacked, the page labels' cells stacked.
struct ScreenFile {
    const char* fileName;
    int x, y, width, height;  // the place of one face (cell) on its screen
    int faces;
};

std::vector<ScreenFile> ScreenFilesOfTheLayout() {
    std::vector<ScreenFile> files;
    for (const ScreenButton& b : titleButtons) files.push_back({b.fileName, b.x, b.y, b.width, b.height, 2});
    for (const ScreenButton& b : boardButtons) files.push_back({b.fileName, b.x, b.y, b.width, b.height, 2});
    for (const ScreenPicture* p : {&titlePicture, &titleTile, &boardBackground})
        files.push_back({p->fileName, p->x, p->y, p->width, p->height, 1});
    files.push_back({pageLabelStrip.fileName, pageLabelStrip.x, pageLabelStrip.y, pageLabelStrip.cellWidth,
                     pageLabelStrip.cellHeight, pageLabelCellCount});
    return files;
}

int KeyPixels(const B2Image& img) {
    int n = 0;
    for (uint32_t p : img.pixels)
        if (p == 0xFF00FF) ++n;
    return n;
}

}  // namespace

TEST(ScreenFiles, SizesFormatAndNoTransparentColour) {
    const std::vector<ScreenFile> files = ScreenFilesOfTheLayout();
    EXPECT_EQ(10u, files.size());
    for (const ScreenFile& f : files) {
        SCOPED_TRACE(f.fileName);
        const B2Image img = ReadScreen(f.fileName);
        ASSERT_EQ("", img.problem);
        EXPECT_EQ(f.width, img.width);
        EXPECT_EQ(f.height * f.faces, img.height);
        EXPECT_EQ(0, KeyPixels(img));
    }
    EXPECT_FALSE(FileExists(ContentPath("dist/Data2/m0007.dat")));
}

// The board's buttons and the page label are drawn on the board both as windows and as
// sprites, so their corners show the board itself.
TEST(ScreenFiles, BoardButtonsAndLabelsSitOnTheBoard) {
    const B2Image board = ReadScreen(boardBackground.fileName);
    ASSERT_EQ("", board.problem);
    for (const ScreenFile& im : ScreenFilesOfTheLayout()) {
        // The title's pictures lie on the title screen (below), the board only under itself.
        if (im.y < buttonBarTop) continue;
        SCOPED_TRACE(im.fileName);
        const B2Image img = ReadScreen(im.fileName);
        ASSERT_EQ("", img.problem);
        for (int face = 0; face < im.faces; ++face) {
            const int top = face * im.height;
            EXPECT_EQ(board.At(im.x, im.y), img.At(0, top));
            EXPECT_EQ(board.At(im.x + im.width - 1, im.y), img.At(im.width - 1, top));
            EXPECT_EQ(board.At(im.x, im.y + im.height - 1), img.At(0, top + im.height - 1));
        }
    }
    // Cell 0 is never shown and is plain board; the numbered cells all differ.
    const LabelStrip& l = pageLabelStrip;
    const B2Image strip = ReadScreen(l.fileName);
    for (int y = 0; y < l.cellHeight; ++y)
        for (int x = 0; x < l.cellWidth; ++x) ASSERT_EQ(board.At(l.x + x, l.y + y), strip.At(x, y));
    for (int a = 1; a < pageLabelCellCount; ++a)
        for (int b = a + 1; b < pageLabelCellCount; ++b) {
            bool differ = false;
            for (int y = 0; y < l.cellHeight && !differ; ++y)
                for (int x = 0; x < l.cellWidth && !differ; ++x)
                    differ = strip.At(x, l.cellHeight * a + y) != strip.At(x, l.cellHeight * b + y);
            EXPECT_TRUE(differ) << "cells " << a << " and " << b;
        }
}

TEST(ScreenFiles, ButtonFacesDifferBetweenUpAndPushed) {
    std::vector<const char*> names;
    for (const ScreenButton& b : titleButtons) names.push_back(b.fileName);
    for (const ScreenButton& b : boardButtons) names.push_back(b.fileName);
    for (const char* name : names) {
        const B2Image img = ReadScreen(name);
        ASSERT_EQ("", img.problem);
        const int h = img.height / 2;
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < img.width; ++x) differ += img.At(x, y) != img.At(x, y + h);
        EXPECT_GT(differ, img.width * h / 10) << name;
    }
}

// The title background repeats the tile's top-left tileStep x tileStep pixels; the tile is
// that block repeated, so the pattern has no seam.
TEST(ScreenFiles, TitleTileRepeatsItsCorner) {
    const B2Image tile = ReadScreen(titleTile.fileName);
    ASSERT_EQ("", tile.problem);
    int off = 0;
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x) off += tile.At(x, y) != tile.At(x % tileStep, y % tileStep);
    EXPECT_EQ(0, off);
}

// The play button lies on the title picture; its corners show the picture.
TEST(ScreenFiles, PlayButtonSitsOnTheTitlePicture) {
    const ScreenButton& b = titleButtons[0];
    const B2Image title = ReadScreen(titlePicture.fileName);
    const B2Image play = ReadScreen(b.fileName);
    ASSERT_EQ("", title.problem);
    ASSERT_EQ("", play.problem);
    const int x = b.x - titlePicture.x, y = b.y - titlePicture.y;
    for (int face = 0; face < 2; ++face) {
        const int top = face * b.height;
        EXPECT_EQ(title.At(x, y), play.At(0, top));
        EXPECT_EQ(title.At(x + b.width - 1, y + b.height - 1), play.At(b.width - 1, top + b.height - 1));
    }
}
