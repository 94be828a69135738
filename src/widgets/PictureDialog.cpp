#include "widgets/PictureDialog.h"

#include "game/ids/Commands.h"
#include "base/ScopedHandles.h"
#include "imaging/CPresentation.h"
#include "widgets/DialogTemplate.h"

const char aboutPicture[] = "AboutDialogBkg";
const char directionsPicture[] = "OneTimeDirectionsDialogBkg";
const char endingPicture[] = "EndingScrnDialogBkg";
const char sleepyPicture[] = "SleepyDialogBkg";
const char sleepyWords[] = "SleepyWordsBkg";
const char grownUpsPicture[] = "GrownUpsDialogBkg";
const char grownUpsWordsPicture[] = "GrownUpsWordsBkg";
const char okButtonUp[] = "OKButtonUp";
const char okButtonDown[] = "OKButtonDown";
const char quitButtonUp[] = "QuitButtonUp";
const char quitButtonDown[] = "QuitButtonDown";

namespace {

// The dialogs are modal and never nested, so each procedure keeps its dialog's
// background name in one variable, set on WM_INITDIALOG.
const char* okBackground = nullptr;
const char* quitBackground = nullptr;

// The bitmaps are resources of the game's exe, the module that made the main window.
HBITMAP LoadGameBitmap(const char* name) {
    if (!name) return nullptr;
    return LoadBitmapA(GetModuleHandleA(nullptr), name);
}

// The size a window's picture is stretched to: its client's while the game's picture
// is scaled, none (its own size) otherwise.
bool ScaledSize(HWND window, SIZE& size) {
    if (!window || !CPresentation::Instance().IsScaled()) return false;
    RECT client = {};
    GetClientRect(window, &client);
    size = SIZE{client.right - client.left, client.bottom - client.top};
    return true;
}

}  // namespace

void PlaceOnPicture(HWND dialog) {
    HWND parent = GetParent(dialog);
    POINT origin = {0, 0};
    ClientToScreen(parent, &origin);
    const CPresentation& presentation = CPresentation::Instance();
    if (!presentation.IsScaled() && origin.x == 0 && origin.y == 0) {
        CenterOnParent(dialog, 0);
        return;
    }
    RECT own = {};
    GetWindowRect(dialog, &own);
    const int w = own.right - own.left, h = own.bottom - own.top;
    const int x = (presentation.Scale().GameWidth() - w) / 2;
    const int y = (presentation.Scale().GameHeight() - h) / 2;
    const RECT at = presentation.ToClient(RECT{x, y, x + w, y + h});
    // Its buttons, each in the dialog's own coordinates (the dialog has no frame).
    for (HWND button = GetWindow(dialog, GW_CHILD); button; button = GetWindow(button, GW_HWNDNEXT)) {
        RECT b = {};
        GetWindowRect(button, &b);
        OffsetRect(&b, x - own.left, y - own.top);
        b = presentation.ToClient(b);
        OffsetRect(&b, -at.left, -at.top);
        MoveWindow(button, b.left, b.top, b.right - b.left, b.bottom - b.top, FALSE);
    }
    MoveWindow(dialog, origin.x + at.left, origin.y + at.top, at.right - at.left,
               at.bottom - at.top, FALSE);
}

int ErasePicture(HWND dialog, HDC dc, const char* background) {
    SIZE size;
    if (!ScaledSize(dialog, size)) return PaintBackground(dc, background, 0, 0);
    BlitResourceBitmap(dc, background, 0, 0, &size);
    return 1;
}

namespace {

// The message handling both dialog procedures share; `escCloses` tells the OK
// dialogs from the ending one.
INT_PTR PictureDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                             const char*& background, const char* down, const char* up,
                             bool escCloses) {
    switch (message) {
    case WM_INITDIALOG:
        background = reinterpret_cast<const char*>(lParam);
        PlaceOnPicture(dialog);
        return 1;
    case WM_ERASEBKGND:
        return ErasePicture(dialog, reinterpret_cast<HDC>(wParam), background);
    case WM_DRAWITEM:
        return DrawBitmapButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), down, up);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(TransparentControlColors(reinterpret_cast<HDC>(wParam)));
    case WM_COMMAND:
        // The whole wParam is compared: only a click (notification 0) ends a dialog.
        if (wParam == IDOK || (escCloses && wParam == IDCANCEL)) {
            EndDialog(dialog, static_cast<INT_PTR>(wParam));
            return 1;
        }
        return 0;
    }
    return 0;
}

}  // namespace

INT_PTR RunPictureDialog(HWND owner, int n, DLGPROC procedure, const char* background) {
    const ScopedGlobal memory(BuildDialogTemplate(n));
    if (!memory.IsOpen()) {
        MessageBoxA(owner, "Insufficient memory.", "Dialog Box Error", MB_OK);
        return 0;
    }
    return RunDialogTemplate(owner, memory.Get(), procedure, reinterpret_cast<LPARAM>(background));
}

INT_PTR RunDialogTemplate(HWND owner, HGLOBAL dialogTemplate, DLGPROC procedure, LPARAM param) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    const INT_PTR result =
        DialogBoxIndirectParamA(instance, static_cast<LPCDLGTEMPLATEA>(dialogTemplate), owner, procedure, param);
    // A full-screen window that loses the activation for a moment while a dialog comes
    // and goes can be minimised by the platform; the game never stays that way.
    if (IsIconic(owner)) PostMessageA(owner, UM_RESTOREWINDOW, 0, 0);
    return result;
}

INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PictureDialogMessage(dialog, message, wParam, lParam, okBackground, okButtonDown,
                                okButtonUp, true);
}

INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PictureDialogMessage(dialog, message, wParam, lParam, quitBackground, quitButtonDown,
                                quitButtonUp, false);
}

void CenterOnParent(HWND window, int offset) {
    HWND parent = GetParent(window);
    RECT parentRect = {}, own = {};
    GetWindowRect(parent, &parentRect);
    GetWindowRect(window, &own);
    const int w = own.right - own.left, h = own.bottom - own.top;
    // C++ division truncates toward zero, as wanted for edges left of the origin.
    const int x = (parentRect.right - w) / 2;
    const int y = (parentRect.bottom - h) / 2 + offset;
    MoveWindow(window, x, y, w, h, FALSE);
}

void BlitResourceBitmap(HDC dc, const char* name, int x, int y, const SIZE* size) {
    ScopedGdiObject<HBITMAP> bitmap(LoadGameBitmap(name));
    if (!bitmap.Get()) return;
    BITMAP info = {};
    GetObjectA(bitmap.Get(), sizeof info, &info);
    ScopedMemoryDC memory(dc);
    ScopedSelectObject select(memory.Get(), bitmap.Get());
    if (!size) {
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
        return;
    }
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, size->cx, size->cy, memory.Get(), 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SetStretchBltMode(dc, mode);
}

int PaintBackground(HDC dc, const char* name, int x, int y) {
    BlitResourceBitmap(dc, name, x, y);
    return 1;
}

int DrawBitmapButton(const DRAWITEMSTRUCT* item, const char* down, const char* up) {
    SIZE size;
    const bool scaled = ScaledSize(item->hwndItem, size);
    BlitResourceBitmap(item->hDC, (item->itemState & ODS_SELECTED) ? down : up, 0, 0,
                       scaled ? &size : nullptr);
    return 0;
}

HBRUSH TransparentControlColors(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
