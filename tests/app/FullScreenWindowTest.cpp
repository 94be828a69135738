#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "app/CFullScreenWindow.h"
#include "imaging/DisplayMode.h"
#include "support/LogFile.h"

namespace {

struct DisplayModeFixture : ::testing::Test {
    void SetUp() override {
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
    DestroyWindow(window->hwnd);
    delete window;
}

TEST_F(DisplayModeFixture, DisplayModeIsTheCurrentOne) {
    CFullScreenWindow* window = Make();
    ASSERT_NE(nullptr, window->directDraw);
    EXPECT_TRUE(DisplayModeIs(1024, 768, 32));
    EXPECT_FALSE(DisplayModeIs(12345, 7, 32));
    EXPECT_FALSE(DisplayModeIs(1024, 768, 8));
    DestroyWindow(window->hwnd);
    delete window;
}

// A window the platform minimised comes back at (0, 0) with its full size, in front;
// one that is as it should be is left alone.
TEST_F(DisplayModeFixture, RestoreBringsAMinimisedWindowBackFullSize) {
    CFullScreenWindow* window = Make();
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
    EXPECT_EQ(1024, rect.right);
    EXPECT_EQ(768, rect.bottom);
    EXPECT_EQ(window->hwnd, GetForegroundWindow());
    EXPECT_NE(std::string::npos,
              ReadLogFile().find(":  CFullScreenWindow::RestoreFullScreen: minimised 1, mode lost 0\n"))
        << ReadLogFile();
    EXPECT_EQ(0, window->RestoreFullScreen());
    DestroyWindow(window->hwnd);
    delete window;
}

// An open dialog of the game stays in front of the window that comes back.
TEST_F(DisplayModeFixture, RestoreKeepsAnOpenDialogInFront) {
    CFullScreenWindow* window = Make();
    ShowWindow(window->hwnd, SW_SHOWNORMAL);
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
    EXPECT_EQ(0, window->EnterDisplayMode(nullptr, 1024, 768));
    EXPECT_NE(std::string::npos, ReadLogFile().find(":  SetCooperativeLevel Failed\n")) << ReadLogFile();
    EXPECT_NE(nullptr, window->directDraw);
    EXPECT_EQ(0, window->LeaveDisplayMode());
    DestroyWindow(window->hwnd);
    delete window;
}

}  // namespace
