#include <gtest/gtest.h>

#include "base/ScreenScale.h"

// The game's 1024 x 768 picture placed in clients of other sizes: where it lies, which
// game pixel each client pixel shows and where the pointer lands in the game.

namespace {

const int kGameW = 1024, kGameH = 768;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult RectIs(const RECT& expected, const RECT& actual) {
    if (SameRect(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected {" << expected.left << ", " << expected.top << ", " << expected.right
           << ", " << expected.bottom << "}, got {" << actual.left << ", " << actual.top << ", "
           << actual.right << ", " << actual.bottom << "}";
}

TEST(ScreenScale, AClientOfTheGamesSizeMapsEveryPointToItself) {
    const ScreenScale scale(kGameW, kGameH);
    EXPECT_TRUE(scale.IsIdentity());
    EXPECT_TRUE(RectIs(RECT{0, 0, kGameW, kGameH}, scale.Picture()));
    RECT bars[4];
    EXPECT_EQ(0, scale.Bars(bars));
    for (const POINT p : {POINT{0, 0}, POINT{511, 384}, POINT{1023, 767}, POINT{-5, 800}}) {
        const POINT g = scale.ToGame(p.x, p.y);
        EXPECT_EQ(p.x, g.x);
        EXPECT_EQ(p.y, g.y);
    }
    EXPECT_TRUE(RectIs(RECT{20, 693, 80, 752}, scale.ToClient(RECT{20, 693, 80, 752})));
}

struct Placement {
    int clientW, clientH;
    RECT picture;
    int barCount;
};

// Wide screens get bars left and right, tall ones above and below; an odd leftover
// pixel goes to the right or bottom bar.
const Placement kPlacements[] = {
    {1920, 1080, {240, 0, 1680, 1080}, 2},
    {1280, 1024, {0, 32, 1280, 992}, 2},
    {1366, 768, {171, 0, 1195, 768}, 2},
    {800, 600, {0, 0, 800, 600}, 0},
    {2048, 1536, {0, 0, 2048, 1536}, 0},
    {1025, 768, {0, 0, 1024, 768}, 1},
    {1400, 1050, {0, 0, 1400, 1050}, 0},
    {640, 1000, {0, 260, 640, 740}, 2},
};

TEST(ScreenScale, ThePictureIsAsLargeAsFitsAndCentred) {
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(testing::Message() << c.clientW << " x " << c.clientH);
        const ScreenScale scale(kGameW, kGameH, c.clientW, c.clientH);
        EXPECT_FALSE(scale.IsIdentity());
        EXPECT_TRUE(RectIs(c.picture, scale.Picture()));
        RECT bars[4];
        const int n = scale.Bars(bars);
        ASSERT_EQ(c.barCount, n);
        // The bars and the picture cover the client exactly once.
        long long area = (c.picture.right - c.picture.left) * (c.picture.bottom - c.picture.top);
        for (int i = 0; i < n; ++i) {
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &bars[i], &c.picture));
            area += (bars[i].right - bars[i].left) * (bars[i].bottom - bars[i].top);
        }
        EXPECT_EQ(static_cast<long long>(c.clientW) * c.clientH, area);
    }
}

TEST(ScreenScale, GamePixelsTileThePictureAndThePointerLandsOnThePixelShown) {
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(testing::Message() << c.clientW << " x " << c.clientH);
        const ScreenScale scale(kGameW, kGameH, c.clientW, c.clientH);
        const RECT& p = scale.Picture();
        // Column by column: game column g covers the client columns from where g-1 ended.
        int edge = p.left;
        for (int g = 0; g < kGameW; ++g) {
            const RECT r = scale.ToClient(RECT{g, 0, g + 1, 1});
            ASSERT_EQ(edge, r.left) << "column " << g;
            for (int x = r.left; x < r.right; ++x) {
                ASSERT_EQ(g, scale.ToGame(x, p.top).x) << "client column " << x;
                ASSERT_EQ(g, scale.SourceColumn(x - p.left));
            }
            edge = r.right;
        }
        EXPECT_EQ(p.right, edge);
        edge = p.top;
        for (int g = 0; g < kGameH; ++g) {
            const RECT r = scale.ToClient(RECT{0, g, 1, g + 1});
            ASSERT_EQ(edge, r.top) << "row " << g;
            for (int y = r.top; y < r.bottom; ++y) ASSERT_EQ(g, scale.SourceRow(y - p.top));
            edge = r.bottom;
        }
        EXPECT_EQ(p.bottom, edge);
    }
}

