#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTest.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "sprites/CGridSprite.h"
#include "sprites/CPieceGroups.h"

namespace {

const int kW = PlayTest::kPieceW, kH = PlayTest::kPieceH;

class DragTest : public PlayTest {
protected:
    static void SetUpTestSuite() { boardfixture::MakeGameDirectory("draggame", {1, 2}, kW, kH); }

    void ExpectAvailable(int k) {
        EXPECT_EQ(1, Piece(PieceSetLoose, k)->IsVisible());
        EXPECT_EQ(1, Piece(PieceSetHole, k)->IsVisible());
        EXPECT_EQ(0, Piece(PieceSetPlaced, k)->IsVisible());
        CSprite* lifted = Piece(PieceSetLifted, k);
        EXPECT_EQ(0, lifted->IsVisible());
        EXPECT_EQ(Spec(PieceSetLifted, k).x, lifted->GetX());
        EXPECT_EQ(Spec(PieceSetLifted, k).y, lifted->GetY());
        EXPECT_EQ(0, view.dragging);
        EXPECT_EQ(-1, CPieceGroups::Instance().current);
    }
    void ExpectPlaced(int k) {
        EXPECT_EQ(0, Piece(PieceSetLoose, k)->IsVisible());
        EXPECT_EQ(0, Piece(PieceSetHole, k)->IsVisible());
        EXPECT_EQ(1, Piece(PieceSetPlaced, k)->IsVisible());
        EXPECT_EQ(0, Piece(PieceSetLifted, k)->IsVisible());
        EXPECT_EQ(Spec(PieceSetLifted, k).x, Piece(PieceSetLifted, k)->GetX());
    }
};

}  // namespace

TEST_F(DragTest, PickUpCentresTheLiftedPieceInFrontAndHidesTheLooseOne) {
    const SpriteSpec& o = Spec(PieceSetLifted, 2);
    view.OnLButtonDown(window, o.x + 71, o.y + 63);
    ASSERT_EQ(1, view.dragging);
    CSprite* lifted = Piece(PieceSetLifted, 2);
    EXPECT_EQ(lifted, view.dragged);
    EXPECT_EQ(2, CPieceGroups::Instance().current);
    EXPECT_EQ(0, Piece(PieceSetLoose, 2)->IsVisible());
    EXPECT_EQ(1, lifted->IsVisible());
    // Centred: the pointer is on the sprite's middle, and that is the grab offset.
    EXPECT_EQ(o.x + 71 - kW / 2, lifted->GetX());
    EXPECT_EQ(o.y + 63 - kH / 2, lifted->GetY());
    EXPECT_EQ(kW / 2, view.grabX);
    EXPECT_EQ(kH / 2, view.grabY);
    // Front-most of the whole scene, in front of the buttons and the label too.
    std::vector<int> ids;
    for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next()) ids.push_back(s->GetId());
    EXPECT_EQ(Spec(PieceSetLifted, 2).index, ids.back());
    EXPECT_EQ(11, lifted->GetZ());
    EXPECT_EQ(CCursorChoice::SecondHand, cursors.Selected());
    EXPECT_EQ((std::vector<std::string>{"PickupWAVE"}), sounds.played);
    EXPECT_EQ(window, GetCapture());

    // The grabbed point stays under the pointer.
    view.OnMouseMove(window, 500, 400);
    EXPECT_EQ(500 - kW / 2, lifted->GetX());
    EXPECT_EQ(400 - kH / 2, lifted->GetY());
    view.OnMouseMove(window, 3, 2);
    EXPECT_EQ(3 - kW / 2, lifted->GetX());
    // A second press while dragging is ignored.
    view.OnLButtonDown(window, Spec(PieceSetLifted, 5).x + 70, Spec(PieceSetLifted, 5).y + 60);
    EXPECT_EQ(lifted, view.dragged);
    EXPECT_EQ(1u, sounds.played.size());
}

