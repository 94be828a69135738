/*
 * Switches the display mode through DirectDraw and back, with the caller's interface pointer as
 * the state between the two calls: while it is not null, LeaveDisplayMode has a mode to restore
 * and an interface to release.
 */
#include "imaging/DisplayMode.h"

#include <ddraw.h>

#include "base/Log.h"

int EnterDisplayMode(IDirectDraw*& directDraw, HWND window, int width, int height) {
    if (FAILED(DirectDrawCreate(nullptr, &directDraw, nullptr))) {
        directDraw = nullptr;
        // The line keeps its fixed wording, though the call is DirectDrawCreate: log
        // readers look for it as it is.
        LogMessage("DirectDrawCreateEx Failed");
        return 0;
    }
    // DirectDraw changes the mode for a full-screen exclusive owner, so this step precedes
    // SetDisplayMode.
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

bool DisplayModeIs(int width, int height, int bits) {
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    // A failed query counts as a different mode.
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return false;
    return static_cast<int>(mode.dmPelsWidth) == width &&
           static_cast<int>(mode.dmPelsHeight) == height &&
           static_cast<int>(mode.dmBitsPerPel) == bits;
}

int LeaveDisplayMode(IDirectDraw*& directDraw) {
    // Null after a failed create or an earlier successful leave, so a repeated call does nothing.
    if (!directDraw) return 0;
    if (FAILED(directDraw->RestoreDisplayMode())) {
        LogMessage("RestoreDisplayMode Failed");
        return 0;
    }
    directDraw->Release();
    directDraw = nullptr;
    return 0;
}
