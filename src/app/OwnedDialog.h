#pragma once

#include <windows.h>

// A dialog window owned by `window` (the game's dialogs are owned by the main window and
// never nested): a visible one if there is one, else a hidden one (a dialog still being
// made), else null. `window` may belong to another process.
HWND OwnedDialogOf(HWND window);
