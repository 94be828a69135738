/*
 * Creates plain windows for tests and empties the message queue behind them. Each window procedure
 * gets its own window class, registered once and reused for the life of the process. TestWindow
 * owns its window, while a bare MakeTestWindow leaves destruction to the caller.
 */
#include "support/TestWindow.h"

#include <map>
#include <string>

namespace {

// One window class for each procedure, registered on first use.
const char* ClassFor(WNDPROC procedure) {
    static std::map<WNDPROC, std::string> classes;
    auto found = classes.find(procedure);
    if (found != classes.end()) return found->second.c_str();
    // The entry is inserted before the size is read, so the first class with its own procedure is
    // numbered 1, or 2 if the default one came earlier. Map entries do not move, so the returned
    // pointer stays valid.
    std::string& name = classes[procedure];
    name = "BrixTestWindow" + (procedure == DefWindowProcA ? "" : std::to_string(classes.size()));
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name.c_str();
    RegisterClassA(&windowClass);
    return name.c_str();
}

}  // namespace

HWND MakeTestWindow(int width, int height, WNDPROC procedure, DWORD style, HWND owner) {
    return CreateWindowExA(0, ClassFor(procedure), "test", style, 0, 0, width, height, owner,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

TestWindow::TestWindow(int width, int height, WNDPROC procedure, DWORD style, HWND owner)
    : hwnd(MakeTestWindow(width, height, procedure, style, owner)) {}

TestWindow::~TestWindow() {
    // The code under test may have destroyed the window already.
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
    // The filter leaves all other messages queued.
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (code) *code = static_cast<int>(message.wParam);
    return true;
}
