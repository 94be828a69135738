#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTest.h"
#include "anim/CAnimView.h"
#include "anim/CCarryGesture.h"
#include "anim/CHoleGlow.h"
#include "anim/CPieceSlide.h"
#include "anim/PlacementRule.h"
#include "game/Catalogue.h"
#include "persistence/CPageStore.h"
#include "sprites/CPieceGroups.h"

// The rule that decides a drop, with the helping hand off (the usual rule) and on.
TEST(PlacementRuleTest, TheUsualRuleStandsAndTheHelpingHandOnlyAddsToIt) {
    const int w = 100;
    const struct {
        bool box, shape;
        int dx, dy;
        DropResult usual, helping;
    } cases[] = {
        // Over the own hole's box: the usual window, strictly inside +-20.
        {true, true, 0, 0, DropPlaces, DropPlaces},
        {true, true, 19, -19, DropPlaces, DropPlaces},
        {true, true, -19, 19, DropPlaces, DropPlaces},
        {true, false, 19, 0, DropPlaces, DropPlaces},
        // Past the window: the usual rule sends it back; on the shape the helping hand
        // takes it whatever the offset.
        {true, true, 20, 0, DropReturns, DropPlaces},
        {true, true, 0, -20, DropReturns, DropPlaces},
        {true, true, 180, 160, DropReturns, DropPlaces},
        {false, true, 60, 0, DropReturns, DropPlaces},  // another hole in front
        // Off the shape: within a piece's width of its place it slides in.
        {true, false, 20, 0, DropReturns, DropSlides},
        {false, false, 0, 0, DropReturns, DropSlides},  // pointer off every hole
        {false, false, 99, 0, DropReturns, DropSlides},
        {false, false, 60, -79, DropReturns, DropSlides},
        {false, false, 100, 0, DropReturns, DropReturns},
        {false, false, 71, 71, DropReturns, DropReturns},
        {false, false, -300, 40, DropReturns, DropReturns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << c.shape << " " << c.dx << "," << c.dy);
        const DropFacts facts{c.box, c.shape, c.dx, c.dy, w};
        EXPECT_EQ(c.usual, JudgeDrop(facts, false));
        EXPECT_EQ(c.helping, JudgeDrop(facts, true));
    }
}

TEST(CarryGestureTest, ATapCarriesAndAnythingElseDrops) {
    const struct {
        std::vector<POINT> moves;
        POINT release;
        bool tapToCarry, carried;
    } cases[] = {
        {{}, {100, 100}, true, true},
        {{{103, 102}}, {104, 102}, true, true},     // 4.5 px away: still a tap
        {{{103, 104}}, {100, 100}, true, false},    // 5 px away and back: a drag
        {{{130, 100}, {100, 100}}, {100, 100}, true, false},
        {{}, {105, 100}, true, false},              // released 5 px away
        {{}, {100, 100}, false, false},             // tap to carry off: dropped
    };
    for (const auto& c : cases) {
        CCarryGesture carry;
        carry.Press(100, 100);
        EXPECT_EQ(CCarryGesture::Pressed, carry.GetState());
        for (POINT p : c.moves) carry.Move(p.x, p.y);
        EXPECT_EQ(c.carried, carry.Release(c.release.x, c.release.y, c.tapToCarry));
        EXPECT_EQ(c.carried, carry.IsCarrying());
        // Carried, the button is up: moves and another release change nothing.
        carry.Move(500, 500);
        EXPECT_FALSE(carry.Release(500, 500, c.tapToCarry));
        EXPECT_EQ(c.carried, carry.IsCarrying());
        carry.End();
        EXPECT_EQ(CCarryGesture::Idle, carry.GetState());
    }
}

TEST(HoleGlowTest, PulsesFromDimToBrightAndBackWithoutEverGoingOut) {
    EXPECT_EQ(0, CHoleGlow::LevelAt(0));
    EXPECT_EQ(CHoleGlow::kLevels - 1, CHoleGlow::LevelAt(CHoleGlow::kPeriod / 2));
    EXPECT_EQ(0, CHoleGlow::LevelAt(CHoleGlow::kPeriod));
    EXPECT_EQ(CHoleGlow::LevelAt(CHoleGlow::kPeriod / 4), CHoleGlow::LevelAt(3 * CHoleGlow::kPeriod / 4));
    int last = 0;
    for (DWORD t = 0; t <= CHoleGlow::kPeriod / 2; t += 20) {
        EXPECT_GE(CHoleGlow::LevelAt(t), last) << t;
        last = CHoleGlow::LevelAt(t);
    }
}

