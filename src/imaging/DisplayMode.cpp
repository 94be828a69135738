#include "imaging/DisplayMode.h"

#include <ddraw.h>

#include "app/Log.h"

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
    if (FAILED(DirectDrawCreate(nullptr, &directDraw, nullptr))) {
        directDraw = nullptr;
        LogMessage("DirectDrawCreateEx Failed");
        return 0;
    }
    if (FAILED(directDraw->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN))) {
        LogMessage("SetCooperativeLevel Failed");
        return 0;
    }
    if (FAILED(directDraw->SetDisplayMode(width, height, 32))) {
        LogMessage("SetDisplayMode Failed");
        return 0;
    }
    return 1;
}

int CFullScreenWindow::LeaveDisplayMode() {
    if (!directDraw) return 0;
    if (FAILED(directDraw->RestoreDisplayMode())) {
        LogMessage("RestoreDisplayMode Failed");
        return 0;
    }
    directDraw->Release();
    directDraw = nullptr;
    return 0;
}
