#include "app/OwnedDialog.h"

namespace {

struct DialogSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM param) {
    DialogSearch* search = reinterpret_cast<DialogSearch*>(param);
    if (GetWindow(window, GW_OWNER) != search->owner) return TRUE;
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0) return TRUE;
    // A visible one wins; a hidden one (a dialog still being made) is kept meanwhile.
    search->found = window;
    return IsWindowVisible(window) ? FALSE : TRUE;
}

}  // namespace

HWND OwnedDialogOf(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (!thread) return nullptr;
    DialogSearch search{window, nullptr};
    EnumThreadWindows(thread, FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
