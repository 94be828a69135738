// A small Windows-side helper for the end-to-end tests: reports the top-level windows
// with a given title as the platform sees them (style, rectangles, state), and can
// minimise them, which X tools cannot do without a window manager.
//
//   winprobe list <title>       one line per window: hwnd pid style exstyle visible
//                               iconic left top right bottom clientwidth clientheight
//                               classname (the rest of the line)
//   winprobe minimize <title>   minimises every such window, then lists them
//   winprobe dialogs            lists the visible dialog windows (class #32770)
//   winprobe foreground         lists the foreground window
//   winprobe steal              shows a small window of its own, takes the foreground
//                               for a moment, as another program would, and closes it
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Search {
    const char* title;  // null: visible dialogs instead
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM param) {
    Search* search = reinterpret_cast<Search*>(param);
    char text[256] = {};
    if (search->title) {
        GetWindowTextA(window, text, sizeof(text));
        if (std::strcmp(text, search->title) == 0) search->found.push_back(window);
    } else {
        GetClassNameA(window, text, sizeof(text));
        if (std::strcmp(text, "#32770") == 0 && IsWindowVisible(window)) search->found.push_back(window);
    }
    return TRUE;
}

void List(const std::vector<HWND>& windows) {
    for (HWND window : windows) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        RECT outer = {}, client = {};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        char className[256] = {};
        GetClassNameA(window, className, sizeof(className));
        std::printf("%lu %lu 0x%08lx 0x%08lx %d %d %ld %ld %ld %ld %ld %ld %s\n",
                    static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)),
                    static_cast<unsigned long>(pid),
                    static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)),
                    static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)),
                    IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0, outer.left,
                    outer.top, outer.right, outer.bottom, client.right - client.left,
                    client.bottom - client.top, className);
    }
}

// Another program's window taking the activation for a moment: a small window in the
// screen's top-right corner, in front for about 300 ms.
void StealForeground() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WinProbeSteal";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "WinProbeSteal", "winprobe", WS_POPUP | WS_VISIBLE,
                                  GetSystemMetrics(SM_CXSCREEN) - 32, 0, 32, 32, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    SetForegroundWindow(window);
    const DWORD until = GetTickCount() + 300;
    while (GetTickCount() < until) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(10);
    }
    std::printf("%d\n", GetForegroundWindow() == window ? 1 : 0);
    DestroyWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "steal") == 0) {
        StealForeground();
        std::fflush(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "foreground") == 0) {
        if (HWND front = GetForegroundWindow()) List({front});
        std::fflush(stdout);
        return 0;
    }
    const bool dialogs = argc == 2 && std::strcmp(argv[1], "dialogs") == 0;
    if (argc != 3 && !dialogs) {
        std::fprintf(stderr, "usage: winprobe list|minimize <title> | winprobe dialogs|foreground|steal\n");
        return 2;
    }
    Search search{dialogs ? nullptr : argv[2], {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    if (std::strcmp(argv[1], "minimize") == 0) {
        for (HWND window : search.found) ShowWindow(window, SW_MINIMIZE);
    } else if (!dialogs && std::strcmp(argv[1], "list") != 0) {
        std::fprintf(stderr, "unknown command %s\n", argv[1]);
        return 2;
    }
    List(search.found);
    std::fflush(stdout);
    return 0;
}
