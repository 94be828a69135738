#include "widgets/YesNoDialog.h"

#include "base/ScopedHandles.h"
#include "game/ids/Commands.h"
#include "game/ids/DialogLayout.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PictureDialog.h"

namespace {

// The template's table counts dialogTableUnit pixels a unit (game/ids/DialogLayout.h).
DialogItemDef Button(const RECT& place, int id) {
    const int unit = dialogTableUnit;
    return {place.left / unit, place.top / unit, (place.right - place.left) / unit,
            (place.bottom - place.top) / unit, static_cast<uint32_t>(id), WS_VISIBLE | BS_OWNERDRAW,
            L"BUTTON", L"", 0, {}};
}

INT_PTR CALLBACK YesNoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The dialog is modal and never nested, and its picture stays for its whole life.
    static const YesNoPicture* picture = nullptr;
    switch (message) {
    case WM_INITDIALOG:
        picture = reinterpret_cast<const YesNoPicture*>(lParam);
        PlaceOnPicture(dialog);
        SetFocus(GetDlgItem(dialog, IDNO));
        return 0;  // the focus is set
    case WM_ERASEBKGND:
        return ErasePicture(dialog, reinterpret_cast<HDC>(wParam), picture->background);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID == IDYES) return DrawBitmapButton(item, picture->yesDown, picture->yesUp);
        return DrawBitmapButton(item, picture->noDown, picture->noUp);
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(TransparentControlColors(reinterpret_cast<HDC>(wParam)));
    case WM_COMMAND:
        // The whole wParam: only a click (notification 0) answers. Enter (IDOK) is no
        // answer at all; Escape is a no.
        if (wParam == IDYES || wParam == IDNO || wParam == IDCANCEL) {
            EndDialog(dialog, wParam == IDYES ? IDYES : IDNO);
            return 1;
        }
        return 0;
    }
    return 0;
}

}  // namespace

bool AskYesNo(HWND owner, const YesNoPicture& picture) {
    const DialogItemDef items[] = {
        Button(picture.yes, IDYES),
        Button(picture.no, IDNO),
        {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
    };
    const DialogLayout layout = {
        {WS_POPUP, 0, 0, 0, static_cast<int16_t>(picture.size.cx / dialogTableUnit),
         static_cast<int16_t>(picture.size.cy / dialogTableUnit), L"", L"", L"", 0, L""},
        items};
    const ScopedGlobal memory(BuildDialogTemplate(layout));
    if (!memory.IsOpen()) return false;
    return RunDialogTemplate(owner, memory.Get(), YesNoDialogProc, reinterpret_cast<LPARAM>(&picture)) == IDYES;
}