TEST(ScreenScale, EnlargedEveryGamePixelIsShownAndSamplingBackGivesItAgain) {
    const ScreenScale scale(kGameW, kGameH, 1920, 1080);
    const RECT& p = scale.Picture();
    const int pw = p.right - p.left, ph = p.bottom - p.top;
    // The client pixel nearest a game pixel's centre shows that game pixel, so a
    // screenshot scaled back that way gives the unscaled picture exactly.
    for (int g = 0; g < kGameW; ++g) ASSERT_EQ(g, scale.SourceColumn((2 * g + 1) * pw / (2 * kGameW)));
    for (int g = 0; g < kGameH; ++g) ASSERT_EQ(g, scale.SourceRow((2 * g + 1) * ph / (2 * kGameH)));
}

TEST(ScreenScale, APointerBesideThePictureGoesOnPastTheGamesEdges) {
    const ScreenScale scale(kGameW, kGameH, 1920, 1080);
    EXPECT_EQ(-1, scale.ToGame(239, 0).x);
    EXPECT_EQ(0, scale.ToGame(240, 0).x);
    EXPECT_EQ(kGameW - 1, scale.ToGame(1679, 0).x);
    EXPECT_EQ(kGameW, scale.ToGame(1680, 0).x);
    EXPECT_LT(scale.ToGame(0, 0).x, -150);
    EXPECT_GT(scale.ToGame(1919, 0).x, kGameW + 150);
    // A button's area, and the pointer at its corners.
    const RECT quit = scale.ToClient(RECT{20, 693, 80, 752});
    EXPECT_TRUE(RectIs(RECT{268, 975, 352, 1057}, quit));
    EXPECT_EQ(20, scale.ToGame(quit.left, quit.top).x);
    EXPECT_EQ(693, scale.ToGame(quit.left, quit.top).y);
    EXPECT_EQ(79, scale.ToGame(quit.right - 1, quit.bottom - 1).x);
    EXPECT_EQ(751, scale.ToGame(quit.right - 1, quit.bottom - 1).y);
}

TEST(ScreenScale, AnAreaOutsideTheGameMapsBeyondThePicture) {
    const ScreenScale scale(kGameW, kGameH, 2048, 1536);
    EXPECT_TRUE(RectIs(RECT{-20, -10, 0, 0}, scale.ToClient(RECT{-10, -5, 0, 0})));
    EXPECT_TRUE(RectIs(RECT{2048, 1536, 2050, 1538}, scale.ToClient(RECT{1024, 768, 1025, 769})));
}

TEST(FittedWindowSize, TheClientKeepsTheGamesShapeAndTheWindowFitsTheArea) {
    struct Case {
        int areaW, areaH, frameW, frameH;
        SIZE expected;
    };
    const Case cases[] = {
        {1920, 1080, 8, 31, {1399 + 8, 1049 + 31}},  // the height decides
        {1024, 768, 8, 31, {983 + 8, 737 + 31}},     // smaller than the game
        {3000, 1000, 0, 0, {1333, 1000}},
        {100, 80, 8, 31, {256 + 8, 192 + 31}},  // a tiny area still gets a usable window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaW << " x " << c.areaH);
        const SIZE s = FittedWindowSize(kGameW, kGameH, c.areaW, c.areaH, c.frameW, c.frameH);
        EXPECT_EQ(c.expected.cx, s.cx);
        EXPECT_EQ(c.expected.cy, s.cy);
    }
}

}  // namespace
