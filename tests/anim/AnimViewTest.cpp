#include <gtest/gtest.h>

#include <vector>

#include "SceneTest.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "imaging/CDIBImage.h"
#include "sprites/CSprite.h"
#include "support/BitmapFiles.h"
#include "support/PaintTarget.h"
#include "support/TestWindow.h"

namespace {

void Fill(CDIBImage* image, int colour) {
    for (int y = 0; y < image->GetHeight(); ++y)
        for (int x = 0; x < image->GetWidth(); ++x) fixtures::PutColour(image->PixelAddress(x, y), colour);
}

int Colour(const CDIBImage* image, int x, int y) {
    int c = -1;
    image->GetPixel(x, y, c);
    return c;
}

RECT R(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

class AnimViewTest : public SceneTest {
protected:
    // A background of one colour, set through the document as a page build does.
    void SetBackground(int w, int h, int colour) {
        CDIBImage* image = new CDIBImage(w, h);
        Fill(image, colour);
        ASSERT_EQ(1, doc.SetBackground(window, image));
    }

    CSprite* AddSprite(int id, int x, int y, int w, int h, int colour) {
        CSprite* s = new CSprite(0, id, POINT{x, y});
        s->Create(w, h);
        Fill(s, colour);
        doc.sprites.Add(s);
        view.AddSprite(s);
        return s;
    }
};

}  // namespace

TEST_F(AnimViewTest, NewBackgroundMarksTheWholeBoardAndResetsThePlacedCount) {
    view.placedCount = 5;
    SetBackground(200, 100, 0x112233);
    ASSERT_NE(nullptr, view.GetOffscreen());
    EXPECT_EQ(200, view.GetOffscreen()->GetWidth());
    EXPECT_EQ(100, view.GetOffscreen()->GetHeight());
    EXPECT_EQ(0, view.placedCount);
    ASSERT_EQ(1u, view.GetDirtyRects().Count());
    const RECT& r = view.GetDirtyRects()[0];
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(200, r.right);
    EXPECT_EQ(100, r.bottom);
    RECT frame;
    view.GetFrameRect(frame);
    EXPECT_EQ(204, frame.right);
    EXPECT_EQ(104, frame.bottom);
}

// A new background repaints the board window alone. The button windows on it keep what
// they show (their sprites draw the same faces over them), so they are not made to
// paint themselves as well on every page.
TEST_F(AnimViewTest, NewBackgroundInvalidatesTheBoardWindowButNotTheWindowsOnIt) {
    HWND board = MakeTestWindow(300, 200, DefWindowProcA, WS_POPUP | WS_VISIBLE);
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 20, 150,
                                  60, 40, board, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, button);
    ValidateRect(board, nullptr);
    ValidateRect(button, nullptr);
    CDIBImage* image = new CDIBImage(300, 200);
    ASSERT_EQ(1, doc.SetBackground(board, image));
    EXPECT_TRUE(GetUpdateRect(board, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE));
    doc.DeleteContents();
    view.ReleaseWindowDC();
    DestroyWindow(board);
}

// Pages keep the board's size, so the view keeps its pictures from one to the next: the
// next background must still be what is composed, and another size gets its own.
TEST_F(AnimViewTest, NextBackgroundOfTheSameSizeIsComposedInTheKeptPicture) {
    SetBackground(120, 80, 0x0000AA);
    AddSprite(7, 10, 10, 20, 20, 0x330000);
    view.Redraw(window);
    SetBackground(120, 80, 0x00BB00);
    view.Redraw(window);
    for (POINT p : {POINT{0, 0}, POINT{15, 15}, POINT{119, 79}})
        EXPECT_EQ(0x00BB00, Colour(view.GetOffscreen(), p.x, p.y)) << p.x << ", " << p.y;
    SetBackground(60, 40, 0x0000AA);
    view.Redraw(window);
    EXPECT_EQ(60, view.GetOffscreen()->GetWidth());
    EXPECT_EQ(40, view.GetOffscreen()->GetHeight());
    EXPECT_EQ(0x0000AA, Colour(view.GetOffscreen(), 59, 39));
}