TEST(PieceSlideTest, GlidesFromTheDropToItsPlaceAndArrives) {
    CPieceSlide slide;
    EXPECT_FALSE(slide.IsOn());
    slide.Start(3, POINT{100, 200}, POINT{160, 170}, 1000);
    EXPECT_EQ(3, slide.Piece());
    EXPECT_EQ(100, slide.At(1000).x);
    EXPECT_EQ(200, slide.At(1000).y);
    const POINT half = slide.At(1000 + CPieceSlide::kDuration / 2);
    EXPECT_GT(half.x, 130);  // slowing as it arrives: past the middle at half time
    EXPECT_LT(half.x, 160);
    EXPECT_FALSE(slide.Arrived(1000 + CPieceSlide::kDuration - 1));
    EXPECT_TRUE(slide.Arrived(1000 + CPieceSlide::kDuration));
    EXPECT_EQ(160, slide.At(1000 + 5 * CPieceSlide::kDuration).x);
    EXPECT_EQ(170, slide.At(1000 + 5 * CPieceSlide::kDuration).y);
}

namespace {

const int kW = PlayTest::kPieceW, kH = PlayTest::kPieceH;

// Page 1 of a fixture game played with the help for small hands.
class HelpTest : public PlayTest {
protected:
    static void SetUpTestSuite() { boardfixture::MakeGameDirectory("helpgame", {1, 2}, kW, kH); }
    void TearDown() override {
        view.helpingHand = false;
        view.tapToCarry = true;
        PlayTest::TearDown();
    }

    bool Available(int k) {
        return Piece(PieceSetLoose, k)->IsVisible() && Piece(PieceSetHole, k)->IsVisible() &&
               !Piece(PieceSetPlaced, k)->IsVisible() && !Piece(PieceSetLifted, k)->IsVisible() &&
               Piece(PieceSetLifted, k)->GetX() == Spec(PieceSetLifted, k).x &&
               Piece(PieceSetLifted, k)->GetY() == Spec(PieceSetLifted, k).y;
    }
    bool Placed(int k) {
        return !Piece(PieceSetLoose, k)->IsVisible() && !Piece(PieceSetHole, k)->IsVisible() &&
               Piece(PieceSetPlaced, k)->IsVisible() && !Piece(PieceSetLifted, k)->IsVisible();
    }
    // A press and release on piece k without moving: a tap.
    void Tap(int k) {
        const SpriteSpec& o = Spec(PieceSetLifted, k);
        view.OnLButtonDown(window, o.x + 70, o.y + 60);
        view.OnLButtonUp(window, o.x + 70, o.y + 60);
    }
    // Where the pointer puts the piece in the hand exactly on piece k's hole, plus dx, dy.
    POINT OnHole(int k, int dx = 0, int dy = 0) {
        const SpriteSpec& h = Spec(PieceSetHole, k);
        return POINT{h.x + CAnimView::kPlaceOffsetX + dx + view.grabX,
                     h.y + CAnimView::kPlaceOffsetY + dy + view.grabY};
    }
    void Click(POINT p) {
        view.OnMouseMove(window, p.x, p.y);
        view.OnLButtonDown(window, p.x, p.y);
        view.OnLButtonUp(window, p.x, p.y);
    }
    void Miss(int k) {
        PickUp(k);
        DropWithSpriteAt(880, 600);
        ASSERT_TRUE(Available(k));
    }
    int32_t Shown(int x, int y) {
        int32_t colour = -1;
        view.GetOffscreen()->GetPixel(x, y, colour);
        return colour;
    }
};

}  // namespace

