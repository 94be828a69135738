#include "support/DialogAnswerer.h"

#include <cstring>

std::vector<SIZE> DialogAnswerer::seen;
std::function<void()> DialogAnswerer::whileShown;
WPARAM DialogAnswerer::answer = IDOK;

namespace {

BOOL CALLBACK AnswerDialog(HWND window, LPARAM) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof(name));
    // A dialog is answered once: a second tick may come before it has gone.
    if (std::strcmp(name, "#32770") != 0 || GetPropA(window, "BrixAnswered")) return TRUE;
    SetPropA(window, "BrixAnswered", reinterpret_cast<HANDLE>(1));
    RECT rect = {};
    GetWindowRect(window, &rect);
    DialogAnswerer::seen.push_back({rect.right - rect.left, rect.bottom - rect.top});
    if (DialogAnswerer::whileShown) DialogAnswerer::whileShown();
    PostMessageA(window, WM_COMMAND, DialogAnswerer::answer, 0);
    return TRUE;
}

// Thread timer messages are dispatched by the dialog's own modal loop.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), AnswerDialog, 0);
}

}  // namespace

DialogAnswerer::DialogAnswerer() : timer(SetTimer(nullptr, 0, 20, Tick)) { seen.clear(); }

DialogAnswerer::~DialogAnswerer() {
    KillTimer(nullptr, timer);
    whileShown = nullptr;
    answer = IDOK;
}
