#include "imaging/DisplayMode.h"

#include <ddraw.h>

#include "base/Log.h"

int EnterDisplayMode(IDirectDraw*& directDraw, HWND window, int width, int height) {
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

int LeaveDisplayMode(IDirectDraw*& directDraw) {
    if (!directDraw) return 0;
    if (FAILED(directDraw->RestoreDisplayMode())) {
        LogMessage("RestoreDisplayMode Failed");
        return 0;
    }
    directDraw->Release();
    directDraw = nullptr;
    return 0;
}
