#include "app/CSingleInstance.h"

#include <string>

#include "app/Globals.h"
#include "app/OwnedDialog.h"

CNamedMutex::~CNamedMutex() {}  // the handle closes itself

int CSingleInstance::IsFirstInstance(const char* prefix, const char* suffix) {
    const std::string name = std::string(prefix ? prefix : "") + (suffix ? suffix : "");
    HANDLE made = CreateMutexA(nullptr, TRUE, name.c_str());
    // Read at once: any later call (closing a handle held before) may overwrite the
    // thread's last error.
    const bool exists = GetLastError() == ERROR_ALREADY_EXISTS;
    handle.Reset(made);
    if (handle.IsOpen()) ReleaseMutex(handle.Get());
    // A mutex that cannot be made at all does not stop the game.
    if (!exists) return 1;

    // The other copy may still be inside its window creation: then there is nothing
    // to bring forward.
    HWND other = sharedMainWindow;
    if (!other) return 0;
    if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
    // While one of the game's dialogs is open the window under it stays disabled, as the
    // dialog's modal loop wants it, and the dialog is what comes to the front.
    if (HWND dialog = OwnedDialogOf(other)) {
        if (IsWindowVisible(dialog)) SetForegroundWindow(dialog);
        return 0;
    }
    SetForegroundWindow(other);
    EnableWindow(other, TRUE);
    return 0;
}
