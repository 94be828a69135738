/*
 * Checks the tables that describe the thirty puzzle pages against each other and against fixed
 * numbers. A page number leads to a layout, a piece count and a first piece, and the layout holds
 * one list of sprites for each piece set. Piece numbers run on from page to page, and each set
 * repeats that numbering 232 higher than the set before, which is also how the data file names
 * tell the sets apart. The last test steps a CPageSelector round the same thirty pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/PageTable.h"

namespace {

// Counts the entries before the one whose index is -1, so a list without that end mark would be
// read past its end.
int ListLength(const SpriteSpec* list) {
    int n = 0;
    while (list[n].index != -1) ++n;
    return n;
}

}  // namespace

// Pieces are numbered page after page with no gaps, from 0 to the last piece of page 30,
// and every list of a page holds its piece count of entries.
TEST(Catalogue, PagesNumberTheirPiecesWithoutGaps) {
    int next = 0;
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const PageLayout* layout = GetPageLayout(page);
        ASSERT_NE(nullptr, layout);
        const int count = PagePieceCount(page);
        EXPECT_GT(count, 0);
        // next is the sum of the counts of the pages before, so a gap or an overlap fails here at
        // the first page it touches.
        EXPECT_EQ(next, PageFirstPiece(page));
        EXPECT_EQ(count, LayoutPieceCount(*layout));
        for (int set = 0; set < pieceSetCount; ++set) {
            EXPECT_EQ(count, ListLength(layout->lists[set]));
            EXPECT_EQ(next + set * 232, layout->lists[set][0].index);
        }
        next += count;
    }
    // The pages use 225 of the 232 numbers in a set, so 225 to 231 belong to no page, though
    // DataFileName() still has names for them.
    EXPECT_EQ(225, next);
    EXPECT_EQ(piecesOnPages, next);
    const PageLayout* last = GetPageLayout(30);
    EXPECT_EQ(224, last->lists[PieceSetLoose][PagePieceCount(30) - 1].index);
    EXPECT_EQ(nullptr, GetPageLayout(0));
    EXPECT_EQ(nullptr, GetPageLayout(31));
    // A page out of range has no layout but a count of 0, so a loop over its pieces does nothing.
    EXPECT_EQ(0, PagePieceCount(0));
    EXPECT_EQ(0, PagePieceCount(31));
}

TEST(Catalogue, DataFileNamesFollowSetLetterAndThreeDigitNumber) {
    EXPECT_STREQ("\\Data2\\b001.dat", DataFileName(0));
    EXPECT_STREQ("\\Data2\\b225.dat", DataFileName(224));
    EXPECT_STREQ("\\Data2\\b232.dat", DataFileName(231));
    EXPECT_STREQ("\\Data2\\h001.dat", DataFileName(232));
    // 464 is two sets of 232, which gives the third letter, and 99 counts from 0, which gives
    // number 100.
    EXPECT_STREQ("\\Data2\\i100.dat", DataFileName(464 + 99));
    EXPECT_STREQ("\\Data2\\o225.dat", DataFileName(696 + 224));
    EXPECT_STREQ("\\Data2\\o232.dat", DataFileName(927));
    EXPECT_EQ(nullptr, DataFileName(-1));
    EXPECT_EQ(nullptr, DataFileName(928));
}

TEST(Catalogue, SaveSlotNames) {
    EXPECT_STREQ("\\save2\\page01.sav", SaveSlotName(1));
    EXPECT_STREQ("\\save2\\page09.sav", SaveSlotName(9));
    EXPECT_STREQ("\\save2\\page30.sav", SaveSlotName(30));
    EXPECT_EQ(nullptr, SaveSlotName(0));
    EXPECT_EQ(nullptr, SaveSlotName(31));
}

TEST(Catalogue, EveryEntryKeepsTheListRules) {
    for (int page = 1; page <= pageCount; ++page) {
        const PageLayout* layout = GetPageLayout(page);
        const int first = PageFirstPiece(page);
        for (int j = 0; j < PagePieceCount(page); ++j) {
            SCOPED_TRACE(testing::Message() << "page " << page << " entry " << j);
            for (int set = 0; set < pieceSetCount; ++set) {
                const SpriteSpec& s = layout->lists[set][j];
                EXPECT_EQ(1, s.rows);
                EXPECT_EQ(1, s.columns);
                EXPECT_EQ(0, s.row);
                EXPECT_EQ(0, s.column);
                EXPECT_EQ(10, s.z);
                // The first two sets start visible and the later ones hidden.
                EXPECT_EQ(set < 2 ? 1 : 0, s.visible);
                EXPECT_EQ(set * 232 + first + j, s.index);
            }
            // A placed piece must land exactly on its hole, and a lifted one lies 14 right of and
            // 7 below its loose place: (762, 366) becomes (776, 373).
            const SpriteSpec& b = layout->lists[PieceSetLoose][j];
            const SpriteSpec& h = layout->lists[PieceSetHole][j];
            const SpriteSpec& i = layout->lists[PieceSetPlaced][j];
            const SpriteSpec& o = layout->lists[PieceSetLifted][j];
            EXPECT_EQ(h.x, i.x);
            EXPECT_EQ(h.y, i.y);
            EXPECT_EQ(b.x + 14, o.x);
            EXPECT_EQ(b.y + 7, o.y);
            EXPECT_TRUE(b.x >= 25 && b.x <= 904 && b.y >= 28 && b.y <= 565);
            EXPECT_TRUE(h.x >= 292 && h.x <= 632 && h.y >= 42 && h.y <= 552);
        }
    }
}

// The rules above would still hold if a page's pieces were all moved a little, so two pages are
// pinned to exact positions, loose in bx and by, hole in hx and hy.
TEST(Catalogue, PageOneAndTwoLieWhereTheyAlwaysLay) {
    struct Place {
        int bx, by, hx, hy;
    };
    const Place page1[] = {{762, 366, 304, 68}, {109, 230, 569, 77}, {758, 29, 464, 163},
                           {124, 524, 317, 287}, {825, 220, 553, 328}, {28, 30, 462, 372},
                           {864, 518, 316, 475}, {35, 383, 586, 491}};
    const Place page2[] = {{797, 460, 333, 56},  {67, 266, 539, 88},  {65, 478, 344, 267},
                           {788, 39, 528, 261},  {60, 40, 331, 467},  {790, 229, 529, 438}};
    const struct {
        int page;
        const Place* places;
        int count;
    } pages[] = {{1, page1, 8}, {2, page2, 6}};
    for (const auto& p : pages) {
        const PageLayout* layout = GetPageLayout(p.page);
        for (int j = 0; j < p.count; ++j) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << " entry " << j);
            EXPECT_EQ(p.places[j].bx, layout->lists[PieceSetLoose][j].x);
            EXPECT_EQ(p.places[j].by, layout->lists[PieceSetLoose][j].y);
            EXPECT_EQ(p.places[j].hx, layout->lists[PieceSetHole][j].x);
            EXPECT_EQ(p.places[j].hy, layout->lists[PieceSetHole][j].y);
        }
    }
    // The lifted piece of page 1's first piece rests at (776, 373).
    EXPECT_EQ(776, GetPageLayout(1)->lists[PieceSetLifted][0].x);
    EXPECT_EQ(373, GetPageLayout(1)->lists[PieceSetLifted][0].y);
}

TEST(PageSelector, StartsOnPageOneAndWrapsBothWays) {
    CPageSelector selector;
    EXPECT_EQ(1, selector.page);
    selector.PreviousPage();
    EXPECT_EQ(30, selector.page);
    selector.NextPage();
    EXPECT_EQ(1, selector.page);
    // Page 1 plus 29 steps is page 30, the last before the wrap.
    for (int i = 0; i < 29; ++i) selector.NextPage();
    EXPECT_EQ(30, selector.page);
    selector.NextPage();
    EXPECT_EQ(1, selector.page);
    selector.NextPage();
    EXPECT_EQ(2, selector.page);
    selector.PreviousPage();
    EXPECT_EQ(1, selector.page);
}

