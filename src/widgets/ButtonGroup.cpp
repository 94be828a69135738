#include "widgets/ButtonGroup.h"

#include "imaging/CPresentation.h"
#include "widgets/ButtonImage.h"
#include "widgets/ButtonSubclass.h"

void ShowDrawingNow() {
    // Looks for a message nobody posts: nothing is taken from the queue, and finding
    // it empty is what makes Wine hand the window's drawing to the display.
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_APP + 0x3FFF, WM_APP + 0x3FFF, PM_NOREMOVE);
}

CButtonGroup::CButtonGroup(int count) : images(new CButtonImage[count]), count(count) {}

CButtonGroup::~CButtonGroup() { delete[] images; }

void CButtonGroup::LoadImages(const FrameSet* sets, HWND window) {
    for (int i = 0; i < count; ++i) {
        images[i].SetFrameSet(&sets[i]);
        images[i].LoadFrames(window);
    }
}

void CButtonGroup::CreateButtons(HWND parent, ButtonDef* table, bool shown) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    for (int i = 0; i < count; ++i) {
        ButtonDef& def = table[i];
        const RECT at = CPresentation::Instance().ToClient(ButtonArea(def));
        // A window that cannot be made leaves a null handle: that button is missing.
        def.hwnd = CreateWindowExA(0, "button", "", WS_CHILD | (shown ? WS_VISIBLE : 0) | BS_OWNERDRAW, at.left,
                                   at.top, at.right - at.left, at.bottom - at.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)), instance,
                                   nullptr);
    }
    defs = table;
}

void CButtonGroup::ShowButtons(bool show) {
    if (!defs) return;
    const UINT flags = (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                       SWP_NOACTIVATE | SWP_NOREDRAW;
    for (int i = 0; i < count; ++i)
        if (defs[i].hwnd) SetWindowPos(defs[i].hwnd, nullptr, 0, 0, 0, 0, flags);
}

void CButtonGroup::PlaceButtons() {
    if (!defs) return;
    for (int i = 0; i < count; ++i) {
        if (!defs[i].hwnd) continue;
        const RECT at = CPresentation::Instance().ToClient(ButtonArea(defs[i]));
        MoveWindow(defs[i].hwnd, at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
    }
}

void CButtonGroup::Draw(HDC dc, int state, int index, const POINT* point,
                        CButtonFaceSink* faces) {
    if (index < 0 || index >= count) return;
    const POINT at = point ? *point : POINT{0, 0};
    if (faces) images[index].ShowStateAndNotify(dc, state, at, faces);
    else images[index].ShowState(dc, state, at);
}

namespace {

// Hooks (window given) or unhooks (null) records[i] for every button of a group; the
// records hold one for each button. At exit the records go before the groups; then
// there is nothing left to unhook.
template <typename Record>
void HookEach(Record* records, const ButtonDef* defs, int count, bool hook) {
    if (!ButtonSubclassesAlive()) return;
    for (int i = 0; i < count; ++i) records[i].Hook(hook && defs ? defs[i].hwnd : nullptr);
}

}  // namespace

CTrackingButtonGroup::~CTrackingButtonGroup() { UnsubclassAll(); }

void CTrackingButtonGroup::SubclassAll() {
    if (defs) HookEach(trackingSubclasses(), defs, count, true);
}

void CTrackingButtonGroup::UnsubclassAll() { HookEach(trackingSubclasses(), defs, count, false); }

void CTrackingButtonGroup::DrawButton(HDC dc, int state, int index, const POINT* point) {
    Draw(dc, state, index, point, faces);
}

CPlainButtonGroup::~CPlainButtonGroup() { UnsubclassAll(); }

void CPlainButtonGroup::SubclassAll() {
    if (defs) HookEach(plainSubclasses(), defs, count, true);
}

void CPlainButtonGroup::UnsubclassAll() { HookEach(plainSubclasses(), defs, count, false); }

void CPlainButtonGroup::DrawButton(HDC dc, int state, int index, const POINT* point) {
    Draw(dc, state, index, point, nullptr);
}