TEST_F(HelpTest, ATappedPieceFollowsThePointerAndTheNextClickPutsItInItsHole) {
    Tap(2);
    ASSERT_EQ(1, view.dragging);
    EXPECT_TRUE(view.carry.IsCarrying());
    EXPECT_EQ(nullptr, GetCapture());  // the buttons get their own clicks
    EXPECT_EQ(CCursorChoice::SecondHand, cursors.Selected());
    CSprite* lifted = Piece(PieceSetLifted, 2);
    view.OnMouseMove(window, 500, 300);
    EXPECT_EQ(500 - kW / 2, lifted->GetX());
    EXPECT_EQ(300 - kH / 2, lifted->GetY());
    Click(OnHole(2));
    EXPECT_TRUE(Placed(2));
    EXPECT_EQ(1, view.placedCount);
    EXPECT_EQ(0, view.dragging);
    EXPECT_FALSE(view.carry.IsCarrying());
    EXPECT_EQ(nullptr, GetCapture());
    ASSERT_EQ(2u, sounds.played.size());
    EXPECT_EQ("PickupWAVE", sounds.played[0]);
    EXPECT_EQ(0u, sounds.played[1].find("Place"));
}

TEST_F(HelpTest, ACarriedPieceDropsByTheUsualRule) {
    Tap(4);
    Click(OnHole(4, 20, 0));  // one pixel past the window
    EXPECT_TRUE(Available(4));
    Tap(4);
    Click(OnHole(4, 19, -19));
    EXPECT_TRUE(Placed(4));
    // The click's release alone does nothing more: the next tap picks up again.
    Tap(5);
    EXPECT_TRUE(view.carry.IsCarrying());
}

