/*
 * Checks how a grid sprite cuts one sheet into equal cells and shows a single cell at a time.
 * Sheets are painted from rows of letters, divided, placed and drawn on a small board, which is
 * then read back as letters, so a failure prints as a picture. The drawing tests share a fixture
 * whose sheet must be painted before it is divided. Others build their own sprite to check cell
 * arithmetic and refused values, or attach an observer or a log capture to see what a call
 * reports.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "persistence/Paths.h"
#include "sprites/CGridSprite.h"
#include "sprites/SpriteFixtures.h"
#include "support/LogCapture.h"

namespace {

// Grey is the board's ground and magenta the see-through colour, so a magenta sheet pixel reads
// back as '.' on a fresh board.
const std::vector<std::pair<char, int32_t>> kLegend = {
    {'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'M', kMagenta}, {'.', kGrey}};

// Paints the sheet from rows of legend letters.
void PaintRows(CDIBImage& image, const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and all should be equally
    // long. A letter outside the legend paints nothing.
    image.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            for (const auto& entry : kLegend)
                if (entry.first == rows[y][x]) PutPixel(image, int(x), int(y), entry.second);
}

// A 4 x 4 sheet of 2 x 2 cells:  row 0: RR GG    row 1: BB RM
//                                      RR GG           BB MM
const std::vector<std::string> kSheet = {"RRGG", "RRGG", "BBRM", "BBMM"};

// The 2 x 2 cell placed at (1, 1) covers board columns 1 and 2 and rows 1 and 2. That leaves the
// top row and both side columns grey, where a stray pixel would show.
struct GridSpriteTest : ::testing::Test {
    GridSpriteTest() {
        Paint(board, 4, 3, kGrey);
        PaintRows(sprite, kSheet);
        // Dividing comes after painting because the cell size is taken from the image as it is
        // now: 4 / 2 = 2 pixels each way.
        sprite.SetColumns(2);
        sprite.SetRows(2);
        sprite.SetPosition(1, 1);
    }
    std::vector<std::string> Board() const { return Picture(board, kLegend); }
    CDIBImage board{4, 3};
    CGridSprite sprite{1, 10001};
};

TEST(GridSprite, StartsAsOneCellOfTheBlankImage) {
    CGridSprite sprite(4, 10006);
    EXPECT_EQ(1, sprite.GetRows());
    EXPECT_EQ(1, sprite.GetColumns());
    EXPECT_EQ(0, sprite.GetRow());
    EXPECT_EQ(0, sprite.GetColumn());
    EXPECT_EQ(32, sprite.GetCellWidth());
    EXPECT_EQ(32, sprite.GetCellHeight());
    EXPECT_EQ(10006, sprite.GetId());
}

TEST(GridSprite, ButtonSheetIsTwoCellsHigh) {
    CGridSprite button(1, 10001);
    Paint(button, 60, 118, kRed);
    EXPECT_EQ(1, button.SetColumns(1));
    EXPECT_EQ(1, button.SetRows(2));
    button.SetPosition(100, 700);
    // 118 / 2 = 59, so the cell ends at y = 759 and the sheet at 818. A point at y = 800 tells the
    // two boxes apart.
    EXPECT_EQ(60, button.GetCellWidth());
    EXPECT_EQ(59, button.GetCellHeight());
    RECT r;
    button.GetRect(r);
    EXPECT_EQ("(100,700,160,759)", Show(r));
    EXPECT_EQ(60, button.GetWidth());
    EXPECT_EQ(118, button.GetHeight());
    EXPECT_EQ(1, button.ContainsPoint(101, 800));  // the whole sheet's box
    EXPECT_EQ(0, button.HitTest(101, 800));        // the cell's box
}

TEST_F(GridSpriteTest, DrawsTheChosenCell) {
    const struct {
        int row, column;
        std::vector<std::string> board;
    } cases[] = {
        {0, 0, {"....", ".RR.", ".RR."}},
        {0, 1, {"....", ".GG.", ".GG."}},
        {1, 0, {"....", ".BB.", ".BB."}},
        {1, 1, {"....", ".R..", "...."}},
    };
    for (const auto& c : cases) {
        // See-through pixels keep what lies below, so without a fresh board the last case would
        // still show blue from the one before.
        Paint(board, 4, 3, kGrey);
        sprite.SetRow(c.row);
        sprite.SetColumn(c.column);
        sprite.Draw(&board, nullptr);
        EXPECT_EQ(c.board, Board()) << c.row << "," << c.column;
    }
}

TEST_F(GridSpriteTest, ClipDrawsPartOfTheCell) {
    sprite.SetColumn(1);
    // The clip is in board coordinates with right and bottom exclusive. It meets the cell's
    // (1,1,3,3) in the single pixel (2, 1).
    const RECT clip{2, 0, 4, 2};
    sprite.Draw(&board, &clip);
    EXPECT_EQ((std::vector<std::string>{"....", "..G.", "...."}), Board());
    // This clip ends at x = 1, just where the cell begins. The board isn't repainted, so the
    // earlier G must stay alone.
    const RECT miss{0, 0, 1, 3};
    sprite.Draw(&board, &miss);
    EXPECT_EQ((std::vector<std::string>{"....", "..G.", "...."}), Board());
}

TEST_F(GridSpriteTest, DrawLooksAtNeitherVisibilityNorMirror) {
    sprite.SetVisible(0);
    sprite.SetMirror(1);
    sprite.SetColumn(1);
    // Cell (1, 1) is lopsided, with red only at its top left; mirrored, the red would land at x =
    // 2.
    sprite.SetRow(1);
    sprite.Draw(&board, nullptr);
    EXPECT_EQ((std::vector<std::string>{"....", ".R..", "...."}), Board());
}

TEST(GridSprite, LeftoverRowsAreNeverShown) {
    CGridSprite strip(1, 10006);
    // Ten rows in three cells give 10 / 3 = 3 each. The last cell is rows 6 to 8, and the tenth,
    // red, belongs to none.
    PaintRows(strip, {"R", "R", "R", "G", "G", "G", "B", "B", "B", "R"});
    EXPECT_EQ(1, strip.SetRows(3));
    EXPECT_EQ(3, strip.GetCellHeight());
    EXPECT_EQ(1, strip.SetRow(2));
    CDIBImage board(1, 1);
    Paint(board, 1, 4, kGrey);
    strip.Draw(&board, nullptr);
    EXPECT_EQ((std::vector<std::string>{"B", "B", "B", "."}), Picture(board, kLegend));
}

// Twenty rows or eleven columns in 10 pixels would make cells 0 pixels in size. A column count
// below one is refused without a log line, unlike a row count.
TEST(GridSprite, RefusedCountsChangeNothing) {
    const struct {
        bool rowsCall;
        int n;
        const char* logged;  // nullptr: nothing logged
    } cases[] = {
        {true, 0, "Invalid number of rows"},
        {true, -1, "Invalid number of rows"},
        {true, 20, "Can't make them that small"},
        {false, 0, nullptr},
        {false, -3, nullptr},
        {false, 11, "Can't make them that small"},
    };
    for (const auto& c : cases) {
        CGridSprite sprite(1, 1);
        Paint(sprite, 10, 10, kRed);
        ASSERT_EQ(1, sprite.SetRows(2));
        ASSERT_EQ(1, sprite.SetColumns(5));
        // A cell other than the first is chosen so that a refused call that reset the choice would
        // be noticed.
        ASSERT_EQ(1, sprite.SetRow(1));
        ASSERT_EQ(1, sprite.SetColumn(3));
        LogCapture log;
        EXPECT_EQ(0, c.rowsCall ? sprite.SetRows(c.n) : sprite.SetColumns(c.n)) << c.n;
        if (c.logged)
            EXPECT_TRUE(log.Contains(std::string(c.logged) + "\n")) << c.n << log.Text();
        else
            EXPECT_EQ(0, log.Lines()) << c.n;
        EXPECT_EQ(2, sprite.GetRows());
        EXPECT_EQ(5, sprite.GetColumns());
        EXPECT_EQ(1, sprite.GetRow());
        EXPECT_EQ(3, sprite.GetColumn());
        EXPECT_EQ(5, sprite.GetCellHeight());
        EXPECT_EQ(2, sprite.GetCellWidth());
    }
}

TEST(GridSprite, DividingGoesBackToTheFirstCell) {
    CGridSprite sprite(1, 1);
    Paint(sprite, 10, 10, kRed);
    sprite.SetRows(2);
    sprite.SetColumns(2);
    sprite.SetRow(1);
    sprite.SetColumn(1);
    EXPECT_EQ(1, sprite.SetRows(5));
    EXPECT_EQ(0, sprite.GetRow());
    // Each division resets its own index only: new rows leave the column at 1. Setting the same
    // column count again still counts as a division and returns it to 0.
    EXPECT_EQ(1, sprite.GetColumn());
    EXPECT_EQ(1, sprite.SetColumns(2));
    EXPECT_EQ(0, sprite.GetColumn());
}

TEST_F(GridSpriteTest, ChoosingACellRedrawsOnlyOnChange) {
    RecordingObserver seen;
    sprite.SetObserver(&seen);
    // A 0 here means nothing changed, and nothing is logged as an error by this test's reckoning;
    // the observer must stay silent too.
    EXPECT_EQ(0, sprite.SetRow(0));
    EXPECT_EQ(0, sprite.SetColumn(0));
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_EQ(1, sprite.SetRow(1));
    EXPECT_EQ(1, sprite.SetColumn(1));
    ASSERT_EQ(2u, seen.calls.size());
    for (const Notification& n : seen.calls) {
        EXPECT_EQ(SN_REDRAW, n.flags);
        EXPECT_EQ("(1,1,3,3)", Show(n.rect));
        EXPECT_FALSE(n.hasSecond);
    }
}

TEST_F(GridSpriteTest, OutOfRangeCellsAreRefused) {
    RecordingObserver seen;
    sprite.SetObserver(&seen);
    sprite.SetRow(1);
    // The change to row 1 was itself notified, so it is dropped before the refused calls are
    // watched.
    seen.calls.clear();
    const struct {
        bool rowCall;
        int value;
        const char* logged;
    } cases[] = {{true, 2, "Invalid row"}, {true, -1, "Invalid row"},
                 {false, 2, "Invalid column"}, {false, -1, "Invalid column"}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(0, c.rowCall ? sprite.SetRow(c.value) : sprite.SetColumn(c.value));
        EXPECT_TRUE(log.Contains(std::string(c.logged) + "\n")) << log.Text();
    }
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_EQ(1, sprite.GetRow());
    EXPECT_EQ(0, sprite.GetColumn());
}

TEST_F(GridSpriteTest, EveryNotificationCarriesTheCell) {
    RecordingObserver seen;
    sprite.SetObserver(&seen);
    sprite.SetPosition(0, 0);
    sprite.SetZ(3);
    sprite.Hide();
    ASSERT_EQ(3u, seen.calls.size());
    // A move reports the old box and the new one, both 2 x 2 like the cell rather than 4 x 4 like
    // the sheet.
    EXPECT_EQ("(1,1,3,3)", Show(seen.calls[0].rect));
    EXPECT_EQ("(0,0,2,2)", Show(seen.calls[0].second));
    EXPECT_EQ("(0,0,2,2)", Show(seen.calls[1].rect));
    EXPECT_EQ("(0,0,2,2)", Show(seen.calls[2].rect));
}

TEST_F(GridSpriteTest, HitTestUsesTheTopLeftCellWhicheverIsShown) {
    // Sheet pixel (1, 1) is red; in the cell shown, (1, 1) is magenta.
    sprite.SetRow(1);
    sprite.SetColumn(1);
    EXPECT_EQ(1, sprite.HitTest(2, 2));
    // The sheet is red at this offset too, so the miss comes from the edge and not from the
    // colour.
    EXPECT_EQ(0, sprite.HitTest(1, 2));  // left edge
    EXPECT_EQ(0, sprite.HitTest(2, 1));  // top edge
    EXPECT_EQ(0, sprite.HitTest(3, 2));  // past the cell, though inside the sheet
    sprite.SetMirror(1);
    EXPECT_EQ(1, sprite.HitTest(2, 2));
}

TEST_F(GridSpriteTest, CellsOlderThanTheImageAreNeitherDrawnNorHit) {
    // The sheet was divided for a 4 x 4 image; a 2 x 1 image comes in its place.
    Paint(sprite, 2, 1, kBlue);
    // With cells still 2 x 2, cell (1, 1) starts at sheet pixel (2, 2), wholly outside the new
    // image.
    sprite.SetRow(1);
    sprite.SetColumn(1);
    sprite.Draw(&board, nullptr);
    EXPECT_EQ(std::vector<std::string>(3, "...."), Board());
    EXPECT_EQ(0, sprite.HitTest(2, 2));  // image row 1 is gone
}

TEST_F(GridSpriteTest, FailedLoadLeavesNothingToDrawOrHit) {
    CaptureCurrentDirectory();
    EXPECT_EQ(0, sprite.LoadFromPath("\\missing_sheet.dat"));
    // The captured directory outlives the test, so it is emptied here; EXPECT_EQ above doesn't
    // stop the test, so this runs even when that check fails.
    currentDirectory().clear();
    // If the failed load had kept the old image, the fixture's red cell would appear here.
    sprite.Draw(&board, nullptr);
    EXPECT_EQ(std::vector<std::string>(3, "...."), Board());
    EXPECT_EQ(0, sprite.HitTest(2, 2));
}

}  // namespace
