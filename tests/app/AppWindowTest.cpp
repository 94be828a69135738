/*
 * Builds a CAppWindow around a window procedure of its own, then checks the class it filled in and
 * asks Windows for the real rectangle, title and style.
 */
#include <gtest/gtest.h>

#include "app/CAppWindow.h"

namespace {

// Global because a window procedure has no access to the test's locals; the test zeroes it first,
// so a repeated run still counts from 0.
int creates = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CREATE arrives while the window is still being created, so the count is already 1 when
    // the constructor returns.
    if (message == WM_CREATE) ++creates;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(AppWindow, RegistersAndCreatesAPopupAtTheOrigin) {
    creates = 0;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    CAppWindow window(CountingProc, "BrixAppWindowTest", "Title", instance, SW_HIDE, 100, 100,
                      320, 200, WS_POPUP, nullptr);
    ASSERT_NE(nullptr, window.hwnd);
    EXPECT_EQ(1, creates);
    EXPECT_EQ(instance, window.instance);

    // 48 bytes is the size of WNDCLASSEXA with 32-bit pointers; a 64-bit build would give 80.
    EXPECT_EQ(48u, window.windowClass.cbSize);
    EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), window.windowClass.style);
    EXPECT_EQ(GetStockObject(GRAY_BRUSH), window.windowClass.hbrBackground);
    EXPECT_EQ(nullptr, window.windowClass.hCursor);
    EXPECT_EQ(0, window.windowClass.cbClsExtra);
    EXPECT_EQ(0, window.windowClass.cbWndExtra);

    RECT rect;
    GetWindowRect(window.hwnd, &rect);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(0, rect.top);
    EXPECT_EQ(320, rect.right);
    EXPECT_EQ(200, rect.bottom);
    GetClientRect(window.hwnd, &rect);
    EXPECT_EQ(320, rect.right);  // no border, no caption
    EXPECT_EQ(200, rect.bottom);
    char text[16] = {};
    GetWindowTextA(window.hwnd, text, sizeof(text));
    EXPECT_STREQ("Title", text);
    const LONG style = GetWindowLongA(window.hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
    DestroyWindow(window.hwnd);
}

}  // namespace
