#include <gtest/gtest.h>

#include <windows.h>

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
#include "persistence/PuzzleFileOps.h"
#include "sprites/CPieceGroups.h"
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
        CPageSelector::Instance()->page = 1;
        DeleteFileA((root + "\\save2\\page01.sav").c_str());
        doc.BuildScene(window);
        view.Redraw(window);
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

TEST_F(CelebrationTest, WithoutItsSparkleSheetOnlyTheFanfarePlays) {
    view.celebration.SetSheetSource(&sheet, "\\missing.dat", "\\confetti.dat");
    PlaceAll();
    EXPECT_EQ(1, Fanfares());
    EXPECT_FALSE(view.celebration.IsRunning());
    view.Redraw(window);
    EXPECT_TRUE(BoardIsFreshlyComposed());
}

}  // namespace
