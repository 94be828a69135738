#pragma once

#include <windows.h>

#include <vector>

// A hidden top-level window that handles nothing itself, for tests that watch what
// code under test posts to a window or does to it.
class TestWindow {
public:
    TestWindow();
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
