#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "anim/CCelebration.h"
#include "game/CPageSelector.h"
#include "imaging/CDIBImage.h"
#include "persistence/CFile.h"
#include "persistence/CResourceFile.h"
#include "persistence/PuzzleFileOps.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"
#include "support/BoardFixture.h"
#include "support/TestFiles.h"

// The reward of a finished page through the real document and view: what starts it, what
// it draws over the board, and that the board is the plain completed page once it is
// over, whether it ran out or was cut short.

namespace {

class CelebrationTest : public PlayTest {
protected:
    static void SetUpTestSuite() {
        root = boardfixture::MakeGameDirectory("rewardgame", {1, 2}, kPieceW, kPieceH);
        CreateDirectoryA((root + "\\save2").c_str(), nullptr);
        // Kinds in rows, frames in columns, 8 x 8 cells with a dot of 4 x 4 in the middle;
        // the confetti's the same in 6 rows.
        for (const auto& sheet : {std::make_pair("\\sparkles.dat", 3), std::make_pair("\\confetti.dat", 6)})
            boardfixture::WriteImage(root + sheet.first, 4 * 8, sheet.second * 8, [](int x, int y) {
                const int cx = x % 8, cy = y % 8;
                return cx >= 2 && cx < 6 && cy >= 2 && cy < 6 ? 0x40E0F0 + 8 * (y / 8) : 0xFF00FF;
            });
    }

    void SetUp() override {
        for (const char* name : {"page01.sav", "page02.sav"}) DeleteFileA((root + "\\save2\\" + name).c_str());
        PlayTest::SetUp();
        ops.Attach(&doc);
        doc.saveOps = &ops;
        view.celebration.SetSheetSource(&sheet, "\\sparkles.dat", "\\confetti.dat");
    }
    void TearDown() override {
        view.celebration.End();
        PlayTest::TearDown();
    }

    int Count() const { return CPieceGroups::Instance().count; }
    // Page 1 built and drawn as it is before any piece is placed.
    void BuildPageOneAfresh() {
        CPageSelector::Instance()->page = 1;
        DeleteFileA((root + "\\save2\\page01.sav").c_str());
        doc.BuildScene(window);
        view.Redraw(window);
    }
    void Place(int k) {
        PickUp(k);
        DropOnOwnHole(k, 0, 0);
    }
    void PlaceAll() {
        for (int k = 0; k < Count(); ++k) Place(k);
    }
    int Fanfares() const {
        int n = 0;
        for (const std::string& name : sounds.played) n += name == "FanfareWAVE";
        return n;
    }
    // Moves the celebration on to `ms` after its start and draws what changed.
    void At(DWORD ms) {
        view.Animate(view.celebration.StartTime() + ms);
        view.Redraw(window);
    }
    // The whole off-screen board.
    Bytes Board() const {
        const CDIBImage* image = view.GetOffscreen();
        return Bytes(image->GetPixels(), image->GetPixels() + image->GetPixelBytes());
    }
    // True when the board drawn through dirty rectangles is what a compose of the whole
    // scene from scratch gives: nothing stale was left behind.
    bool BoardIsFreshlyComposed() {
        const Bytes drawn = Board();
        view.Compose(nullptr);
        return drawn == Board();
    }
    // Rows of the board below the top of the play area's bottom edge (the buttons).
    Bytes BelowPlayArea() const {
        const CDIBImage* image = view.GetOffscreen();
        const int rows = image->GetHeight() - view.PlayArea().bottom;
        // Bottom-up rows: the lowest rows come first.
        return Bytes(image->GetPixels(), image->GetPixels() + CDIBImage::Stride(image->GetWidth()) * rows);
    }

    // The card the placed pieces make up, and the place of the piece placed last.
    RECT PlacedRect(int k) {
        RECT r{0, 0, 0, 0};
        if (CSprite* placed = Piece(PieceSetPlaced, k)) placed->GetRect(r);
        return r;
    }
    RECT Card() {
        RECT card{0, 0, 0, 0};
        for (int k = 0; k < Count(); ++k) card = RectUnion(card, PlacedRect(k));
        return card;
    }
    // The share of the board's pixels that differ from `plain`.
    double ChangedShare(const Bytes& plain) const {
        const CDIBImage* image = view.GetOffscreen();
        const Bytes now = Board();
        int changed = 0;
        for (int y = 0; y < image->GetHeight(); ++y) {
            const size_t row = size_t(y) * CDIBImage::Stride(image->GetWidth());
            for (int x = 0; x < image->GetWidth(); ++x) {
                const size_t at = row + 3 * x;
                changed += now[at] != plain[at] || now[at + 1] != plain[at + 1] || now[at + 2] != plain[at + 2];
            }
        }
        return double(changed) / (image->GetWidth() * image->GetHeight());
    }
    // Moves on to `ms` after the start of the last celebration without drawing.
    void StepTo(DWORD ms) { view.Animate(view.celebration.StartTime() + ms); }

