#include "app/AboutDialog.h"

#include <windowsx.h>

#include "app/CHoldTimer.h"
#include "game/GrownUpsLayout.h"
#include "widgets/PictureDialog.h"

namespace {

const UINT_PTR kGearTimerId = 0x4745;
const UINT kGearTickMs = 50;

// One About dialog at a time: its gear's hold.
CHoldTimer gearHold;
bool gearPressed = false;

bool OverGear(HWND dialog, LPARAM lParam) {
    RECT client = {};
    GetClientRect(dialog, &client);
    return AboutGearAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), client.right, client.bottom);
}

void LetGo(HWND dialog) {
    if (!gearPressed) return;
    gearPressed = false;
    gearHold.Reset();
    KillTimer(dialog, kGearTimerId);
    if (GetCapture() == dialog) ReleaseCapture();
}

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!OverGear(dialog, lParam)) break;
        gearPressed = true;
        gearHold.Reset();
        gearHold.Update(true, GetTickCount());
        // The release is ours even off the dialog, so a hold cannot be left running.
        SetCapture(dialog);
        SetTimer(dialog, kGearTimerId, kGearTickMs, nullptr);
        return 1;
    case WM_MOUSEMOVE:
        if (gearPressed && !OverGear(dialog, lParam)) LetGo(dialog);
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        LetGo(dialog);
        break;
    case WM_TIMER:
        if (wParam != kGearTimerId) break;
        if (gearHold.Update(gearPressed, GetTickCount())) {
            LetGo(dialog);
            EndDialog(dialog, AboutEndGrownUps);
        }
        return 1;
    case WM_DESTROY:
        LetGo(dialog);
        break;
    }
    return OkDialogProc(dialog, message, wParam, lParam);
}