TEST_F(DragTest, PlacementWindowEdges) {
    // dx, dy of the lifted sprite from its exact place; inside strictly below 20.
    const struct {
        int dx, dy;
        bool placed;
    } cases[] = {{0, 0, true},    {19, 0, true},    {20, 0, false}, {-19, 0, true},
                 {-20, 0, false}, {0, 19, true},    {0, 20, false}, {0, -19, true},
                 {0, -20, false}, {19, -19, true},  {25, 0, false}, {0, -25, false}};
    for (const auto& c : cases) {
        sounds.played.clear();
        PickUp(0);
        ASSERT_EQ(1, view.dragging);
        DropOnOwnHole(0, c.dx, c.dy);
        if (c.placed) {
            ExpectPlaced(0);
            EXPECT_EQ(1, view.placedCount);
            ASSERT_EQ(2u, sounds.played.size());
            EXPECT_EQ(0u, sounds.played[1].find("Place"));
            view.ClearBoard(window);
        } else {
            ExpectAvailable(0);
            EXPECT_EQ(0, view.placedCount);
            EXPECT_EQ(1u, sounds.played.size());
        }
        EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected()) << c.dx << "," << c.dy;
        EXPECT_EQ(nullptr, GetCapture());
    }
}

TEST_F(DragTest, DropOverAnotherHoleOrOutsideAnyHoleReturnsThePiece) {
    PickUp(0);
    // Aligned with piece 3's hole as if it were its own: still not placed.
    const SpriteSpec& other = Spec(PieceSetHole, 3);
    DropWithSpriteAt(other.x + 10, other.y + 9);
    ExpectAvailable(0);
    // Well aligned with its own hole but the pointer outside the hole's box.
    PickUp(0);
    const SpriteSpec& own = Spec(PieceSetHole, 0);
    // A grab point left of the sprite puts the pointer on the hole box's first column,
    // which does not count as inside.
    view.grabX = -10;
    DropWithSpriteAt(own.x + 10, own.y + 9);
    ExpectAvailable(0);
    // Far away from every hole.
    PickUp(0);
    DropWithSpriteAt(880, 600);
    ExpectAvailable(0);
    EXPECT_EQ(0, view.placedCount);
}

TEST_F(DragTest, EveryPieceOfPageOnePlacesOnItsOwnHole) {
    for (int k = 0; k < 8; ++k) {
        PickUp(k);
        ASSERT_EQ(1, view.dragging) << k;
        DropOnOwnHole(k, 0, 0);
        ExpectPlaced(k);
    }
    EXPECT_EQ(8, view.placedCount);
}

TEST_F(DragTest, PressOnTransparentPartPicksTheOpaquePieceBehindOrNothing) {
    // Alone: the transparent top-left quarter picks nothing.
    const SpriteSpec& o0 = Spec(PieceSetLifted, 0);
    view.OnLButtonDown(window, o0.x + 10, o0.y + 10);
    EXPECT_EQ(0, view.dragging);
    EXPECT_EQ(1, Piece(PieceSetLoose, 0)->IsVisible());
    // Piece 1's lifted sprite lies in front of piece 0's; park it so its transparent
    // corner covers an opaque part of piece 0.
    CSprite* front = Piece(PieceSetLifted, 1);
    front->SetPosition(o0.x + 60, o0.y + 50);
    view.OnLButtonDown(window, o0.x + 70, o0.y + 60);
    ASSERT_EQ(1, view.dragging);
    EXPECT_EQ(Piece(PieceSetLifted, 0), view.dragged);
}

TEST_F(DragTest, PlacedPieceCannotBePickedAgainNorShowsTheHand) {
    PickUp(4);
    DropOnOwnHole(4, 0, 0);
    ExpectPlaced(4);
    sounds.played.clear();
    const SpriteSpec& o = Spec(PieceSetLifted, 4);
    view.OnMouseMove(window, o.x + 70, o.y + 60);
    EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected());
    PickUp(4);
    EXPECT_EQ(0, view.dragging);
    EXPECT_EQ(-1, CPieceGroups::Instance().current);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(DragTest, HoverShowsTheHandOverAnAvailablePiece) {
    const SpriteSpec& o = Spec(PieceSetLifted, 6);
    view.OnMouseMove(window, o.x + 70, o.y + 60);
    EXPECT_EQ(CCursorChoice::Hand, cursors.Selected());
    EXPECT_EQ(-1, CPieceGroups::Instance().current);
    view.OnMouseMove(window, 500, 690);
    EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected());
}

TEST_F(DragTest, ClearBoardWithoutPlacedPiecesDoesNothing) {
    PickUp(1);
    DropWithSpriteAt(870, 600);
    sounds.played.clear();
    view.ClearBoard(window);
    EXPECT_TRUE(sounds.played.empty());
    for (int k = 0; k < 8; ++k) ExpectAvailable(k);
}

