#pragma once

#include <windows.h>

#include <vector>

// The one test window: a popup of width x height at (0, 0), hidden unless the style says
// WS_VISIBLE, run by the given procedure (DefWindowProc: it handles nothing itself) and
// owned by `owner` when one is given; for device contexts, mouse capture, what code under
// test posts or sends to a window and the windows it puts on one. The caller destroys it.
HWND MakeTestWindow(int width, int height, WNDPROC procedure = DefWindowProcA,
                    DWORD style = WS_POPUP, HWND owner = nullptr);
inline HWND MakeHiddenWindow(int width, int height) { return MakeTestWindow(width, height); }

// A test window owned by the test, destroyed with the object.
class TestWindow {
public:
    explicit TestWindow(int width = 64, int height = 64, WNDPROC procedure = DefWindowProcA,
                        DWORD style = WS_POPUP, HWND owner = nullptr);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Removes and returns every message waiting in the queue for this window (a
    // pending WM_PAINT is reported once and the window validated).
    std::vector<MSG> TakePosted();

    HWND hwnd;
};

// Removes a WM_QUIT left in this thread's queue; returns true and its code if one was there.
bool TakeQuitMessage(int* code = nullptr);