    static std::string root;
    CFile sheet{true};
    PuzzleFileOps ops{*CPageSelector::Instance()};
};

std::string CelebrationTest::root;

TEST_F(CelebrationTest, OnlyTheDropThatPlacesTheLastPieceStartsIt) {
    ASSERT_GT(Count(), 1);
    const int last = Count() - 1;
    for (int k = 0; k < last; ++k) {
        Place(k);
        EXPECT_FALSE(view.celebration.IsRunning()) << k;
    }
    // The last piece dropped beside its hole, then on another piece's hole.
    PickUp(last);
    DropOnOwnHole(last, 25, 0);
    PickUp(last);
    DropOnOwnHole(0, 0, 0);
    EXPECT_FALSE(view.celebration.IsRunning());
    EXPECT_EQ(0, Fanfares());

    sounds.played.clear();
    Place(last);
    EXPECT_TRUE(view.IsPageComplete());
    EXPECT_TRUE(view.celebration.IsRunning());
    EXPECT_EQ((std::vector<std::string>{"PickupWAVE", sounds.played.at(1), "FanfareWAVE"}), sounds.played);
    EXPECT_EQ(0u, sounds.played.at(1).find("Place"));
}

TEST_F(CelebrationTest, SparklesBurstOverTheBoardThenItIsExactlyTheCompletedPage) {
    PlaceAll();
    ASSERT_TRUE(view.celebration.IsRunning());
    view.Redraw(window);
    // No sparkle is out before the first step: this is the completed page.
    const Bytes completed = Board();
    ASSERT_TRUE(BoardIsFreshlyComposed());
    const Bytes buttons = BelowPlayArea();

    int stepsWithSparkles = 0;
    for (DWORD ms = 0; ms < CCelebration::kDuration; ms += 40) {
        At(ms);
        if (view.celebration.ShownCount() > 0) {
            ++stepsWithSparkles;
            EXPECT_NE(completed, Board()) << ms;
        }
        EXPECT_EQ(buttons, BelowPlayArea()) << "a sparkle over the buttons at " << ms;
    }
    EXPECT_GT(stepsWithSparkles, 20);
    At(2000);
    EXPECT_FALSE(view.celebration.IsRunning());
    EXPECT_EQ(completed, Board());
}

TEST_F(CelebrationTest, APageTurnClearOrQuitInTheMiddleEndsItAndLeavesNothingBehind) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"page turn", [&] { doc.ChangePage(window, 1); }},
        {"clear", [&] { view.ClearBoard(window); }},
        // What the controller does before the ending picture and the About picture.
        {"quit or about", [&] { view.EndCelebration(window); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildPageOneAfresh();
        PlaceAll();
        At(500);
        ASSERT_GT(view.celebration.ShownCount(), 0);

        c.act();
        EXPECT_FALSE(view.celebration.IsRunning());
        EXPECT_EQ(0, view.celebration.ShownCount());
        view.Redraw(window);
        EXPECT_TRUE(BoardIsFreshlyComposed());
        // Nothing comes back later either.
        const Bytes after = Board();
        view.Animate(view.celebration.StartTime() + 700);
        view.Redraw(window);
        EXPECT_EQ(after, Board());
    }
}

TEST_F(CelebrationTest, AgainAfterClearButNotWhenACompletePageIsOpenedAgain) {
    PlaceAll();
    At(2000);
    ASSERT_FALSE(view.celebration.IsRunning());
    view.ClearBoard(window);
    PlaceAll();
    EXPECT_TRUE(view.celebration.IsRunning());
    EXPECT_EQ(2, Fanfares());
    At(2000);

    // Saved complete, left and opened again from its save file.
    doc.ChangePage(window, 1);
    doc.ChangePage(window, 0);
    ASSERT_EQ(1, CPageSelector::Instance()->page);
    EXPECT_TRUE(view.IsPageComplete());
    for (DWORD ms = 0; ms <= 2000; ms += 500) view.Animate(GetTickCount() + ms);
    EXPECT_FALSE(view.celebration.IsRunning());
    EXPECT_EQ(2, Fanfares());
}