TEST_F(HelpTest, ADragIsAsItWasAndATapWithoutTapToCarryPutsThePieceBack) {
    PickUp(1);
    view.OnMouseMove(window, Spec(PieceSetLifted, 1).x + 76, Spec(PieceSetLifted, 1).y + 60);
    view.OnLButtonUp(window, Spec(PieceSetLifted, 1).x + 76, Spec(PieceSetLifted, 1).y + 60);
    EXPECT_EQ(0, view.dragging);
    EXPECT_TRUE(Available(1));
    view.tapToCarry = false;
    Tap(1);
    EXPECT_EQ(0, view.dragging);
    EXPECT_TRUE(Available(1));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(HelpTest, EveryWayACarryIsCancelledPutsThePieceBack) {
    // A page turn, the information command (the page saved and rebuilt), the clear
    // command with and without placed pieces, and the end of the run or of activation
    // (both cancel the drag).
    const char* const ways[] = {"page turn", "same page rebuilt", "clear, nothing placed", "clear",
                                "cancelled"};
    for (int way = 0; way < 5; ++way) {
        SCOPED_TRACE(ways[way]);
        CPageSelector::Instance()->page = 1;
        doc.BuildScene(window);
        if (way == 3) {
            PickUp(0);
            DropOnOwnHole(0, 0, 0);
            ASSERT_EQ(1, view.placedCount);
        }
        Tap(3);
        ASSERT_TRUE(view.carry.IsCarrying());
        view.OnMouseMove(window, 400, 300);
        if (way == 0) doc.ChangePage(window, 1);
        if (way == 1) doc.ChangePage(window, 2);
        if (way == 2 || way == 3) view.ClearBoard(window);
        if (way == 4) view.CancelDrag(window);
        EXPECT_EQ(0, view.dragging);
        EXPECT_FALSE(view.carry.IsCarrying());
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(CCursorChoice::Arrow, cursors.Selected());
        EXPECT_EQ(-1, CPieceGroups::Instance().current);
        if (CPageSelector::Instance()->page == 1) {
            EXPECT_TRUE(Available(3));
        }
        // The next click is an ordinary press, not a drop.
        Click(POINT{400, 300});
        EXPECT_EQ(0, view.placedCount);
        EXPECT_EQ(0, view.dragging);
    }
}

TEST_F(HelpTest, AHoleGlowsFromTheThirdLiftAfterTwoMissesUntilThePieceIsPlaced) {
    const int k = 6;
    const SpriteSpec& h = Spec(PieceSetHole, k);
    // Just left of the hole, where its outline reaches.
    const int gx = h.x - 2, gy = h.y + kH - 10;
    const int32_t plain = Shown(gx, gy);
    Miss(k);
    PickUp(k);
    EXPECT_FALSE(view.glow.IsOn());  // one miss: no hint yet
    DropWithSpriteAt(880, 600);
    PickUp(k);
    ASSERT_TRUE(view.glow.IsOn());
    EXPECT_TRUE(view.glow.Paints(gx, gy));
    view.Redraw(window);
    EXPECT_NE(plain, Shown(gx, gy));
    // It lies around the hole's shape: the transparent top-left quarter is inside the
    // outline's reach only along its edges.
    EXPECT_FALSE(view.glow.Paints(h.x + 10, h.y + 10));
    EXPECT_TRUE(view.glow.Paints(h.x + kW / 2 - 1, h.y + 10));
    // It pulses: the idle steps redraw it brighter.
    const int dim = view.glow.Level();
    view.Animate(GetTickCount() + CHoleGlow::kPeriod / 2);
    EXPECT_GT(view.glow.Level(), dim);
    EXPECT_FALSE(view.GetDirtyRects().IsEmpty());
    // Put down again, missing: gone, and the board is as it was.
    DropWithSpriteAt(880, 600);
    EXPECT_FALSE(view.glow.IsOn());
    view.Redraw(window);
    EXPECT_EQ(plain, Shown(gx, gy));
    // Every later lift glows, until the piece is placed.
    PickUp(k);
    EXPECT_TRUE(view.glow.IsOn());
    DropOnOwnHole(k, 0, 0);
    EXPECT_TRUE(Placed(k));
    EXPECT_FALSE(view.glow.IsOn());
    view.ClearBoard(window);
    PickUp(k);
    EXPECT_FALSE(view.glow.IsOn());
    // The hint never moves or places anything by itself.
    view.Animate(GetTickCount() + 5000);
    EXPECT_EQ(1, view.dragging);
    EXPECT_EQ(0, view.placedCount);
}

TEST_F(HelpTest, TheGlowLiesUnderThePieceInTheHand) {
    const int k = 6;
    Miss(k);
    Miss(k);
    PickUp(k);
    ASSERT_TRUE(view.glow.IsOn());
    // Held right over its hole: where the piece is opaque it covers the outline.
    const SpriteSpec& h = Spec(PieceSetHole, k);
    view.OnMouseMove(window, h.x + view.grabX, h.y + view.grabY);
    CSprite* lifted = Piece(PieceSetLifted, k);
    const int x = h.x + kW - 1, y = h.y + kH / 2;  // the hole's right rim
    ASSERT_TRUE(view.glow.Paints(x, y));
    ASSERT_TRUE(lifted->HitTest(x, y));
    view.Redraw(window);
    const int32_t covered = Shown(x, y);
    const int32_t beside = Shown(h.x - 2, h.y + kH - 10);  // outside the piece
    view.glow.Stop();
    RECT whole = {0, 0, 1024, 768};
    view.AddDirtyRect(whole);
    view.Redraw(window);
    EXPECT_EQ(Shown(x, y), covered);
    EXPECT_NE(Shown(h.x - 2, h.y + kH - 10), beside);
}

TEST_F(HelpTest, APageChangeEndsTheGlowAndForgetsTheMisses) {
    Miss(1);
    Miss(1);
    PickUp(1);
    ASSERT_TRUE(view.glow.IsOn());
    doc.ChangePage(window, 2);
    EXPECT_FALSE(view.glow.IsOn());
    PickUp(1);
    EXPECT_FALSE(view.glow.IsOn());
}

TEST_F(HelpTest, TheHelpingHandTakesAPieceAnywhereOverItsHoleAndSlidesOneInFromNearby) {
    const SpriteSpec& h = Spec(PieceSetHole, 0);
    // Released over the hole's opaque bottom-right, far from the usual window.
    const POINT over{h.x + kW - 5, h.y + kH - 5};
    PickUp(0);
    view.OnMouseMove(window, over.x, over.y);
    view.OnLButtonUp(window, over.x, over.y);
    EXPECT_TRUE(Available(0));  // the usual rule
    view.helpingHand = true;
    PickUp(0);
    view.OnMouseMove(window, over.x, over.y);
    view.OnLButtonUp(window, over.x, over.y);
    EXPECT_TRUE(Placed(0));
    EXPECT_EQ(1, view.placedCount);
    // Dropped off every hole but within a piece's width of its place: it glides in.
    PickUp(7);
    const SpriteSpec& h7 = Spec(PieceSetHole, 7);
    const POINT place{h7.x + CAnimView::kPlaceOffsetX, h7.y + CAnimView::kPlaceOffsetY};
    sounds.played.clear();
    DropWithSpriteAt(place.x + 60, place.y + 40);
    ASSERT_TRUE(view.slide.IsOn());
    EXPECT_EQ(0, view.dragging);
    CSprite* lifted = Piece(PieceSetLifted, 7);
    EXPECT_TRUE(lifted->IsVisible());
    const DWORD start = GetTickCount();
    view.Animate(start + CPieceSlide::kDuration / 2);
    EXPECT_LT(lifted->GetX(), place.x + 60);
    EXPECT_GT(lifted->GetX(), place.x);
    EXPECT_TRUE(sounds.played.empty());
    view.Animate(start + CPieceSlide::kDuration + 50);
    EXPECT_FALSE(view.slide.IsOn());
    EXPECT_TRUE(Placed(7));
    EXPECT_EQ(2, view.placedCount);
    ASSERT_EQ(1u, sounds.played.size());
    EXPECT_EQ(0u, sounds.played[0].find("Place"));
    // Farther than its width: back where it lay.
    PickUp(5);
    const SpriteSpec& h5 = Spec(PieceSetHole, 5);
    DropWithSpriteAt(h5.x + CAnimView::kPlaceOffsetX + kW, h5.y + CAnimView::kPlaceOffsetY);
    EXPECT_FALSE(view.slide.IsOn());
    EXPECT_TRUE(Available(5));
}

// Kept at once, as a piece a drop places is: a write of the page when it lands, with the
// piece in its hole.
TEST_F(HelpTest, APieceThatSlidesInIsSavedWhenItLands) {
    class Store : public CPageStore {
    public:
        Store(CAnimDoc& d, int placedId) : doc(d), placedId(placedId) {}
        void WriteSaveFile() override {
            CSprite* placed = doc.FindSprite(placedId);
            placedAtWrite.push_back(placed && placed->IsVisible());
        }
        bool OpenSaveFileRead() override { return false; }
        CAnimDoc& doc;
        int placedId;
        std::vector<bool> placedAtWrite;
    };
    view.helpingHand = true;
    Store store(doc, Spec(PieceSetPlaced, 3).index);
    doc.saveOps = &store;
    const SpriteSpec& h = Spec(PieceSetHole, 3);
    PickUp(3);
    DropWithSpriteAt(h.x + CAnimView::kPlaceOffsetX + 40, h.y + CAnimView::kPlaceOffsetY + 30);
    ASSERT_TRUE(view.slide.IsOn());
    EXPECT_TRUE(store.placedAtWrite.empty());  // not yet: it is still on its way
    view.Animate(GetTickCount() + CPieceSlide::kDuration + 10);
    doc.saveOps = nullptr;
    EXPECT_EQ(std::vector<bool>{true}, store.placedAtWrite);
}

TEST_F(HelpTest, APieceStillSlidingLandsBeforeThePageIsSavedOrAnotherIsLifted) {
    view.helpingHand = true;
    const SpriteSpec& h = Spec(PieceSetHole, 2);
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        CPageSelector::Instance()->page = 1;
        doc.BuildScene(window);
        PickUp(2);
        DropWithSpriteAt(h.x + CAnimView::kPlaceOffsetX + 50, h.y + CAnimView::kPlaceOffsetY);
        ASSERT_TRUE(view.slide.IsOn());
        if (how == 0) {
            view.CancelDrag(window);  // what a page change does first
        } else {
            PickUp(4);
            EXPECT_EQ(1, view.dragging);
        }
        EXPECT_FALSE(view.slide.IsOn());
        EXPECT_TRUE(Placed(2));
        EXPECT_EQ(1, view.placedCount);
        view.CancelDrag(window);
    }
}
