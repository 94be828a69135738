// Every page of the shipped content, played through the view's mouse handlers the way a
// player does: press on the resting piece, carry it (held by its middle) until the lifted
// picture lies right over its hole, release. The real images decide what is hit where,
// so a page whose pieces cannot all be picked up and placed fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "EarlierSaves.h"
#include "SceneTest.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "imaging/CDIBImage.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "sprites/CPieceGroups.h"
#include "support/ContentFiles.h"
#include "support/TestFiles.h"

namespace {

const int kPageCount = 30;

std::vector<unsigned char> Pixels(const CDIBImage* image) {
    return std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + image->GetPixelBytes());
}

// Bytes where two pictures of the same size differ (all of them when the sizes differ).
size_t Differences(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) return a.size() + b.size();
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

class ShippedPagesTest : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() {
        previousDirectory = new std::string(currentDirectory());
        // The generator's output folder, as the game would see it as its own directory.
        char full[MAX_PATH];
        const DWORD n = GetFullPathNameA(ContentPath("dist").c_str(), MAX_PATH, full, nullptr);
        currentDirectory().assign(full, n);
    }
    static void TearDownTestSuite() {
        currentDirectory() = *previousDirectory;
        delete previousDirectory;
    }

    void SetUp() override {
        page = GetParam();
        PlayTest::SetUp();
        ASSERT_NE(nullptr, doc.background) << "board background of " << currentDirectory();
        count = CPieceGroups::Instance().count;
        ASSERT_GT(count, 0);
        for (int set = 0; set < pieceSetCount; ++set)
            for (int k = 0; k < count; ++k)
                ASSERT_NE(nullptr, Piece(set, k)) << "set " << set << " piece " << k;
        fresh = Pixels(view.GetOffscreen());
    }
    // The point nearest the middle of piece k's resting lifted picture where a press
    // picks that piece (opaque there, and no other lifted picture in front of it).
    bool PickPoint(int k, POINT& at) {
        CSprite* lifted = Piece(PieceSetLifted, k);
        const int w = lifted->GetWidth(), h = lifted->GetHeight();
        const int cx = lifted->GetX() + w / 2, cy = lifted->GetY() + h / 2;
        for (int r = 0; r < w + h; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::abs(dx) != r && std::abs(dy) != r) continue;  // the ring only
                    if (doc.sprites.HitTestPiece(cx + dx, cy + dy) == lifted) {
                        at = POINT{cx + dx, cy + dy};
                        return true;
                    }
                }
        return false;
    }

    // Presses on piece k and carries it in a few steps so that its lifted picture ends at
    // its hole's place plus (dx, dy), redrawing after every step as the idle pass does.
    // Returns the pointer position reached.
    POINT Carry(int k, int dx, int dy) {
        POINT at{};
        EXPECT_TRUE(PickPoint(k, at)) << "no point picks piece " << k;
        view.OnMouseMove(window, at.x, at.y);
        EXPECT_EQ(CCursorChoice::Hand, cursors.Selected()) << "hover over piece " << k;
        view.OnLButtonDown(window, at.x, at.y);
        CSprite* lifted = Piece(PieceSetLifted, k);
        EXPECT_EQ(1, view.dragging) << "piece " << k;
        EXPECT_EQ(lifted, view.dragged) << "piece " << k;
        EXPECT_EQ(lifted->GetWidth() / 2, view.grabX);
        EXPECT_EQ(lifted->GetHeight() / 2, view.grabY);
        view.Redraw(window);
        const SpriteSpec& hole = Spec(PieceSetHole, k);
        const POINT to{hole.x + CAnimView::kPlaceOffsetX + dx + view.grabX,
                       hole.y + CAnimView::kPlaceOffsetY + dy + view.grabY};
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            view.OnMouseMove(window, at.x + (to.x - at.x) * i / steps, at.y + (to.y - at.y) * i / steps);
            view.Redraw(window);
        }
        EXPECT_EQ(hole.x + CAnimView::kPlaceOffsetX + dx, lifted->GetX());
        EXPECT_EQ(hole.y + CAnimView::kPlaceOffsetY + dy, lifted->GetY());
        return to;
    }

    void Release(POINT at) {
        view.OnLButtonUp(window, at.x, at.y);
        view.Redraw(window);
    }

    void ExpectAvailable(int k) {
        EXPECT_EQ(1, Piece(PieceSetLoose, k)->IsVisible()) << k;
        EXPECT_EQ(1, Piece(PieceSetHole, k)->IsVisible()) << k;
        EXPECT_EQ(0, Piece(PieceSetPlaced, k)->IsVisible()) << k;
        CSprite* lifted = Piece(PieceSetLifted, k);
        EXPECT_EQ(0, lifted->IsVisible()) << k;
        EXPECT_EQ(Spec(PieceSetLifted, k).x, lifted->GetX()) << k;
        EXPECT_EQ(Spec(PieceSetLifted, k).y, lifted->GetY()) << k;
    }

    // Pixels of the sprite's picture that the composed board does not show where it lies.
    int UncoveredPixels(CSprite* sprite) {
        CDIBImage* off = view.GetOffscreen();
        int uncovered = 0;
        for (int y = 0; y < sprite->GetHeight(); ++y)
            for (int x = 0; x < sprite->GetWidth(); ++x) {
                int want = 0, got = 0;
                sprite->GetPixel(x, y, want);
                if (want == CSprite::kTransparent) continue;
                off->GetPixel(sprite->GetX() + x, sprite->GetY() + y, got);
                if (got != want) ++uncovered;
            }
        return uncovered;
    }

    // What the hole under the pointer is, for a message when a placement fails.
    std::string HoleUnder(POINT at) {
        CSprite* h = doc.sprites.HitTestHole(at.x, at.y);
        return h ? "hole " + std::to_string(h->GetId()) : "no hole";
    }

    int count = 0;
    std::vector<unsigned char> fresh;  // the composed board as the page was built
    static std::string* previousDirectory;
};

