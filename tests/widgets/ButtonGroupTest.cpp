/*
 * Checks how a button image turns a requested look into a frame of its picture, and how a group
 * creates, hooks and draws owner-drawn child windows. The image tests draw into a small memory
 * surface and compare its pixels with the pattern. The group tests add a parent window whose
 * procedure hands WM_DRAWITEM to the group through a global pointer, so a test that wants painted
 * faces sets that pointer first. The last test builds the board scene and checks that a sprite
 * follows the face drawn for its id.
 */
#include <gtest/gtest.h>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "imaging/ImagingFixtures.h"
#include "sprites/CGridSprite.h"
#include "support/BoardFixture.h"
#include "widgets/ButtonGroup.h"
#include "widgets/ButtonImage.h"
#include "support/TestWindow.h"
#include "widgets/ButtonSubclass.h"

namespace {

using fixtures::PatternColour;

// A 4 x 4 pattern cut into an upper (up) and a lower (down) 4 x 2 face.
const struct FrameRect twoFaces[] = {{0, 0, 4, 2}, {0, 2, 4, 2}};
// Both pictures hold the same pattern, so pixels cannot tell the two sets apart; the tests compare
// frame set pointers for that.
const FrameSet buttonSets[] = {
    {2, twoFaces, "\\face1.dat", 10001},
    {2, twoFaces, "\\face2.dat", 10002},
};
const FrameSet missingSet = {2, twoFaces, "\\nothere.dat", 10001};

// A 4 x 2 memory surface to draw faces into.
class Surface {
public:
    // The bitmap is made from the screen's DC, because one made from a fresh memory DC would be
    // monochrome and lose the pattern's colours.
    Surface() {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 4, 2);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        Fill();
    }
    // The old bitmap goes back first: GDI does not delete a bitmap that is still selected into a
    // DC.
    ~Surface() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void Fill() {
        RECT all = {0, 0, 4, 2};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // True when the surface shows rows firstRow and firstRow + 1 of the pattern.
    bool ShowsRows(int firstRow) const {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                // The pattern colour has red in its low byte, then green, then blue. Surface row y
                // is compared with pattern row firstRow + y, so the down face is checked against
                // rows 2 and 3.
                const int32_t c = PatternColour(x, firstRow + y);
                if (GetPixel(dc, x, y) != RGB(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)) return false;
            }
        return true;
    }
    bool Blank() const { return GetPixel(dc, 0, 0) == RGB(255, 255, 255); }

    HDC dc;

private:
    HBITMAP bitmap;
    HGDIOBJ old;
};

class ButtonImageTest : public fixtures::LoggedFixture {
protected:
    void SetUp() override {
        LoggedFixture::SetUp();
        Make("\\face1.dat", fixtures::PatternBitmap(4, 4));
        Make("\\face2.dat", fixtures::PatternBitmap(4, 4));
    }
};

TEST_F(ButtonImageTest, FreshImageShowsUpOrDownFaceOnItsFirstDraw) {
    // Each pass needs a new image, since an image remembers its state. Look 2 selects frame 1,
    // whose rectangle starts at y = 2; look 0 selects frame 0 at y = 0.
    for (int requested : {0, 2}) {
        CButtonImage image;
        EXPECT_EQ(ButtonInitial, image.state);
        EXPECT_EQ(0, image.frame);
        image.SetFrameSet(&buttonSets[0]);
        image.LoadFrames(nullptr);
        Surface surface;
        image.ShowState(surface.dc, requested, POINT{0, 0});
        EXPECT_EQ(requested, image.state);
        EXPECT_EQ(requested == 2 ? 1 : 0, image.frame);
        EXPECT_TRUE(surface.ShowsRows(requested == 2 ? 2 : 0)) << requested;
    }
}

// Look 2 gives state 2, frame 1. Look 3 then latches: with two frames it keeps frame 1, and 0, 2
// and 1 no longer change anything. Asking for 5 releases it to state 0, frame 0.
TEST_F(ButtonImageTest, LatchedLookKeepsItsFaceUntilInitialIsAsked) {
    CButtonImage image;
    image.SetFrameSet(&buttonSets[0]);
    image.LoadFrames(nullptr);
    Surface surface;
    image.ShowState(surface.dc, 2, POINT{0, 0});
    image.ShowState(surface.dc, 3, POINT{0, 0});
    for (int requested : {0, 2, 1}) {
        // Wiping the surface proves that the face is drawn anew on each request and is not left
        // over from the last one.
        surface.Fill();
        image.ShowState(surface.dc, requested, POINT{0, 0});
        EXPECT_EQ(3, image.state);
        EXPECT_EQ(1, image.frame);
        EXPECT_TRUE(surface.ShowsRows(2));  // drawn again, with the same face
    }
    image.ShowState(surface.dc, 5, POINT{0, 0});
    EXPECT_EQ(0, image.state);
    EXPECT_EQ(0, image.frame);
    EXPECT_TRUE(surface.ShowsRows(0));
}

