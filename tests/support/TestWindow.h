#pragma once

#include <windows.h>

#include <vector>

// The one hidden test window: a top-level popup of width x height that handles nothing
// itself, for device contexts, mouse capture and what code under test posts to a
// window. The caller destroys it.
HWND MakeHiddenWindow(int width, int height);

// A hidden window owned by the test, destroyed with the object.
class TestWindow {
public:
    explicit TestWindow(int width = 64, int height = 64);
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