std::string* ShippedPagesTest::previousDirectory = nullptr;

}  // namespace

TEST_P(ShippedPagesTest, EveryPiecePlacesWithTheNaturalMoveAndClearPutsThemBack) {
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(testing::Message() << "page " << page << " piece " << k);
        sounds.played.clear();
        const POINT at = Carry(k, 0, 0);
        Release(at);
        EXPECT_EQ(0, Piece(PieceSetHole, k)->IsVisible()) << HoleUnder(at);
        EXPECT_EQ(1, Piece(PieceSetPlaced, k)->IsVisible());
        EXPECT_EQ(0, Piece(PieceSetLoose, k)->IsVisible());
        EXPECT_EQ(0, Piece(PieceSetLifted, k)->IsVisible());
        EXPECT_EQ(Spec(PieceSetLifted, k).x, Piece(PieceSetLifted, k)->GetX());
        EXPECT_EQ(k + 1, view.placedCount);
        // The drop of the last piece adds the fanfare of the finished page.
        const bool last = k + 1 == count;
        ASSERT_EQ(last ? 3u : 2u, sounds.played.size());
        EXPECT_EQ(0u, sounds.played[1].find("Place"));
        if (last) {
            EXPECT_EQ("FanfareWAVE", sounds.played[2]);
        }
        EXPECT_EQ(0, view.dragging);
        EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected());
    }

    // The redraws after every step left the same picture as composing the board afresh,
    // and every placed piece shows whole where its hole was.
    CDIBImage* off = view.GetOffscreen();
    const std::vector<unsigned char> stepwise = Pixels(off);
    view.Compose(nullptr);
    EXPECT_EQ(0u, Differences(stepwise, Pixels(off))) << "leftovers of the drags on the board";
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(0, UncoveredPixels(Piece(PieceSetPlaced, k))) << "pixels of placed piece " << k << " not on the board";

    sounds.played.clear();
    view.ClearBoard(window);
    view.Redraw(window);
    EXPECT_EQ((std::vector<std::string>{"ClearWAVE"}), sounds.played);
    EXPECT_EQ(0, view.placedCount);
    for (int k = 0; k < count; ++k) ExpectAvailable(k);
    EXPECT_EQ(0u, Differences(fresh, Pixels(off))) << "the cleared board differs from the fresh one";
}

