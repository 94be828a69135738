#include "screens/CTitleScreen.h"

#include <algorithm>

#include "game/ids/Commands.h"
#include "base/ScopedHandles.h"
#include "game/ids/ScreenSize.h"
#include "game/ScreenImages.h"
#include "imaging/CPresentation.h"
#include "widgets/ButtonGroup.h"

void CTitleScreen::Enter(HWND window) {
    picture.SetFrameSet(&titlePictureFrames());
    tile.SetFrameSet(&titleTileFrames());
    picture.LoadFrames(window);
    tile.LoadFrames(window);
}

void CTitleScreen::Compose(HDC dc) {
    // The same picture as drawing the whole tile at every step, for a handful of copies
    // instead of twelve thousand: one corner, then the filled part doubled across and down.
    const struct FrameRect corner = {0, 0, tileStep, tileStep};
    tile.DrawPart(dc, POINT{0, 0}, corner);
    for (int w = tileStep; w < screenWidth; w *= 2)
        BitBlt(dc, w, 0, std::min(w, screenWidth - w), tileStep, dc, 0, 0, SRCCOPY);
    for (int h = tileStep; h < screenHeight; h *= 2)
        BitBlt(dc, 0, h, screenWidth, std::min(h, screenHeight - h), dc, 0, 0, SRCCOPY);
    picture.DrawFrame(dc, 0, POINT{titlePicture.x, titlePicture.y});
}

void CTitleScreen::Paint(HDC dc) {
    const RECT whole = {0, 0, screenWidth, screenHeight};
    CPresentation& presentation = CPresentation::Instance();
    HDC surface = presentation.Surface(dc);
    if (surface != dc) {  // already off screen: composed there, then shown scaled
        Compose(surface);
        presentation.Present(dc, whole);
        return;
    }
    // Composed off screen and copied in one block, so the title never flickers.
    ScopedMemoryDC memory(dc);
    ScopedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, screenWidth, screenHeight));
    ScopedSelectObject select(memory.Get(), bitmap.Get());
    Compose(memory.Get());
    BitBlt(dc, 0, 0, screenWidth, screenHeight, memory.Get(), 0, 0, SRCCOPY);
}

void CTitleScreen::CreateControls(HWND window) {
    FillPlayButtonFrames();
    buttons.LoadImages(&playButtonFrames(), window);
    buttons.CreateButtons(window, titleButtonDefs());
    buttons.SubclassAll();
    InvalidateRect(window, nullptr, FALSE);
}

void CTitleScreen::HideControls() { buttons.ShowButtons(false); }

void CTitleScreen::DestroyControls() {
    // Its hook goes with the window (on WM_NCDESTROY).
    HWND& button = titleButtonDefs()[0].hwnd;
    if (!button) return;
    DestroyWindow(button);
    button = nullptr;
}

void CTitleScreen::DrawItem(const DRAWITEMSTRUCT* item, int id) {
    DrawItemButton(buttons, item, id - ID_PLAY);
}
