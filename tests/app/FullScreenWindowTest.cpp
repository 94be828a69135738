#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "app/CFullScreenWindow.h"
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
