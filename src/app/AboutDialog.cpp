/*
 * Times a hold on the gear: a press captures the mouse and starts a timer, whose ticks ask whether
 * the hold is complete. Completion, sliding off, release, lost capture and destruction all go
 * through LetGo. Messages not answered here go on to OkDialogProc.
 */
#include "app/AboutDialog.h"

#include <windowsx.h>

#include "app/CGearHold.h"
#include "widgets/PictureDialog.h"

namespace {

const UINT_PTR kGearTimerId = 0x4745;
const UINT kGearTickMs = 50;

// One About dialog at a time: its gear's hold.
CGearHold gear;

SIZE ClientSize(HWND dialog) {
    RECT client = {};
    GetClientRect(dialog, &client);
    return SIZE{client.right, client.bottom};
}

void LetGo(HWND dialog) {
    gear.Release();
    KillTimer(dialog, kGearTimerId);
    // ReleaseCapture sends WM_CAPTURECHANGED, which enters LetGo again; the dialog no longer has
    // the capture by then, so it goes no deeper.
    if (GetCapture() == dialog) ReleaseCapture();
}

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const SIZE size = ClientSize(dialog);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!gear.Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), size.cx, size.cy, GetTickCount())) break;
        // The release is ours even off the dialog, so a hold cannot be left running.
        SetCapture(dialog);
        SetTimer(dialog, kGearTimerId, kGearTickMs, nullptr);
        return 1;
    case WM_MOUSEMOVE:
        if (!gear.IsHeld()) break;
        gear.Move(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), size.cx, size.cy);
        if (!gear.IsHeld()) LetGo(dialog);
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_DESTROY:
        LetGo(dialog);
        break;
    case WM_TIMER:
        if (wParam != kGearTimerId) break;
        if (gear.Tick(GetTickCount())) {
            // The timer stops before the dialog ends, so one hold ends it once.
            LetGo(dialog);
            EndDialog(dialog, AboutEndGrownUps);
        }
        return 1;
    }
    return OkDialogProc(dialog, message, wParam, lParam);
}
