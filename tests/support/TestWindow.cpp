#include "support/TestWindow.h"

namespace {
const char* const kClassName = "BrixTestWindow";
}

HWND MakeHiddenWindow(int width, int height) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly once registered
    return CreateWindowExA(0, kClassName, "test", WS_POPUP, 0, 0, width, height, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

TestWindow::TestWindow(int width, int height) : hwnd(MakeHiddenWindow(width, height)) {}

TestWindow::~TestWindow() {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    TakePosted();
}

std::vector<MSG> TestWindow::TakePosted() {
    std::vector<MSG> messages;
    MSG message;
    while (PeekMessageA(&message, hwnd, 0, 0, PM_REMOVE)) {
        // WM_PAINT stays in the queue until the window is validated.
        if (message.message == WM_PAINT) ValidateRect(hwnd, nullptr);
        messages.push_back(message);
    }
    return messages;
}

bool TakeQuitMessage(int* code) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (code) *code = static_cast<int>(message.wParam);
    return true;
}