TEST_F(AnimViewTest, ComposeDrawsBackgroundThenVisibleSpritesBackToFront) {
    SetBackground(100, 100, 0x0000AA);
    CSprite* back = AddSprite(1, 10, 10, 30, 30, 0x00BB00);
    AddSprite(2, 20, 20, 30, 30, 0xCC0000);  // added later: in front
    CSprite* hidden = AddSprite(3, 60, 60, 20, 20, 0x777777);
    hidden->SetVisible(0);
    view.Compose(nullptr);
    const CDIBImage* off = view.GetOffscreen();
    EXPECT_EQ(0x0000AA, Colour(off, 5, 5));
    EXPECT_EQ(0x00BB00, Colour(off, 12, 12));
    EXPECT_EQ(0xCC0000, Colour(off, 25, 25));  // front covers back
    EXPECT_EQ(0xCC0000, Colour(off, 45, 45));
    EXPECT_EQ(0x0000AA, Colour(off, 65, 65));  // the hidden one lets the background show
    // Bringing the back one forward changes the overlap.
    back->SetZ(10);
    view.Compose(nullptr);
    EXPECT_EQ(0x00BB00, Colour(off, 25, 25));
}

TEST_F(AnimViewTest, ComposeOfARectangleTouchesNothingOutsideIt) {
    SetBackground(100, 100, 0x0000AA);
    view.Compose(nullptr);
    AddSprite(1, 0, 0, 100, 100, 0x00BB00);
    RECT r = R(10, 20, 30, 40);
    view.Compose(&r);
    const CDIBImage* off = view.GetOffscreen();
    EXPECT_EQ(0x00BB00, Colour(off, 10, 20));
    EXPECT_EQ(0x00BB00, Colour(off, 29, 39));
    EXPECT_EQ(0x0000AA, Colour(off, 30, 39));
    EXPECT_EQ(0x0000AA, Colour(off, 9, 20));
    EXPECT_EQ(0x0000AA, Colour(off, 10, 40));
    // A rectangle partly off the board is clipped to it.
    RECT outside = R(-50, 90, 20, 150);
    view.Compose(&outside);
    EXPECT_EQ(0x00BB00, Colour(off, 0, 99));
    EXPECT_EQ(0x0000AA, Colour(off, 20, 99));
}

TEST_F(AnimViewTest, ComposeWithoutBackgroundDrawsNothing) {
    SetBackground(50, 50, 0x0000AA);
    view.Compose(nullptr);
    // The view keeps its picture while the document has no background any more.
    delete doc.background;
    doc.background = nullptr;
    AddSprite(1, 0, 0, 50, 50, 0x00BB00);
    view.Compose(nullptr);
    EXPECT_EQ(0x0000AA, Colour(view.GetOffscreen(), 10, 10));
}

TEST_F(AnimViewTest, SpriteChangesBecomeDirtyRectanglesAndRedrawEmptiesThem) {
    SetBackground(300, 300, 0x0000AA);
    view.Redraw(window);
    EXPECT_TRUE(view.GetDirtyRects().IsEmpty());
    CSprite* s = AddSprite(1, 10, 10, 30, 30, 0x00BB00);
    view.Redraw(window);
    s->SetPosition(20, 15);  // old and new place overlap: one entry
    ASSERT_EQ(1u, view.GetDirtyRects().Count());
    EXPECT_EQ(10, view.GetDirtyRects()[0].left);
    EXPECT_EQ(50, view.GetDirtyRects()[0].right);
    EXPECT_EQ(45, view.GetDirtyRects()[0].bottom);
    s->SetPosition(200, 200);  // far away: old and new are apart
    EXPECT_EQ(2u, view.GetDirtyRects().Count());
    view.Redraw(window);
    EXPECT_TRUE(view.GetDirtyRects().IsEmpty());
    EXPECT_EQ(0x0000AA, Colour(view.GetOffscreen(), 25, 20));
    EXPECT_EQ(0x00BB00, Colour(view.GetOffscreen(), 210, 210));
}

TEST_F(AnimViewTest, RedrawWithoutOffscreenStillEmptiesTheList) {
    view.AddDirtyRect(R(0, 0, 10, 10));
    view.Redraw(window);
    EXPECT_TRUE(view.GetDirtyRects().IsEmpty());
    view.RefreshBackground(window);  // no background: nothing at all
    EXPECT_TRUE(view.GetDirtyRects().IsEmpty());
}

