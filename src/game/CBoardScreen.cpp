#include "game/CBoardScreen.h"

// TODO(board): label (CFramedDIBSection), pages (CPageSelector*), the five board
//   buttons (CTrackingButtonGroup) and the document's scene join this screen.

void CBoardScreen::Enter(HWND) {
    // TODO(board): LoadFrames of label; pages = the page selector; document.BuildScene(window).
}

void CBoardScreen::Paint(HDC) {
    // TODO(board): view.RefreshBackground(), then the label cell of the page at (459, 704).
}

void CBoardScreen::CreateControls(HWND window) {
    // TODO(board): CreateButtons from the board ButtonDef table and SubclassAll.
    InvalidateRect(window, nullptr, FALSE);
}

void CBoardScreen::DestroyControls() {}

void CBoardScreen::DrawItem(const DRAWITEMSTRUCT*, int) {
    // TODO(board): for ids up to 10005, draw button id - 10001 (state 2 when selected)
    //   and show the same row on the button's sprite.
}

void CBoardScreen::SetupButtons(HWND) {
    // TODO(board): fill the five board-button FrameSets and LoadImages of the group.
}

void CBoardScreen::PressButton(HWND window, int id) {
    // TODO(board): with the button windows: BM_SETSTATE 1 to the window of id,
    //   Sleep(125), BM_SETSTATE 0.
    PostMessageA(window, WM_COMMAND, id, 0);
}

void CBoardScreen::RedrawPageLabel(HWND) {
    // TODO(board): GetDC of the window, draw the page's label cell at (459, 704), ReleaseDC.
}
