// The floor of the game's idle on the board, for bench_idle.py: a window the size of the
// screen and the game's active loop around nothing (dispatch what is queued, else sleep
// 10 ms), with no music, no view and no game. What it costs is what the loop's shape
// costs on this machine and this Wine. Runs until its window is closed.

#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "IdleLoopFloor";
    if (!RegisterClassA(&windowClass)) return 1;
    if (!CreateWindowExA(WS_EX_TOPMOST, "IdleLoopFloor", "IdleLoopFloor", WS_POPUP | WS_VISIBLE,
                         0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         nullptr, nullptr, instance, nullptr))
        return 1;
    MSG message;
    for (;;) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            if (got <= 0) return 0;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            Sleep(10);
        }
    }
}
