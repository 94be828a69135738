#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "game/Catalogue.h"
#include "game/PageRestore.h"
#include "game/PageTable.h"
#include "game/PieceGeometry.h"
#include "game/ScreenLayout.h"

// A page made whole from what its save says, checked against the page table.

namespace {

const SpriteSpec& Spec(int page, int set, int k) { return GetPageLayout(page)->lists[set][k]; }

const SaveRecord& Of(const RestoredPage& restored, int id) {
    for (const SaveRecord& r : restored.sprites)
        if (r.id == id) return r;
    ADD_FAILURE() << "no sprite " << id;
    static const SaveRecord none;
    return none;
}

// Every piece of the page: hole and placed picture at the table's place, the loose piece
// at least half on the board above the buttons, its lifted sprite right over it.
void ExpectPlayable(int page, const RestoredPage& restored) {
    for (int k = 0; k < PagePieceCount(page); ++k) {
        SCOPED_TRACE(testing::Message() << "page " << page << " piece " << k);
        for (int set : {PieceSetHole, PieceSetPlaced}) {
            EXPECT_EQ(Spec(page, set, k).x, Of(restored, Spec(page, set, k).index).x);
            EXPECT_EQ(Spec(page, set, k).y, Of(restored, Spec(page, set, k).index).y);
        }
        const SaveRecord& loose = Of(restored, Spec(page, PieceSetLoose, k).index);
        const SaveRecord& lifted = Of(restored, Spec(page, PieceSetLifted, k).index);
        EXPECT_TRUE(LooseWithinReach(loose.id, loose.x, loose.y));
        EXPECT_EQ(loose.x + looseOutlineX, lifted.x);
        EXPECT_EQ(loose.y + looseOutlineY, lifted.y);
    }
}

TEST(PageRestoreTest, ALoosePieceIsWithinReachWhileHalfOfItIsOnTheBoardAboveTheButtons) {
    const int piece = 0;  // page 1's sun
    const PiecePlace& p = piecePlaces[piece];
    const PieceSize size = LooseImageSize(p.width, p.height);
    // An even width and height make the halves exact.
    ASSERT_EQ(0, size.width % 2);
    ASSERT_EQ(0, size.height % 2);
    const struct {
        const char* what;
        int x, y;
        bool within;
    } cases[] = {
        {"where the table puts it", p.looseX, p.looseY, true},
        {"the board's top-left corner", 0, 0, true},
        {"half off the left edge", -size.width / 2, 100, true},
        {"one column more off the left", -size.width / 2 - 1, 100, false},
        {"half off the right edge", boardBackground.width - size.width / 2, 100, true},
        {"one column more off the right", boardBackground.width - size.width / 2 + 1, 100, false},
        {"half over the button bar", 400, buttonBarTop - size.height / 2, true},
        {"one row more over the bar", 400, buttonBarTop - size.height / 2 + 1, false},
        {"half off the top", 400, -size.height / 2, true},
        {"a quarter in a corner", -size.width / 2, -size.height / 2, false},
        {"far to the right", INT_MAX, 0, false},
        {"far to the left", INT_MIN, 0, false},
        {"far below", 0, INT_MAX, false},
        {"far above", 0, INT_MIN, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.within, LooseWithinReach(piece, c.x, c.y)) << c.what;
    EXPECT_FALSE(LooseWithinReach(-1, 0, 0));
    EXPECT_FALSE(LooseWithinReach(piecesOnPages, 0, 0));
}

// A save whose ids are shifted by one within the page gives each record to the next
// sprite of its set: the pieces still lie where the table has them and each one is
// whole, loose or placed.
TEST(PageRestoreTest, ASaveWithIdsShiftedByOneLeavesEveryPieceInItsPlace) {
    const int page = 5;
    const int count = PagePieceCount(page);
    std::vector<SaveRecord> records;
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < count; ++k) {
            const SpriteSpec& e = Spec(page, set, k);
            const bool placed = k == 1;  // piece 1 placed, the others loose
            const int shown = set == PieceSetPlaced ? placed : set == PieceSetLifted ? 0 : !placed;
            records.push_back(SaveRecord{e.index + 1, e.x, e.y, 10, shown, 0});
        }
    const RestoredPage restored = RestorePage(records, *GetPageLayout(page));
    ExpectPlayable(page, restored);
    // Piece 1's records went to piece 2: that is the piece shown placed now.
    EXPECT_EQ(1, restored.placedCount);
    EXPECT_EQ(1, Of(restored, Spec(page, PieceSetPlaced, 2).index).visible);
    EXPECT_EQ(0, Of(restored, Spec(page, PieceSetHole, 2).index).visible);
    // A loose piece whose place the shift took from its neighbour lies there, on the board.
    const SaveRecord& third = Of(restored, Spec(page, PieceSetLoose, 3).index);
    EXPECT_EQ(Spec(page, PieceSetLoose, 2).x, third.x);
    EXPECT_EQ(Spec(page, PieceSetLoose, 2).y, third.y);
}

// The places a damaged or older save gives the sprites of page 9, set by set.
TEST(PageRestoreTest, OnlyALoosePieceWithinReachKeepsThePlaceItsSaveGives) {
    const int page = 9;
    const struct {
        const char* what;
        int set, x, y;
        bool kept;
    } cases[] = {
        {"loose piece moved on the board", PieceSetLoose, 500, 300, true},
        {"loose piece under the buttons", PieceSetLoose, 500, 740, false},
        {"loose piece off the board", PieceSetLoose, -5000, 300, false},
        {"hole moved", PieceSetHole, 500, 300, false},
        {"placed picture moved", PieceSetPlaced, 500, 300, false},
        {"lifted sprite moved", PieceSetLifted, 500, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SpriteSpec& e = Spec(page, c.set, 2);
        const RestoredPage restored = RestorePage({SaveRecord{e.index, c.x, c.y, 10, e.visible, 0}},
                                                  *GetPageLayout(page));
        ExpectPlayable(page, restored);
        const SaveRecord& r = Of(restored, e.index);
        EXPECT_EQ(c.kept, r.x == c.x && r.y == c.y);
    }
}

// Which pieces are placed comes from the records, whatever places they give.
TEST(PageRestoreTest, PlacedPiecesComeFromTheRecordsWhereverTheySayTheyLie) {
    const int page = 1;
    std::vector<SaveRecord> records;
    for (int set = 0; set < pieceSetCount; ++set) {
        const SpriteSpec& e = Spec(page, set, 4);
        const int shown = set == PieceSetPlaced;
        records.push_back(SaveRecord{e.index, e.x + 7000, e.y - 9000, 10, shown, 0});
    }
    const RestoredPage restored = RestorePage(records, *GetPageLayout(page));
    ExpectPlayable(page, restored);
    EXPECT_EQ(1, restored.placedCount);
    EXPECT_EQ(1, Of(restored, Spec(page, PieceSetPlaced, 4).index).visible);
}

}  // namespace
