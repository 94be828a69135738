/*
 * Exercises the full-screen window against the real display, checking how it takes a display mode,
 * gives it back, returns from being minimised and changes between full screen and a normal window.
 * The tests build the window through the fixture, drive it with its own methods and Win32 calls,
 * and then read the window's state from Windows. A non-null directDraw is the sign that the
 * display interface is held. The log file is the second witness: an empty one means no failure was
 * reported, and expected failures are looked up in it by their text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "app/CFullScreenWindow.h"
#include "imaging/DisplayMode.h"
#include "support/LogFile.h"

namespace {

struct DisplayModeFixture : ::testing::Test {
    void SetUp() override {
        // A log left by an earlier run would break the tests that expect an empty one, so it goes
        // before the window is created.
        std::remove("log.txt");
        logEnabled = 1;
    }
    void TearDown() override {
        logEnabled = 0;
        std::remove("log.txt");
    }
    CFullScreenWindow* Make() {
        return new CFullScreenWindow(DefWindowProcA, "BrixDisplayModeTest", "display",
                                     GetModuleHandleA(nullptr), SW_HIDE, 100, 100, 1024, 768,
                                     WS_POPUP, nullptr);
    }
    // Starting as the screen choice says: 0 full screen, 1 windowed.
    CFullScreenWindow* MakeChoosing(int windowed) {
        // Set before construction, because the tests expect the new window to be in the chosen
        // state as soon as the constructor returns.
        choice = windowed;
        return new CFullScreenWindow(DefWindowProcA, "BrixDisplayModeTest", "display",
                                     GetModuleHandleA(nullptr), SW_HIDE, 100, 100, 1024, 768,
                                     WS_POPUP, nullptr, &choice);
    }
    // A member and not a local of MakeChoosing, so the address given to the window stays valid for
    // the whole test.
    int choice = 0;
};

TEST_F(DisplayModeFixture, SwitchesOnCreationAndRestoresOnLeave) {
    CFullScreenWindow* window = Make();
    ASSERT_NE(nullptr, window->hwnd);
    EXPECT_NE(nullptr, window->directDraw);
    EXPECT_EQ("", ReadLogFile());
    EXPECT_EQ(0, window->LeaveDisplayMode());
    EXPECT_EQ(nullptr, window->directDraw);
    // Nothing is held any more: a second leave does nothing.
    EXPECT_EQ(0, window->LeaveDisplayMode());
    EXPECT_EQ("", ReadLogFile());
    // The handle is read from the object, so the window has to be destroyed before the delete.
    DestroyWindow(window->hwnd);
    delete window;
}

TEST_F(DisplayModeFixture, DisplayModeIsTheCurrentOne) {
    CFullScreenWindow* window = Make();
    ASSERT_NE(nullptr, window->directDraw);
    EXPECT_TRUE(DisplayModeIs(1024, 768, 32));
    // The first mismatch is in the size, the second in the colour depth alone, so a check that
    // ignored the depth would fail here.
    EXPECT_FALSE(DisplayModeIs(12345, 7, 32));
    EXPECT_FALSE(DisplayModeIs(1024, 768, 8));
    DestroyWindow(window->hwnd);
    delete window;
}

// A window the platform minimised comes back at (0, 0) with its full size, in front;
// one that is as it should be is left alone.
TEST_F(DisplayModeFixture, RestoreBringsAMinimisedWindowBackFullSize) {
    CFullScreenWindow* window = Make();
    // The window is created with SW_HIDE, so it must first be shown normally to count as being as
    // it should be.
    ShowWindow(window->hwnd, SW_SHOWNORMAL);
    EXPECT_EQ(0, window->RestoreFullScreen());
    EXPECT_EQ("", ReadLogFile());
    ShowWindow(window->hwnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window->hwnd));
    EXPECT_EQ(1, window->RestoreFullScreen());
    EXPECT_FALSE(IsIconic(window->hwnd));
    EXPECT_TRUE(IsWindowVisible(window->hwnd));
    RECT rect = {};
    GetWindowRect(window->hwnd, &rect);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(0, rect.top);
    // GetWindowRect gives edges, not sizes: with left and top at 0, right and bottom equal the
    // width and height of 1024 by 768.
    EXPECT_EQ(1024, rect.right);
    EXPECT_EQ(768, rect.bottom);
    EXPECT_EQ(window->hwnd, GetForegroundWindow());
    EXPECT_NE(std::string::npos,
              ReadLogFile().find(":  CFullScreenWindow::RestoreFullScreen: minimised 1, mode lost 0\n"))
        << ReadLogFile();
    // Already back, so the same call now reports 0: the result tells whether there was anything to
    // restore.
    EXPECT_EQ(0, window->RestoreFullScreen());
    DestroyWindow(window->hwnd);
    delete window;
}

// An open dialog of the game stays in front of the window that comes back.
TEST_F(DisplayModeFixture, RestoreKeepsAnOpenDialogInFront) {
    CFullScreenWindow* window = Make();
    ShowWindow(window->hwnd, SW_SHOWNORMAL);
    // "#32770" is the system's dialog class. The main window is passed as owner, so Windows keeps
    // the dialog above it and hides it while the owner is minimised.
    HWND dialog = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 300, 200, 100, 100,
                                  window->hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, dialog);
    ShowWindow(window->hwnd, SW_MINIMIZE);
    EXPECT_EQ(1, window->RestoreFullScreen());
    EXPECT_FALSE(IsIconic(window->hwnd));
    EXPECT_EQ(dialog, GetForegroundWindow());
    DestroyWindow(dialog);
    DestroyWindow(window->hwnd);
    delete window;
}

TEST_F(DisplayModeFixture, RefusedModeIsLoggedAndTheInterfaceKeptForRestoring) {
    CFullScreenWindow* window = Make();
    // Lets go of the interface taken at creation, so a non-null directDraw below can only come
    // from the refused attempt.
    window->LeaveDisplayMode();
    EXPECT_EQ(0, window->EnterDisplayMode(window->hwnd, 12345, 7));
    EXPECT_NE(std::string::npos, ReadLogFile().find(":  SetDisplayMode Failed\n")) << ReadLogFile();
    EXPECT_NE(nullptr, window->directDraw);
    DestroyWindow(window->hwnd);
    delete window;  // restores and releases
}

TEST_F(DisplayModeFixture, ExclusiveUseWithoutAWindowIsLogged) {
    CFullScreenWindow* window = Make();
    window->LeaveDisplayMode();
    // The return value is 0 here as well, so the log line is what shows the failure.
    EXPECT_EQ(0, window->EnterDisplayMode(nullptr, 1024, 768));
    EXPECT_NE(std::string::npos, ReadLogFile().find(":  SetCooperativeLevel Failed\n")) << ReadLogFile();
    EXPECT_NE(nullptr, window->directDraw);
    EXPECT_EQ(0, window->LeaveDisplayMode());
    DestroyWindow(window->hwnd);
    delete window;
}

TEST_F(DisplayModeFixture, WindowedItHasACaptionFitsTheWorkAreaAndLeavesTheDisplayMode) {
    CFullScreenWindow* window = MakeChoosing(1);
    ASSERT_NE(nullptr, window->hwnd);
    EXPECT_EQ(1, window->windowed);
    EXPECT_EQ(nullptr, window->directDraw);  // the mode was never asked for
    const LONG style = GetWindowLongA(window->hwnd, GWL_STYLE);
    // WS_CAPTION is made of two style bits, so the masked value is compared with the whole
    // constant; a plain border alone would not pass.
    EXPECT_EQ(WS_CAPTION, style & WS_CAPTION);
    EXPECT_EQ(WS_MINIMIZEBOX, style & WS_MINIMIZEBOX);
    RECT work = {}, outer = {}, client = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window->hwnd, &outer);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height. A client
    // of 1024 by 768 gives 3072 - 3072 = 0 in the shape check below.
    GetClientRect(window->hwnd, &client);
    EXPECT_GE(outer.left, work.left);
    EXPECT_GE(outer.top, work.top);
    EXPECT_LE(outer.right, work.right);
    EXPECT_LE(outer.bottom, work.bottom);
    // The client has the game's shape, as large as the area lets it be.
    EXPECT_LE(std::abs(client.right * 3 - client.bottom * 4), 4) << client.right << " x " << client.bottom;
    // One direction must fill the work area to within a pixel, while the 4:3 shape may leave the
    // other short. In a work area 1040 high, an outer height of 1039 is enough.
    EXPECT_TRUE(outer.bottom - outer.top >= work.bottom - work.top - 1 ||
                outer.right - outer.left >= work.right - work.left - 1);
    EXPECT_EQ("", ReadLogFile());

    // Full screen again: borderless over the whole screen, with the mode switched.
    window->ShowFullScreen();
    EXPECT_EQ(0, window->windowed);
    EXPECT_NE(nullptr, window->directDraw);
    EXPECT_EQ(0, GetWindowLongA(window->hwnd, GWL_STYLE) & WS_CAPTION);
    GetWindowRect(window->hwnd, &outer);
    EXPECT_EQ(0, outer.left);
    EXPECT_EQ(0, outer.top);
    // Read after the switch, so the comparison is with the screen size now in force and not the
    // desktop's earlier one.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), outer.right);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), outer.bottom);
    // And back to a window, which gives the display its own mode back.
    window->ShowWindowed();
    EXPECT_EQ(nullptr, window->directDraw);
    EXPECT_EQ(WS_CAPTION, GetWindowLongA(window->hwnd, GWL_STYLE) & WS_CAPTION);
    DestroyWindow(window->hwnd);
    delete window;
}

TEST_F(DisplayModeFixture, FullScreenByChoiceSwitchesTheModeAndCoversTheScreen) {
    CFullScreenWindow* window = MakeChoosing(0);
    EXPECT_NE(nullptr, window->directDraw);
    RECT outer = {};
    GetWindowRect(window->hwnd, &outer);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), outer.right - outer.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), outer.bottom - outer.top);
    // A second switch lets the interface of the first go first.
    window->ShowFullScreen();
    EXPECT_NE(nullptr, window->directDraw);
    EXPECT_EQ("", ReadLogFile());
    DestroyWindow(window->hwnd);
    delete window;
}

// A normal window is the player's: minimised, it stays so when the game is activated.
TEST_F(DisplayModeFixture, RestoreLeavesANormalWindowAlone) {
    CFullScreenWindow* window = MakeChoosing(1);
    ShowWindow(window->hwnd, SW_SHOWNORMAL);
    ShowWindow(window->hwnd, SW_MINIMIZE);
    // Unless the window is really minimised, the 0 from RestoreFullScreen would prove nothing.
    ASSERT_TRUE(IsIconic(window->hwnd));
    EXPECT_EQ(0, window->RestoreFullScreen());
    EXPECT_TRUE(IsIconic(window->hwnd));
    EXPECT_EQ(nullptr, window->directDraw);
    DestroyWindow(window->hwnd);
    delete window;
}

}  // namespace