TEST_F(ButtonImageTest, MissingPictureDrawsNothingButFollowsTheLooks) {
    CButtonImage image;
    image.SetFrameSet(&missingSet);
    image.LoadFrames(nullptr);
    Surface surface;
    image.ShowState(surface.dc, 2, POINT{0, 0});
    EXPECT_EQ(2, image.state);
    EXPECT_EQ(1, image.frame);
    EXPECT_TRUE(surface.Blank());
    const auto lines = LogLines();
    // Stops the test here when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("CDIBSection::Draw: No image to draw.", lines.back());
}

// The parent draws its owner-drawn buttons through the group under test, as the
// screens do on WM_DRAWITEM.
CPlainButtonGroup* drawingGroup = nullptr;
// Counts the WM_DRAWITEM messages passed to the group; SetUp sets it back to 0 for each test.
int drawCount = 0;

LRESULT CALLBACK GroupParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM && drawingGroup) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A pressed button asks for look 2, otherwise for look 0. Control ids start at 10001, so
        // id 10002 draws the button with index 1.
        drawingGroup->DrawButton(item->hDC, (item->itemState & ODS_SELECTED) ? 2 : 0,
                                 item->CtlID - 10001);
        ++drawCount;
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class ButtonGroupTest : public ButtonImageTest {
protected:
    void SetUp() override {
        ButtonImageTest::SetUp();
        parent = MakeTestWindow(300, 200, GroupParentProc, WS_POPUP | WS_VISIBLE);
        ASSERT_NE(nullptr, parent);
        drawCount = 0;
    }
    void TearDown() override {
        // The group was a local of the test body and is gone by now, so the pointer is cleared
        // before destroying the window can send more messages.
        drawingGroup = nullptr;
        DestroyWindow(parent);
        ButtonImageTest::TearDown();
    }
    HWND parent = nullptr;
    // The window handles start null and CreateButtons fills them in. The group keeps a pointer to
    // this table, so the table must outlive it; as a fixture member it does.
    ButtonDef table[2] = {{nullptr, 10001, 20, 30, 4, 2}, {nullptr, 10002, 88, 30, 4, 2}};
};

TEST_F(ButtonGroupTest, CreatesOwnerDrawnChildrenFromTheTable) {
    CTrackingButtonGroup group(2, nullptr);
    group.CreateButtons(parent, table);
    EXPECT_EQ(table, group.defs);
    for (const ButtonDef& def : table) {
        ASSERT_NE(nullptr, def.hwnd);
        EXPECT_EQ(parent, GetParent(def.hwnd));
        EXPECT_EQ(def.id, GetDlgCtrlID(def.hwnd));
        // WS_CHILD (0x40000000), WS_VISIBLE (0x10000000) and BS_OWNERDRAW (0xB) together, with no
        // other style bit set.
        EXPECT_EQ(0x5000000Bu, static_cast<uint32_t>(GetWindowLongA(def.hwnd, GWL_STYLE)));
        EXPECT_EQ(0, GetWindowLongA(def.hwnd, GWL_EXSTYLE));
        RECT r = {};
        GetWindowRect(def.hwnd, &r);
        // GetWindowRect answers in screen coordinates; mapping both corners makes them relative to
        // the parent, as the table's are.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(def.x, r.left);
        EXPECT_EQ(def.y, r.top);
        EXPECT_EQ(def.width, r.right - r.left);
        EXPECT_EQ(def.height, r.bottom - r.top);
        char text[8] = "x";
        GetWindowTextA(def.hwnd, text, sizeof text);
        EXPECT_STREQ("", text);
    }
}

TEST_F(ButtonGroupTest, SubclassAllHooksRecordIForButtonI) {
    {
        CTrackingButtonGroup group(2, nullptr);
        group.SubclassAll();  // no windows yet: nothing to hook
        EXPECT_TRUE(trackingButtonMap().empty());
        group.CreateButtons(parent, table);
        group.SubclassAll();
        ASSERT_EQ(2u, trackingButtonMap().size());
        // Records come from a shared array and are matched by index, so button i must be hooked by
        // record i.
        EXPECT_EQ(&trackingSubclasses()[0], trackingButtonMap().at(table[0].hwnd));
        EXPECT_EQ(&trackingSubclasses()[1], trackingButtonMap().at(table[1].hwnd));
        group.UnsubclassAll();
        EXPECT_TRUE(trackingButtonMap().empty());
        EXPECT_EQ(nullptr, trackingSubclasses()[0].hwnd);
        // Hooks once more so that the destructor has something to undo when the scope ends.
        group.SubclassAll();
        EXPECT_EQ(2u, trackingButtonMap().size());
    }  // the group's destructor unhooks its records
    EXPECT_TRUE(trackingButtonMap().empty());
    EXPECT_EQ(nullptr, trackingSubclasses()[1].hwnd);
}

