#include "app/CFullScreenWindow.h"

#include "imaging/DisplayMode.h"

CFullScreenWindow::CFullScreenWindow(WNDPROC windowProc, const char* className,
                                     const char* title, HINSTANCE instance, int showCommand,
                                     int largeIcon, int smallIcon, int width, int height,
                                     DWORD style, const char* acceleratorName)
    : CAppWindow(windowProc, className, title, instance, showCommand, largeIcon, smallIcon, width,
                 height, style, acceleratorName),
      directDraw(nullptr) {
    EnterDisplayMode(hwnd, width, height);
}

CFullScreenWindow::~CFullScreenWindow() { LeaveDisplayMode(); }

int CFullScreenWindow::EnterDisplayMode(HWND window, int width, int height) {
    return ::EnterDisplayMode(directDraw, window, width, height);
}

int CFullScreenWindow::LeaveDisplayMode() { return ::LeaveDisplayMode(directDraw); }
