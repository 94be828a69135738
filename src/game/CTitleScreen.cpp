#include "game/CTitleScreen.h"

#include "app/Globals.h"

// TODO(board): the pictures (picture, tile: CFramedDIBSection) and the play button
//   (the title's CPlainButtonGroup) join this screen with the imaging and widget code.

void CTitleScreen::Enter(HWND) {
    // TODO(board): point picture and tile at their FrameSets and LoadFrames both.
}

void CTitleScreen::Paint(HDC dc) {
    // Composed off screen and copied in one block, so the title never flickers.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, screenWidth, screenHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // TODO(board): tile frame 0 of tile every 8 pixels, then frame 0 of picture at
    //   (282, 150).
    BitBlt(dc, 0, 0, screenWidth, screenHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void CTitleScreen::CreateControls(HWND window) {
    // TODO(board): fill the play-button FrameSet, LoadImages, CreateButtons, SubclassAll.
    InvalidateRect(window, nullptr, FALSE);
}

void CTitleScreen::DestroyControls() {
    // TODO(board): destroy the play button's window once, and forget its handle.
}

void CTitleScreen::DrawItem(const DRAWITEMSTRUCT*, int) {
    // TODO(board): the title button group draws button id - 10000, state 2 when selected.
}