TEST_F(DragTest, ClearBoardPutsEveryPlacedPieceBack) {
    for (int k : {0, 3, 7}) {
        PickUp(k);
        DropOnOwnHole(k, 0, 0);
    }
    EXPECT_EQ(3, view.placedCount);
    sounds.played.clear();
    view.ClearBoard(window);
    EXPECT_EQ((std::vector<std::string>{"ClearWAVE"}), sounds.played);
    EXPECT_EQ(0, view.placedCount);
    for (int k = 0; k < 8; ++k) ExpectAvailable(k);
    // A cleared piece can be picked and placed again.
    PickUp(3);
    DropOnOwnHole(3, 0, 0);
    ExpectPlaced(3);
}

TEST_F(DragTest, SetSpriteRowShowsPressedAndUpFacesOnly) {
    CGridSprite* clear = dynamic_cast<CGridSprite*>(doc.FindSprite(10005));
    ASSERT_NE(nullptr, clear);
    view.SetSpriteRow(10005, 1);
    EXPECT_EQ(1, clear->GetRow());
    view.SetSpriteRow(10005, 2);
    view.SetSpriteRow(10005, 3);
    EXPECT_EQ(1, clear->GetRow());
    view.SetSpriteRow(10005, 0);
    EXPECT_EQ(0, clear->GetRow());
    view.SetSpriteRow(10009, 1);  // no such sprite: nothing
    view.SetSpriteRow(0, 1);      // a plain sprite has no rows: nothing
    EXPECT_EQ(0, clear->GetRow());
    ExpectAvailable(0);
}

// A page turn in the middle of a drag: the piece goes back before the page is saved,
// and nothing of the old scene is used afterwards.
TEST_F(DragTest, DragInterruptedByAPageTurn) {
    class Store : public CPageStore {
    public:
        explicit Store(CAnimDoc* d) : doc(d) {}
        void WriteSaveFile() override {
            CSprite* loose = doc->FindSprite(2);
            CSprite* lifted = doc->FindSprite(698);
            looseShown = loose && loose->IsVisible();
            liftedShown = lifted && lifted->IsVisible();
        }
        bool OpenSaveFileRead() override { return false; }
        CAnimDoc* doc;
        bool looseShown = false, liftedShown = true;
    } store(&doc);
    doc.saveOps = &store;
    PickUp(2);
    view.OnMouseMove(window, 400, 300);
    ASSERT_EQ(1, view.dragging);
    doc.ChangePage(window, 1);
    doc.saveOps = nullptr;
    EXPECT_TRUE(store.looseShown);
    EXPECT_FALSE(store.liftedShown);
    EXPECT_EQ(0, view.dragging);
    EXPECT_EQ(nullptr, view.dragged);
    EXPECT_EQ(-1, CPieceGroups::Instance().current);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(2, CPageSelector::Instance()->page);
    // The rest of the gesture arrives on the new page and does nothing.
    view.OnMouseMove(window, 410, 310);
    view.OnLButtonUp(window, 410, 310);
    EXPECT_EQ(0, view.placedCount);
    for (CSprite* s = doc.sprites.First(); s; s = doc.sprites.Next()) {
        if (s->GetId() >= 464 && s->GetId() < 928) {
            EXPECT_EQ(0, s->IsVisible()) << s->GetId();
        }
    }
}

// The clear key can arrive while a piece is in the player's hand. Clearing shows every
// loose piece, so the piece in hand goes back with the others instead of being left
// both loose on the board and in the hand (from where it could be placed as well).
TEST_F(DragTest, ClearWhileAPieceIsInTheHandPutsThatPieceBackToo) {
    PickUp(0);
    DropOnOwnHole(0, 0, 0);
    PickUp(5);
    view.OnMouseMove(window, 400, 300);
    ASSERT_EQ(1, view.dragging);
    view.ClearBoard(window);
    EXPECT_EQ(0, view.placedCount);
    EXPECT_EQ(0, view.dragging);
    EXPECT_EQ(nullptr, GetCapture());
    for (int k = 0; k < 8; ++k) ExpectAvailable(k);
    // The rest of the gesture, released right on piece 5's hole, places nothing.
    const SpriteSpec& h = Spec(PieceSetHole, 5);
    const int px = h.x + CAnimView::kPlaceOffsetX + kW / 2, py = h.y + CAnimView::kPlaceOffsetY + kH / 2;
    view.OnMouseMove(window, px, py);
    view.OnLButtonUp(window, px, py);
    EXPECT_EQ(0, view.placedCount);
    ExpectAvailable(5);
}