TEST_F(CelebrationTest, WithoutEitherSheetOnlyTheFanfarePlays) {
    const struct {
        const char* stars;
        const char* confetti;
    } cases[] = {{"\\missing.dat", "\\confetti.dat"}, {"\\sparkles.dat", "\\missing.dat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        BuildPageOneAfresh();
        sounds.played.clear();
        view.celebration.SetSheetSource(&sheet, c.stars, c.confetti);
        PlaceAll();
        EXPECT_EQ(1, Fanfares());
        EXPECT_FALSE(view.celebration.IsRunning());
        view.Redraw(window);
        EXPECT_TRUE(BoardIsFreshlyComposed());
        EXPECT_EQ(0, view.celebration.Glow());
    }
}

// The game's own sheets, from its exe.
class GameSheetsCelebrationTest : public CelebrationTest {
protected:
    void SetUp() override {
        CelebrationTest::SetUp();
        ASSERT_NE(nullptr, exe);
        view.celebration.SetSheetSource(&resources, CCelebration::sheetResource, CCelebration::confettiResource);
    }
    void TearDown() override {
        CelebrationTest::TearDown();
        FreeLibrary(exe);
    }
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CResourceFile resources{exe};
};

// Which cells of a 3 x 3 grid over `r` hold the centre of one of `shapes` (bit 3 * row + column).
int GridCellsHeld(const RECT& r, const std::vector<RECT>& shapes) {
    int held = 0;
    for (const RECT& s : shapes) {
        const int cx = (s.left + s.right) / 2, cy = (s.top + s.bottom) / 2;
        if (cx < r.left || cx >= r.right || cy < r.top || cy >= r.bottom) continue;
        held |= 1 << (3 * ((cy - r.top) * 3 / (r.bottom - r.top)) + (cx - r.left) * 3 / (r.right - r.left));
    }
    return held;
}

TEST_F(GameSheetsCelebrationTest, AQuarterOfTheBoardChangesStarsCoverTheCardConfettiTheBoardAllOverBy2500) {
    PlaceAll();
    ASSERT_TRUE(view.celebration.IsRunning());
    view.Redraw(window);
    const Bytes completed = Board();
    const RECT card = Card();
    const RECT last = PlacedRect(Count() - 1);
    const RECT area = view.PlayArea();

    double peak = 0;
    DWORD lastChange = 0;
    int starCells = 0, flakeCells = 0;
    std::vector<bool> starSeen(CCelebration::kStarCount, false);
    size_t mostStars = 0;
    for (DWORD ms = 0; ms < 2600; ms += 10) {
        At(ms);
        const double share = ChangedShare(completed);
        peak = std::max(peak, share);
        if (share > 0) lastChange = ms;
        const std::vector<RECT> stars = view.celebration.ShownStars();
        mostStars = std::max(mostStars, stars.size());
        for (const RECT& r : stars) {
            EXPECT_GE(r.right - r.left, 64);
            EXPECT_GE(r.bottom - r.top, 64);
        }
        // While they first show, every star is still over the piece placed last.
        if (ms <= 10)
            for (const RECT& r : stars) {
                const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                EXPECT_TRUE(PtInRect(&last, centre)) << ms << ": " << centre.x << ", " << centre.y;
            }
        if (GridCellsHeld(card, stars) == 0x1FF) starCells = 0x1FF;
        flakeCells |= GridCellsHeld(area, view.celebration.ShownConfetti());
    }
    EXPECT_GE(peak, 0.25);
    EXPECT_GT(mostStars, 0u);
    EXPECT_EQ(0x1FF, starCells) << "at no moment do the stars cover every part of the card";
    EXPECT_EQ(0x1FF, flakeCells) << "confetti falls over only part of the board";
    EXPECT_LT(lastChange, 2500u);
    EXPECT_FALSE(view.celebration.IsRunning());
    EXPECT_EQ(completed, Board());
}

TEST_F(GameSheetsCelebrationTest, TheCardGlowsBrighterWithAGoldenHaloThenPlainAgain) {
    PlaceAll();
    view.Redraw(window);
    const Bytes completed = Board();
    const RECT card = Card();
    At(300);
    ASSERT_EQ(CCelebration::kGlowSteps, view.celebration.Glow());
    const CDIBImage* board = view.GetOffscreen();
    const Bytes glowing = Board();
    // No channel of the card's picture darker than plain, wherever no star or flake lies,
    // and the halo next to the card golden.
    int darker = 0, brighter = 0;
    auto covered = [&](int x, int y) {
        const POINT p{x, y};
        for (const RECT& r : view.celebration.ShownStars())
            if (PtInRect(&r, p)) return true;
        for (const RECT& r : view.celebration.ShownConfetti())
            if (PtInRect(&r, p)) return true;
        return false;
    };
    const int stride = CDIBImage::Stride(board->GetWidth());
    for (int y = card.top; y < card.bottom; y += 3)
        for (int x = card.left; x < card.right; x += 3) {
            if (covered(x, y)) continue;
            const size_t at = size_t(board->GetHeight() - 1 - y) * stride + 3 * x;
            for (int c = 0; c < 3; ++c) {
                darker += glowing[at + c] < completed[at + c];
                brighter += glowing[at + c] > completed[at + c];
            }
        }
    EXPECT_EQ(0, darker);
    EXPECT_GT(brighter, (card.right - card.left) * (card.bottom - card.top) / 9);
    int32_t beside = 0;
    const int x = card.left - 3, y = (card.top + card.bottom) / 2;
    ASSERT_FALSE(covered(x, y));
    board->GetPixel(x, y, beside);
    EXPECT_GT(beside & 0xFF, 0xE0);              // red
    EXPECT_LT(beside >> 16 & 0xFF, 0x80);         // blue

    At(CCelebration::kDuration);
    EXPECT_EQ(0, view.celebration.Glow());
    EXPECT_EQ(completed, Board());
}

// After the celebration, left alone, the next-page button asks to be pressed: three
// pulses, the first 4 s after the end, then the board is the completed page again and
// its idle steps do nothing.
TEST_F(CelebrationTest, LeftAloneTheNextPageButtonPulsesThreeTimesThenRests) {
    PlaceAll();
    view.Redraw(window);
    const Bytes completed = Board();
    At(CCelebration::kDuration);
    ASSERT_FALSE(view.celebration.IsRunning());
    ASSERT_EQ(completed, Board());

    int pulses = 0;
    bool lit = false;
    DWORD first = 0;
    for (DWORD ms = CCelebration::kDuration; ms < 12000; ms += 20) {
        At(ms);
        const bool now = Board() != completed;
        if (now && !lit && pulses++ == 0) first = ms;
        lit = now;
    }
    EXPECT_EQ(3, pulses);
    EXPECT_GE(first, CCelebration::kDuration + CAnimView::kPulseWait);
    EXPECT_LT(first, CCelebration::kDuration + CAnimView::kPulseWait + 100);
    EXPECT_FALSE(lit);
    EXPECT_EQ(completed, Board());
    EXPECT_TRUE(BoardIsFreshlyComposed());
    for (DWORD ms = 12000; ms < 60000; ms += 1000) {
        StepTo(ms);
        EXPECT_TRUE(view.GetDirtyRects().IsEmpty()) << ms;
    }
}

TEST_F(CelebrationTest, APressAPageTurnOrAClearEndsTheButtonsWaitOrItsPulse) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        // Over the table left of the buttons, where nothing lies.
        {"press", [&] { view.OnLButtonDown(window, 250, 740); view.OnLButtonUp(window, 250, 740); }},
        {"key or leaving the game", [&] { view.EndPulse(window); }},
        {"page turn", [&] { doc.ChangePage(window, 1); }},
        {"clear", [&] { view.ClearBoard(window); }},
        {"quit or about", [&] { view.EndCelebration(window); }},
    };
    const DWORD moments[] = {CCelebration::kDuration + 1000,
                             CCelebration::kDuration + CAnimView::kPulseWait + CButtonPulse::kSwell / 2};
    for (const auto& c : cases)
        for (DWORD at : moments) {
            SCOPED_TRACE(::testing::Message() << c.what << " at " << at);
            BuildPageOneAfresh();
            PlaceAll();
            for (DWORD ms = 0; ms <= at; ms += 50) At(ms);
            ASSERT_TRUE(view.pulse.IsActive());
            const bool glowing = view.pulse.Strength() > 0;
            c.act();
            EXPECT_FALSE(view.pulse.IsActive());
            view.Redraw(window);
            EXPECT_TRUE(BoardIsFreshlyComposed());
            // Nothing of it comes back later, and the button shows its plain face.
            const Bytes after = Board();
            for (DWORD ms = at; ms < 12000; ms += 100) At(ms);
            EXPECT_EQ(after, Board());
            EXPECT_EQ(at > CCelebration::kDuration + CAnimView::kPulseWait, glowing);
        }
}

}  // namespace