TEST_F(ButtonGroupTest, PushedStateShowsTheDownFaceAndReleaseTheUpFace) {
    CPlainButtonGroup group(1);
    drawingGroup = &group;
    group.LoadImages(buttonSets, parent);
    group.CreateButtons(parent, table);
    group.SubclassAll();
    HWND button = table[0].hwnd;
    // Sends the pending paint at once, without a message loop, so the first WM_DRAWITEM has
    // arrived before the count is read.
    UpdateWindow(button);
    EXPECT_GT(drawCount, 0);
    EXPECT_EQ(0, group.images[0].state);
    EXPECT_EQ(0, group.images[0].frame);

    // What a key press does: pushed, then released. The face changes at once, with
    // no paint message in between (the key press sleeps while the button is down).
    SendMessageA(button, BM_SETSTATE, 1, 0);
    // The button redraws itself inside BM_SETSTATE: the parent gets WM_DRAWITEM with ODS_SELECTED
    // and asks the group for look 2, which is frame 1.
    EXPECT_EQ(2, group.images[0].state);
    EXPECT_EQ(1, group.images[0].frame);
    SendMessageA(button, BM_SETSTATE, 0, 0);
    EXPECT_EQ(0, group.images[0].state);
    EXPECT_EQ(0, group.images[0].frame);
}

TEST_F(ButtonGroupTest, LoadImagesGivesImageIFrameSetI) {
    CTrackingButtonGroup group(2, nullptr);
    group.LoadImages(buttonSets, parent);
    EXPECT_EQ(&buttonSets[0], group.images[0].GetFrameSet());
    EXPECT_EQ(&buttonSets[1], group.images[1].GetFrameSet());
    EXPECT_NE(nullptr, group.images[1].GetBitmap());
    Surface surface;
    const POINT at = {0, 0};
    group.DrawButton(surface.dc, 2, 1, &at);
    EXPECT_TRUE(surface.ShowsRows(2));
    EXPECT_EQ(ButtonInitial, group.images[0].state);  // only button 1 was drawn
}

}  // namespace


namespace {

// The board's own scene, built by the game's document and view, with its button
// sprites under the button windows.
class BoardFaceTest : public ButtonImageTest {
protected:
    void SetUp() override {
        ButtonImageTest::SetUp();
        savedDirectory = currentDirectory();
        boardfixture::MakeGameDirectory("widgetboard", {1});
        window = boardfixture::MakeWindow();
        // The view is linked before the scene is built; the test later passes this same view to
        // the image as the one to notify.
        document.LinkView(&view);
        document.BuildScene(window);
    }
    void TearDown() override {
        document.DeleteContents();
        DestroyWindow(window);
        currentDirectory() = savedDirectory;
        ButtonImageTest::TearDown();
    }
    std::string savedDirectory;
    HWND window = nullptr;
};

TEST_F(BoardFaceTest, SceneButtonSpriteShowsTheFaceTheWindowShows) {
    // The image reads its picture from the working folder, as the screens' do.
    currentDirectory() = ".";
    // The id in the frame set ties the image to the scene: 10005 is also the id of the sprite
    // looked up below.
    const FrameSet clearSet = {2, twoFaces, "\\face1.dat", 10005};
    CButtonImage image;
    image.SetFrameSet(&clearSet);
    image.LoadFrames(window);
    auto* sprite = dynamic_cast<CGridSprite*>(document.FindSprite(10005));
    ASSERT_NE(nullptr, sprite);
    auto* other = dynamic_cast<CGridSprite*>(document.FindSprite(10004));
    ASSERT_NE(nullptr, other);
    Surface surface;

    image.ShowStateAndNotify(surface.dc, 2, POINT{0, 0}, &view);
    EXPECT_EQ(1, sprite->GetRow());
    EXPECT_TRUE(surface.ShowsRows(2));
    // The sprite with another id must stay on row 0, which shows that the notification reaches the
    // matching sprite and not its neighbour.
    EXPECT_EQ(0, other->GetRow());
    image.ShowStateAndNotify(surface.dc, 0, POINT{0, 0}, &view);
    EXPECT_EQ(0, sprite->GetRow());
    EXPECT_TRUE(surface.ShowsRows(0));

    // ShowState alone leaves the scene as it is.
    image.ShowState(surface.dc, 2, POINT{0, 0});
    EXPECT_EQ(0, sprite->GetRow());
}

}  // namespace
