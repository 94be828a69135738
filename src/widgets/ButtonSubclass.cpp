#include "widgets/ButtonSubclass.h"

namespace {

// Plain values with no destructor, so they still answer while the globals go.
bool& SubclassesAlive() {
    static bool alive = true;
    return alive;
}

HCURSOR& ButtonCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

}  // namespace

std::map<HWND, CButtonSubclass*>& trackingButtonMap() {
    static std::map<HWND, CButtonSubclass*> map;
    return map;
}

std::map<HWND, CButtonSubclass*>& plainButtonMap() {
    static std::map<HWND, CButtonSubclass*> map;
    return map;
}

CTrackingButtonSubclass* trackingSubclasses() {
    static CTrackingButtonSubclass records[boardButtonCount];
    return records;
}

CPlainButtonSubclass* plainSubclasses() {
    static CPlainButtonSubclass records[titleButtonCount];
    return records;
}

CButtonSubclassesEnd::~CButtonSubclassesEnd() { SubclassesAlive() = false; }

bool ButtonSubclassesAlive() { return SubclassesAlive(); }

LRESULT CButtonSubclass::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

CButtonSubclass::~CButtonSubclass() {}

int CButtonSubclass::HookWith(HWND window, WNDPROC procedure, Map& map) {
    // A record holds one window: hooking a second one, or the same one again,
    // first gives the first its own procedure back. Otherwise the old window would
    // keep a replacement whose record calls out for another window, and a repeated
    // hook would keep the replacement itself as "previous" and recurse forever.
    Unhook(map);
    if (!window) return 1;
    WNDPROC replaced = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (!replaced) return 1;  // no such window: nothing was installed
    hwnd = window;
    previous = replaced;
    map[window] = this;
    return 1;
}

void CButtonSubclass::Unhook(Map& map) {
    if (!hwnd) return;
    // Fails without further effect when the window no longer exists.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    auto entry = map.find(hwnd);
    if (entry != map.end() && entry->second == this) map.erase(entry);
    hwnd = nullptr;
    previous = nullptr;
}

CTrackingButtonSubclass::~CTrackingButtonSubclass() {
    Unhook(trackingButtonMap());
}

int CTrackingButtonSubclass::Hook(HWND window) {
    return HookWith(window, TrackingButtonProc, trackingButtonMap());
}

CPlainButtonSubclass::~CPlainButtonSubclass() {
    Unhook(plainButtonMap());
}

int CPlainButtonSubclass::Hook(HWND window) {
    return HookWith(window, PlainButtonProc, plainButtonMap());
}

namespace {

// Hands the message to the window's previous procedure. A window being destroyed
// is unhooked after its last message, so the map never holds a dead handle.
LRESULT PassOn(std::map<HWND, CButtonSubclass*>& map, HWND window, UINT message, WPARAM wParam,
               LPARAM lParam) {
    auto entry = map.find(window);
    if (entry == map.end()) return DefWindowProcA(window, message, wParam, lParam);
    CButtonSubclass* record = entry->second;
    LRESULT result = record->CallPrevious(message, wParam, lParam);
    if (message == WM_NCDESTROY) record->Hook(nullptr);
    return result;
}

// The button windows always show the arrow, whatever cursor the board view chose.
void SetArrowCursor() { SetCursor(ButtonCursor()); }

}  // namespace

void SetButtonCursor(HCURSOR arrow) { ButtonCursor() = arrow; }

LRESULT CALLBACK PlainButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR) {
        SetArrowCursor();
        return 0;  // the main window is not asked for its cursor
    }
    return PassOn(plainButtonMap(), window, message, wParam, lParam);
}

LRESULT CALLBACK TrackingButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETCURSOR:
        SetArrowCursor();
        return 0;
    case WM_LBUTTONDOWN:
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_MOUSEMOVE:
        // Held: repaint on every move, so the face follows the button's pushed state
        // as the pointer leaves it and comes back.
        if (wParam & MK_LBUTTON) InvalidateRect(window, nullptr, FALSE);
        break;
    }
    return PassOn(trackingButtonMap(), window, message, wParam, lParam);
}