TEST_P(ShippedPagesTest, AMissReturnsThePieceAndLeavesNoTrace) {
    // The last piece lies in front of the others' holes; 25 px right of its place is
    // outside the placement window whichever hole the pointer is over.
    const int k = count - 1;
    const POINT at = Carry(k, 25, 0);
    Release(at);
    ExpectAvailable(k);
    EXPECT_EQ(0, view.placedCount);
    EXPECT_EQ((std::vector<std::string>{"PickupWAVE"}), sounds.played);
    EXPECT_EQ(0, view.dragging);
    EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected());
    EXPECT_EQ(0u, Differences(fresh, Pixels(view.GetOffscreen()))) << "the board differs after the miss";
    // The piece is available again: the natural move now places it.
    Release(Carry(k, 0, 0));
    EXPECT_EQ(1, Piece(PieceSetPlaced, k)->IsVisible());
    EXPECT_EQ(1, view.placedCount);
}

static std::string PageName(const ::testing::TestParamInfo<int>& info) { return "Page" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(AllPages, ShippedPagesTest, ::testing::Range(1, kPageCount + 1), PageName);

namespace {

// Saves the game wrote of pages 1, 9 and 26 (EarlierSaves.h), read on today's page
// table and pictures: the same pieces are placed, each whole in its hole as the table
// has it now, and every loose piece can be picked up where it lies.
class EarlierSavesTest : public ShippedPagesTest {};

TEST_P(EarlierSavesTest, AnEarlierSaveKeepsItsPlacedPiecesOnTodaysPictures) {
    const EarlierSave* save = nullptr;
    for (const EarlierSave& s : EarlierSaves())
        if (s.page == page) save = &s;
    ASSERT_NE(nullptr, save);
    Bytes bytes;
    AppendString(bytes, "BRIXOLA2");
    AppendInt(bytes, 512);
    AppendInt(bytes, save->placedCount);
    for (const SaveRecord& r : save->records)
        for (int value : {r.id, r.x, r.y, r.z, r.visible, r.mirrored}) AppendInt(bytes, value);
    ScratchFolder folder("earlier_saves");
    // The page read from the save in the scratch folder, not from the content's own.
    struct FileStore : CPageStore {
        void WriteSaveFile() override {}
        bool OpenSaveFileRead() override { return ops.ReadSprites(path); }
        PuzzleFileOps ops{*CPageSelector::Instance()};
        std::string path;
    } store;
    store.path = folder / "page.sav";
    WriteFileBytes(store.path, bytes);
    store.ops.Attach(&doc);
    doc.saveOps = &store;
    doc.BuildScene(window);
    doc.saveOps = nullptr;
    view.Compose(nullptr);

    EXPECT_EQ(save->placedCount, view.placedCount);
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(testing::Message() << "page " << page << " piece " << k);
        const bool placed = std::find(save->placedPieces.begin(), save->placedPieces.end(), k) !=
                            save->placedPieces.end();
        EXPECT_EQ(placed, Piece(PieceSetPlaced, k)->IsVisible());
        EXPECT_EQ(!placed, Piece(PieceSetHole, k)->IsVisible());
        EXPECT_EQ(!placed, Piece(PieceSetLoose, k)->IsVisible());
        EXPECT_EQ(Spec(PieceSetPlaced, k).x, Piece(PieceSetPlaced, k)->GetX());
        EXPECT_EQ(Spec(PieceSetPlaced, k).y, Piece(PieceSetPlaced, k)->GetY());
        if (placed) {
            EXPECT_EQ(0, UncoveredPixels(Piece(PieceSetPlaced, k)));
        } else {
            POINT at{};
            EXPECT_TRUE(PickPoint(k, at));
            CSprite* loose = Piece(PieceSetLoose, k);
            CSprite* lifted = Piece(PieceSetLifted, k);
            EXPECT_EQ(loose->GetX() + Spec(PieceSetLifted, k).x - Spec(PieceSetLoose, k).x, lifted->GetX());
            EXPECT_EQ(loose->GetY() + Spec(PieceSetLifted, k).y - Spec(PieceSetLoose, k).y, lifted->GetY());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SavedPages, EarlierSavesTest, ::testing::Values(1, 9, 26), PageName);

}  // namespace
