#include "game/CTitleScreen.h"

#include "app/Globals.h"
#include "game/ScreenImages.h"

namespace {

// Only the tile's top-left 8 x 8 pixels stay visible: each draw covers the previous
// one except that corner.
const int kTileStep = 8;
const POINT kPictureAt = {282, 150};  // the 460 x 468 picture centred on 1024 x 768

}  // namespace

void CTitleScreen::Enter(HWND window) {
    picture.SetFrameSet(&titlePictureFrames);
    tile.SetFrameSet(&titleTileFrames);
    picture.LoadFrames(window);
    tile.LoadFrames(window);
}

void CTitleScreen::Compose(HDC dc) {
    for (int y = 0; y < screenHeight; y += kTileStep)
        for (int x = 0; x < screenWidth; x += kTileStep) tile.DrawFrame(dc, 0, POINT{x, y});
    picture.DrawFrame(dc, 0, kPictureAt);
}

void CTitleScreen::Paint(HDC dc) {
    // Composed off screen and copied in one block, so the title never flickers.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, screenWidth, screenHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    Compose(memory);
    BitBlt(dc, 0, 0, screenWidth, screenHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void CTitleScreen::CreateControls(HWND window) {
    FillPlayButtonFrames();
    // The play button's window and image belong to the title's button group.
    InvalidateRect(window, nullptr, FALSE);
}

void CTitleScreen::DestroyControls() {}

void CTitleScreen::DrawItem(const DRAWITEMSTRUCT*, int) {}
