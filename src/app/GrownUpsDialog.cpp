#include "app/GrownUpsDialog.h"

#include "app/CAppController.h"
#include "base/ScopedHandles.h"
#include "game/ids/DialogLayout.h"
#include "imaging/CPresentation.h"
#include "persistence/CInitialization.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PictureDialog.h"

namespace {

DialogItemDef Item(const GrownUpsBox& box, int id, const wchar_t* text) {
    const int unit = dialogTableUnit;
    return DialogItemDef{box.x / unit, box.y / unit, box.width / unit, box.height / unit,
                         static_cast<uint32_t>(id), WS_VISIBLE | BS_OWNERDRAW, L"BUTTON", text, 0, {}};
}

void FillItems() {
    // Every button of the table and OK; the template's sizes are in table units of
    // dialogTableUnit pixels (game/ids/DialogLayout.h). The layout table points here.
    static DialogItemDef items[grownUpsButtonCount + 2];
    int n = 0;
    for (const GrownUpsButton& b : grownUpsButtons) items[n++] = Item(b.box, b.id, L"");
    items[n++] = Item(grownUpsOk, IDOK, L"&OK");
    items[n] = DialogItemDef{0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}};
    dialogLayouts()[DialogLayoutGrownUps].items = items;
}

// Where a box of the picture lies in the dialog's client, the dialog covering the game's
// picture wherever the main window shows it, as large as it shows it.
RECT OnDialog(const GrownUpsBox& box) {
    const CPresentation& presentation = CPresentation::Instance();
    const RECT all = presentation.ToClient(RECT{0, 0, grownUpsWidth, grownUpsHeight});
    RECT r = presentation.ToClient(RECT{box.x, box.y, box.x + box.width, box.y + box.height});
    OffsetRect(&r, -all.left, -all.top);
    return r;
}

void MoveTo(HWND window, const RECT& r, int dx = 0, int dy = 0) {
    MoveWindow(window, r.left + dx, r.top + dy, r.right - r.left, r.bottom - r.top, TRUE);
}

void Place(HWND dialog) {
    POINT origin = {0, 0};
    ClientToScreen(GetParent(dialog), &origin);
    const RECT all = CPresentation::Instance().ToClient(RECT{0, 0, grownUpsWidth, grownUpsHeight});
    MoveTo(dialog, all, origin.x, origin.y);
    for (const GrownUpsButton& b : grownUpsButtons) MoveTo(GetDlgItem(dialog, b.id), OnDialog(b.box));
    MoveTo(GetDlgItem(dialog, IDOK), OnDialog(grownUpsOk));
}

// Draws a picture into its box of the dialog, stretched when the game's picture is.
void PaintInto(HDC dc, const char* name, const GrownUpsBox& box) {
    const RECT r = OnDialog(box);
    const SIZE size = {r.right - r.left, r.bottom - r.top};
    const bool scaled = CPresentation::Instance().IsScaled();
    BlitResourceBitmap(dc, name, r.left, r.top, scaled ? &size : nullptr);
}

int DrawButton(const DRAWITEMSTRUCT* item) {
    if (item->CtlID == IDOK) return DrawBitmapButton(item, okButtonDown, okButtonUp);
    const GrownUpsButton* b = GrownUpsButtonById(static_cast<int>(item->CtlID));
    if (!b) return 0;
    const bool chosen = GrownUpsIsChosen(CurrentGrownUpsSettings(), *b);
    return DrawBitmapButton(item, b->onFace, chosen ? b->onFace : b->upFace);
}

// A press on a setting's button: the controller carries it out, and its row shows the
// new choice.
void Press(HWND dialog, const GrownUpsButton& b) {
    // The controller that opened the picture carries the choices out (see WM_INITDIALOG).
    auto* chooser = reinterpret_cast<CAppController*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (chooser) chooser->ChooseGrownUps(GetParent(dialog), b);
    for (const GrownUpsButton& other : grownUpsButtons)
        if (other.row == b.row) InvalidateRect(GetDlgItem(dialog, other.id), nullptr, FALSE);
    // Escape and Enter belong to the dialog, whatever took the focus meanwhile.
    SetFocus(GetDlgItem(dialog, b.id));
}

}  // namespace

GrownUpsSettings CurrentGrownUpsSettings() {
    const CInitialization* o = CInitialization::Instance();
    return GrownUpsSettings{o->musicOn,  o->musicVolume, o->soundVolume,   o->windowed,
                            o->childLock, o->helpingHand, o->bedtimeMinutes};
}

INT_PTR RunGrownUpsDialog(HWND owner, CAppController& controller) {
    FillItems();
    const ScopedGlobal memory(BuildDialogTemplate(DialogLayoutGrownUps));
    if (!memory.IsOpen()) return 0;
    return RunDialogTemplate(owner, memory.Get(), GrownUpsDialogProc, reinterpret_cast<LPARAM>(&controller));
}

INT_PTR CALLBACK GrownUpsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        Place(dialog);
        return 1;
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        PaintInto(dc, grownUpsPicture, GrownUpsBox{0, 0, grownUpsWidth, grownUpsHeight});
        PaintInto(dc, grownUpsWordsPicture, grownUpsWords);
        return 1;
    }
    case WM_DRAWITEM:
        return DrawButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(TransparentControlColors(reinterpret_cast<HDC>(wParam)));
    case WM_COMMAND: {
        // OK, or Escape from the dialog manager, closes it.
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(dialog, static_cast<INT_PTR>(wParam));
            return 1;
        }
        const GrownUpsButton* b = HIWORD(wParam) == BN_CLICKED ? GrownUpsButtonById(LOWORD(wParam)) : nullptr;
        if (!b) return 0;
        if (b->row == GrownUpsFresh) {
            EndDialog(dialog, GrownUpsEndFreshStart);
        } else if (b->row == GrownUpsScreen && !GrownUpsIsChosen(CurrentGrownUpsSettings(), *b)) {
            // The main window shown anew takes the activation, and with it the keys, from
            // a picture left open over it: the picture closes for the switch, and comes back.
            EndDialog(dialog, b->id);
        } else {
            Press(dialog, *b);
        }
        return 1;
    }
    }
    return 0;
}