namespace {

// A view with nothing to compose, so the blits show exactly what the test left off-screen.
class BareView : public CAnimViewBase {
public:
    explicit BareView(int dib = 1) : CAnimViewBase(dib) {}
    void Compose(const RECT*) override {}
};

// The window's pixels as red + 256 green + 65536 blue, row by row.
std::vector<int> WindowColours(HWND window, int w, int h) {
    PaintTarget capture(w, h, 0);
    HDC dc = GetDC(window);
    BitBlt(capture.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    GdiFlush();
    ReleaseDC(window, dc);
    std::vector<int> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) colours.push_back(capture.At(x, y));
    return colours;
}

}  // namespace

// Both copy paths put the off-screen picture on the window, clipped to the board.
TEST(AnimViewBlit, BothCopyPathsReachTheWindow) {
    for (int useDib : {1, 0}) {
        BareView testView(useDib);
        HWND window = MakeTestWindow(64, 48, DefWindowProcA, WS_POPUP | WS_VISIBLE);
        SetWindowPos(window, HWND_TOPMOST, 700, 560, 0, 0, SWP_NOSIZE);
        ASSERT_NE(nullptr, window);
        CDIBImage background(64, 48);
        ASSERT_EQ(1, testView.CreateOffscreen(window, &background));
        CDIBImage* off = testView.GetOffscreen();
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                unsigned char* p = off->PixelAddress(x, y);
                p[0] = static_cast<unsigned char>(4 * y);  // blue
                p[1] = static_cast<unsigned char>(4 * x);  // green
                p[2] = 0x80;                               // red
            }
        GdiFlush();
        RECT part = R(-10, 30, 20, 100);  // clipped to 0, 30, 20, 48
        testView.BlitToWindow(window, &part);
        HDC dc = GetDC(window);
        GdiFlush();
        EXPECT_EQ(RGB(0x80, 4 * 5, 4 * 40), GetPixel(dc, 5, 40)) << "dib " << useDib;
        EXPECT_EQ(RGB(0x80, 4 * 19, 4 * 30), GetPixel(dc, 19, 30)) << "dib " << useDib;
        ReleaseDC(window, dc);
        testView.BlitToWindow(window, nullptr);
        dc = GetDC(window);
        EXPECT_EQ(RGB(0x80, 4 * 63, 0), GetPixel(dc, 63, 0)) << "dib " << useDib;
        EXPECT_EQ(RGB(0x80, 4 * 30, 4 * 10), GetPixel(dc, 30, 10)) << "dib " << useDib;
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
}

// The 32-bit section widens each area on its way out; the window must show exactly what
// the 24-bit section shows: the composed colours in the areas copied, nothing elsewhere.
TEST(AnimViewBlit, BothSectionDepthsShowTheSamePixels) {
    const int w = 97, h = 61;  // odd sizes, so rows end between groups of pixels
    HWND window = MakeTestWindow(w, h, DefWindowProcA, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window, HWND_TOPMOST, 600, 500, 0, 0, SWP_NOSIZE);
    ASSERT_NE(nullptr, window);
    const RECT areas[] = {R(0, 0, 1, 1), R(3, 5, 50, 33), R(90, 2, 97, 61), R(10, 60, 71, 61),
                          R(40, 40, 45, 70)};
    std::vector<int> expected(size_t(w) * h, 0);
    std::vector<std::vector<int>> shown;
    for (int depth : {24, 32}) {
        BareView view;
        view.SetSectionDepth(depth);
        CDIBImage background(w, h);
        ASSERT_EQ(1, view.CreateOffscreen(window, &background));
        CDIBImage* off = view.GetOffscreen();
        uint32_t random = 1234;
        for (int32_t i = 0; i < off->GetPixelBytes(); ++i) {
            random = random * 1103515245u + 12345u;
            off->GetPixels()[i] = static_cast<unsigned char>(random >> 16);
        }
        HDC dc = GetDC(window);
        PatBlt(dc, 0, 0, w, h, BLACKNESS);
        ReleaseDC(window, dc);
        for (const RECT& area : areas) {
            view.BlitToWindow(window, &area);
            for (int y = area.top; y < area.bottom && y < h; ++y)
                for (int x = area.left; x < area.right && x < w; ++x)
                    expected[size_t(y) * w + x] = Colour(off, x, y);
        }
        GdiFlush();
        shown.push_back(WindowColours(window, w, h));
        EXPECT_EQ(expected, shown.back()) << depth << "-bit section";
        view.ReleaseWindowDC();
    }
    EXPECT_EQ(shown[0], shown[1]);
    DestroyWindow(window);
}
