/*
 * Checks how CSpriteList orders, owns and hit-tests its sprites and how it turns their changes
 * into dirty rectangles. Tests add heap sprites built by Make, then compare the stack as text from
 * Order, the deleted identifiers, or the rectangles that reached the recording view. A lower z
 * lies nearer the front: values under 10 are kept, while the others only give a place in the order
 * and are renumbered from 11 upwards. Hit tests also depend on the shared CPieceGroups instance,
 * so the fixture copies it before a test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sprites/CPieceGroups.h"
#include "sprites/CSpriteList.h"
#include "sprites/SpriteFixtures.h"
#include "support/LogCapture.h"

namespace {

// A sprite that reports its deletion, so tests can see what the list deletes and when.
struct TracedSprite : CSprite {
    // AssignZ sets the z without telling an observer, so Add receives exactly the value under
    // test. The deleted pointer may be null, which turns the reporting off.
    TracedSprite(int id, int zValue, std::vector<int>* deleted) : CSprite(0, id), deleted(deleted) {
        AssignZ(zValue);
    }
    ~TracedSprite() override {
        // GetId still works here, because the CSprite part is destroyed only after this body has
        // run.
        if (deleted) deleted->push_back(GetId());
    }
    // Not owned; the vector has to outlive the sprite.
    std::vector<int>* deleted;
};

// The page's groups, put back as they were after each test.
struct SpriteListTest : ::testing::Test {
    // A base constructor runs before that of a derived fixture, so HitTestList changes the groups
    // only after this copy is taken.
    SpriteListTest() : saved(CPieceGroups::Instance()) {}
    ~SpriteListTest() override { CPieceGroups::Instance() = saved; }

    // Returns a 4 x 4 red sprite at (0, 0). The caller owns it until Add hands it to a list, which
    // then deletes it.
    CSprite* Make(int id, int zValue) {
        CSprite* sprite = new TracedSprite(id, zValue, &deleted);
        Paint(*sprite, 4, 4, kRed);
        return sprite;
    }
    // Identifier and z of every sprite, front first (the walk runs back to front).
    std::string Order() {
        std::vector<std::string> back;
        // This uses the list's own walk, so calling Order in the middle of another First/Next walk
        // would lose that walk's place.
        for (CSprite* s = list.First(); s; s = list.Next())
            back.push_back(std::to_string(s->GetId()) + ":" + std::to_string(s->GetZ()));
        std::string text;
        for (auto it = back.rbegin(); it != back.rend(); ++it) text += (text.empty() ? "" : " ") + *it;
        return text;
    }

    CPieceGroups saved;
    // Must stay declared before list: members are destroyed in reverse order, and the sprites the
    // list deletes at its end still write their identifiers here.
    std::vector<int> deleted;
    CSpriteList list;
    RecordingSink view;
};

TEST_F(SpriteListTest, NewOrdinarySpriteGoesToTheFront) {
    list.Add(Make(1, 11));
    list.Add(Make(2, 12));
    list.Add(Make(3, 13));
    EXPECT_EQ("1:11 2:12 3:13", Order());
    // 10 sorts ahead of the existing 11, so this sprite takes 11 and the other three move up by
    // one.
    list.Add(Make(4, 10));
    EXPECT_EQ("4:11 1:12 2:13 3:14", Order());
}

TEST_F(SpriteListTest, SpritesAddedOneAfterAnotherStackInReverse) {
    // Each newcomer's 10 is lower than the 11 its predecessor was given, so it goes in front and
    // pushes the earlier ones back.
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(1, list.Add(Make(id, 10)));
    EXPECT_EQ("3:11 2:12 1:13", Order());
}

TEST_F(SpriteListTest, LowZKeepsItsValueInFrontOfTheOrdinaryLayer) {
    list.Add(Make(1, 10));
    list.Add(Make(2, 10));
    list.Add(Make(3, 5));
    EXPECT_EQ("3:5 2:11 1:12", Order());
    list.Add(Make(4, 10));
    list.Add(Make(5, 2));
    // 30 sorts behind the whole ordinary layer, and the renumbering turns it into 14, the next
    // number after 13.
    list.Add(Make(6, 30));
    EXPECT_EQ("5:2 3:5 4:11 2:12 1:13 6:14", Order());
}

TEST_F(SpriteListTest, SetZTenBringsASpriteToTheFront) {
    list.SetView(&view);
    CSprite* back = Make(1, 10);
    list.Add(back);
    list.Add(Make(2, 10));
    list.Add(Make(3, 10));
    back->SetPosition(20, 30);
    // The move above has already reported its old and new boxes; clearing them leaves just what
    // SetZ causes.
    view.rects.clear();
    // The sprite stood at 13. Numbers in the ordinary layer start at 11, so 10 is a real change
    // and sorts ahead of them all.
    back->SetZ(10);
    EXPECT_EQ("1:11 3:12 2:13", Order());
    // One rectangle, the moved sprite's own box; the neighbours renumbered on the way report
    // nothing.
    EXPECT_EQ(std::vector<std::string>{"(20,30,24,34)"}, view.rects);
    // The sprite is still in the list's care: its changes keep arriving.
    back->Hide();
    EXPECT_EQ(2u, view.rects.size());
}

TEST_F(SpriteListTest, ReorderOfAnUnknownSpriteChangesNothing) {
    list.Add(Make(1, 10));
    list.Add(Make(2, 10));
    // Lives on the stack, so a list that adopted it would later delete memory that never came from
    // new.
    TracedSprite stranger(9, 3, nullptr);
    LogCapture log;
    list.Reorder(&stranger);
    EXPECT_TRUE(log.Contains("CSpriteList::Reorder(): Unable to find sprite\n")) << log.Text();
    EXPECT_EQ("2:11 1:12", Order());
    EXPECT_EQ(3, stranger.GetZ());
    // It was not given the list's observer either.
    list.SetView(&view);
    stranger.Hide();
    EXPECT_TRUE(view.rects.empty());
}

TEST_F(SpriteListTest, WalkRunsFromBackToFront) {
    EXPECT_EQ(nullptr, list.First());
    EXPECT_EQ(nullptr, list.Next());
    CSprite* a = Make(1, 10);
    CSprite* b = Make(2, 10);
    CSprite* c = Make(3, 10);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(a, list.First());
    EXPECT_EQ(b, list.Next());
    EXPECT_EQ(c, list.Next());
    EXPECT_EQ(nullptr, list.Next());
    // Calling Next past the end stays at null and does not wrap round to the back.
    EXPECT_EQ(nullptr, list.Next());
    EXPECT_EQ(a, list.First());  // a new walk starts again at the back
}

TEST_F(SpriteListTest, RemoveHandsBackTheSpriteWithoutObserver) {
    list.SetView(&view);
    CSprite* middle = Make(2, 10);
    list.Add(Make(1, 10));
    list.Add(middle);
    list.Add(Make(3, 10));
    view.rects.clear();
    EXPECT_EQ(middle, list.Remove(middle));
    // Removal does not renumber: the z of 12 stays free between the two that are left.
    EXPECT_EQ("3:11 1:13", Order());
    EXPECT_EQ(nullptr, list.Remove(middle));
    middle->Hide();
    middle->SetZ(4);
    EXPECT_TRUE(view.rects.empty());
    EXPECT_EQ("3:11 1:13", Order());
    // Checked before the delete below, since that delete reports identifier 2 as well.
    EXPECT_TRUE(deleted.empty());
    // Remove gave ownership back, so the list will not free this sprite.
    delete middle;
}

TEST_F(SpriteListTest, DeleteAllDeletesFrontFirstAndEmpties) {
    list.Add(Make(1, 10));
    list.Add(Make(2, 10));
    list.Add(Make(3, 4));
    list.DeleteAll();
    // The stack was 3:4 2:11 1:12, and the deletions follow it from front to back.
    EXPECT_EQ((std::vector<int>{3, 2, 1}), deleted);
    EXPECT_EQ(nullptr, list.First());
    list.Add(Make(5, 10));
    EXPECT_EQ("5:11", Order());
}

TEST_F(SpriteListTest, DestroyingTheListDeletesItsSprites) {
    {
        CSpriteList own;
        own.Add(Make(7, 10));
        own.Add(Make(8, 10));
    }
    EXPECT_EQ((std::vector<int>{8, 7}), deleted);
}

TEST_F(SpriteListTest, ObserverTurnsChangesIntoDirtyRectangles) {
    list.SetView(&view);
    CSprite* sprite = Make(1, 10);
    list.Add(sprite);
    sprite->Announce(RECT{0, 0, 4, 4});
    sprite->SetPosition(2, 3);
    sprite->Hide();
    sprite->Show();
    // Announce gives the first rectangle, the move gives the old and the new box, and Hide and
    // Show give one each. Add itself reported nothing, although the view was already set.
    EXPECT_EQ((std::vector<std::string>{"(0,0,4,4)", "(0,0,4,4)", "(2,3,6,7)", "(2,3,6,7)",
                                        "(2,3,6,7)"}),
              view.rects);
}

TEST_F(SpriteListTest, ObserverActsOnTheFirstFlagOnly) {
    list.SetView(&view);
    CSprite* sprite = Make(1, 10);
    list.Add(sprite);
    list.Add(Make(2, 10));
    const RECT a{1, 1, 2, 2}, b{5, 5, 6, 6};
    CSpriteListObserver& observer = list.GetObserver();
    // With both flags set, only the move is handled: its two rectangles arrive, with no third one
    // for the redraw.
    observer.SpriteChanged(sprite, SN_MOVED | SN_REDRAW, a, &b);
    EXPECT_EQ((std::vector<std::string>{"(1,1,2,2)", "(5,5,6,6)"}), view.rects);
    view.rects.clear();
    // Changes the z quietly, so the re-sort can come only from the direct call that follows.
    sprite->AssignZ(10);
    observer.SpriteChanged(sprite, SN_ZORDER | SN_MOVED, a, &b);
    // The z-order flag wins over the move here: the second rectangle is ignored and the list is
    // sorted again.
    EXPECT_EQ(std::vector<std::string>{"(1,1,2,2)"}, view.rects);
    EXPECT_EQ("1:11 2:12", Order());
    view.rects.clear();
    // Neither an unknown flag nor an empty set of flags has any effect.
    observer.SpriteChanged(sprite, 16, a, nullptr);
    observer.SpriteChanged(sprite, 0, a, nullptr);
    EXPECT_TRUE(view.rects.empty());
}

TEST_F(SpriteListTest, WithoutViewChangesAreStillReSorted) {
    CSprite* back = Make(1, 10);
    list.Add(back);
    list.Add(Make(2, 10));
    back->SetZ(10);
    back->SetPosition(1, 1);
    EXPECT_EQ("1:11 2:12", Order());
}

// Piece groups of a page of three pieces: loose 100..102, holes 200..202, placed
// 300..302, lifted 400..402.
struct HitTestList : SpriteListTest {
    HitTestList() {
        CPieceGroups& groups = CPieceGroups::Instance();
        groups.looseBase = 100;
        groups.holeBase = 200;
        groups.placedBase = 300;
        groups.liftedBase = 400;
        groups.count = 3;
    }
    // A 6 x 6 sprite at (x, y), opaque except for a magenta left half.
    CSprite* Piece(int id, int x, int y) {
        CSprite* sprite = Make(id, 10);
        // Replaces the 4 x 4 image from Make, so the loop below has to paint each pixel again.
        sprite->Create(6, 6);
        for (int py = 0; py < 6; ++py)
            for (int px = 0; px < 6; ++px) PutPixel(*sprite, px, py, px < 3 ? kMagenta : kBlue);
        sprite->SetPosition(x, y);
        list.Add(sprite);
        return sprite;
    }
};

TEST_F(HitTestList, PieceHitIsTheFrontMostOpaqueLiftedPiece) {
    CSprite* behind = Piece(400, 10, 10);
    CSprite* front = Piece(401, 12, 10);
    // At (14, 12) this piece shows its blue column 4, yet the test below gets the sprite behind
    // it, because 100 is not a lifted identifier.
    Piece(100, 10, 10);  // loose piece, in front of both
    behind->SetVisible(0);
    front->SetVisible(0);
    EXPECT_EQ(front, list.HitTestPiece(16, 12));   // opaque in both
    // x = 14 is column 2 of the front piece, which is magenta, and column 4 of the one behind,
    // which is blue.
    EXPECT_EQ(behind, list.HitTestPiece(14, 12));  // magenta in the front one
    EXPECT_EQ(nullptr, list.HitTestPiece(12, 12)); // edge of one, magenta in the other
    EXPECT_EQ(nullptr, list.HitTestPiece(30, 30));
}

TEST_F(HitTestList, PieceHitIgnoresOtherGroups) {
    // One identifier from each other group, plus 399 and 403, the neighbours on either side of the
    // lifted range 400 to 402.
    for (int id : {100, 200, 300, 403, 399}) Piece(id, 0, 0);
    EXPECT_EQ(nullptr, list.HitTestPiece(4, 4));
    CSprite* lifted = Piece(402, 0, 0);
    EXPECT_EQ(lifted, list.HitTestPiece(4, 4));
}

TEST_F(HitTestList, HoleHitIsTheFrontMostBoxEvenWhereTransparent) {
    CSprite* behind = Piece(200, 10, 10);
    CSprite* front = Piece(202, 12, 10);
    Piece(402, 10, 10);
    EXPECT_EQ(front, list.HitTestHole(13, 12));    // magenta pixel of both
    EXPECT_EQ(behind, list.HitTestHole(11, 12));
    EXPECT_EQ(nullptr, list.HitTestHole(10, 12));  // left edge of the back one
    front->SetZ(10);
    // The last sprite set to 10 ends up in front, so the two holes have now changed places.
    behind->SetZ(10);
    EXPECT_EQ(behind, list.HitTestHole(13, 12));
}

TEST_F(HitTestList, HoleHitStopsAtThePlacedGroup) {
    // 300 is the first placed identifier and 199 the last before the holes, so both lie just
    // outside 200 to 202.
    Piece(300, 0, 0);
    Piece(199, 0, 0);
    EXPECT_EQ(nullptr, list.HitTestHole(2, 2));
}

TEST_F(SpriteListTest, BeforeAnyPageNothingIsHit) {
    // Default groups have to match no identifier, not even -1 or 0, although both sprites cover
    // (2, 2).
    CPieceGroups::Instance() = CPieceGroups();
    CSprite* sprite = Make(-1, 10);
    list.Add(sprite);
    list.Add(Make(0, 10));
    EXPECT_EQ(nullptr, list.HitTestPiece(2, 2));
    EXPECT_EQ(nullptr, list.HitTestHole(2, 2));
    CSpriteList empty;
    EXPECT_EQ(nullptr, empty.HitTestPiece(2, 2));
    EXPECT_EQ(nullptr, empty.HitTestHole(2, 2));
}

TEST(PieceGroups, RangesCompareUnsigned) {
    CPieceGroups groups;
    for (int id : {-1, 0, 5, 927, 10001}) {
        EXPECT_FALSE(groups.IsLiftedId(id)) << id;
        EXPECT_FALSE(groups.IsHoleId(id)) << id;
    }
    EXPECT_EQ(-1, groups.current);
    groups.holeBase = 8;
    groups.placedBase = 12;
    groups.liftedBase = 16;
    groups.count = 4;
    // Each range runs from its base up to, but not including, base + count: holes are 8 to 11 and
    // lifted pieces 16 to 19. The placed identifiers 12 to 15 belong to neither, and negative ones
    // must not slip in below a base.
    const struct {
        int id;
        bool lifted, hole;
    } cases[] = {{7, false, false},  {8, false, true},   {11, false, true}, {12, false, false},
                 {15, false, false}, {16, true, false},  {19, true, false}, {20, false, false},
                 {-16, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.lifted, groups.IsLiftedId(c.id)) << c.id;
        EXPECT_EQ(c.hole, groups.IsHoleId(c.id)) << c.id;
    }
}

}  // namespace
