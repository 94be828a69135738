#include "screens/CBoardScreen.h"

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/ids/Commands.h"
#include "game/CPageSelector.h"
#include "game/ScreenImages.h"
#include "imaging/CPresentation.h"
#include "widgets/ButtonGroup.h"

namespace {

// How long a key's press shows the button pushed before its command runs.
const DWORD kPressMilliseconds = 125;

// The button windows are there on window, made behind the title.
bool ControlsMadeOn(HWND window) {
    const HWND first = boardButtonDefs()[0].hwnd;
    return first && IsWindow(first) && GetParent(first) == window;
}

}  // namespace

void CBoardScreen::ReadLabel(HWND window) {
    label.SetFrameSet(&pageLabelFrames());
    label.LoadFrames(window);
}

void CBoardScreen::Enter(HWND window) {
    // Read again when it could not be read at start.
    if (!label.GetBitmap()) ReadLabel(window);
    pages = CPageSelector::Instance();
    boardWindow = window;
    document.BuildScene(window);
}

void CBoardScreen::DrawLabel(HDC dc) {
    if (!pages) return;
    CPresentation& presentation = CPresentation::Instance();
    HDC surface = presentation.Surface(dc);
    label.DrawFrame(surface, pages->page, POINT{pageLabelStrip.x, pageLabelStrip.y});
    if (surface != dc)
        presentation.Present(dc, RECT{pageLabelStrip.x, pageLabelStrip.y,
                                      pageLabelStrip.x + pageLabelStrip.cellWidth,
                                      pageLabelStrip.y + pageLabelStrip.cellHeight});
    // The cell drawn straight to the window covers the padlock the view draws on the
    // label; the next redraw brings it back.
    if (view.padlock.IsShown()) view.AddDirtyRect(view.padlock.Bounds());
}

void CBoardScreen::Paint(HDC dc) {
    view.RefreshBackground(boardWindow);
    // The book covers the label too.
    if (!view.book.IsOpen()) DrawLabel(dc);
}

void CBoardScreen::MakeControls(HWND window) {
    buttons.CreateButtons(window, boardButtonDefs(), false);
    buttons.SubclassAll();
}

void CBoardScreen::CreateControls(HWND window) {
    if (!ControlsMadeOn(window)) MakeControls(window);
    // The board's paint, which follows, draws every button's face from its sprite
    // where the button lies: a first paint of each button window would only draw the
    // same face again. They paint themselves from their first press on.
    buttons.ShowButtons(true);
    for (const ButtonDef& def : boardButtonDefs())
        if (def.hwnd) ValidateRect(def.hwnd, nullptr);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

void CBoardScreen::DestroyControls() {}

void CBoardScreen::DrawItem(const DRAWITEMSTRUCT* item, int id) {
    if (id > ID_CLEAR) return;
    // The tracking group also shows the same face on the button's scene sprite.
    DrawItemButton(buttons, item, id - ID_QUIT);
}

void CBoardScreen::SetupButtons(HWND window) {
    FillBoardButtonFrames();
    buttons.LoadImages(boardButtonFrames(), window);
}

void CBoardScreen::PressButton(HWND window, int id) {
    const int index = id - ID_QUIT;
    HWND button = index >= 0 && index < boardButtonCount ? boardButtonDefs()[index].hwnd : nullptr;
    if (button) {
        SendMessageA(button, BM_SETSTATE, 1, 0);
        ShowDrawingNow();
    }
    Sleep(kPressMilliseconds);
    if (button) {
        SendMessageA(button, BM_SETSTATE, 0, 0);
        ShowDrawingNow();
    }
    PostMessageA(window, WM_COMMAND, id, 0);
}

void CBoardScreen::RedrawPageLabel(HWND window) {
    // Drawn with the rest of the new page in its paint, once: a new background has the
    // whole board painted anyway, and without one the label still shows the page.
    const RECT cell = CPresentation::Instance().ToClient(
        RECT{pageLabelStrip.x, pageLabelStrip.y, pageLabelStrip.x + pageLabelStrip.cellWidth,
             pageLabelStrip.y + pageLabelStrip.cellHeight});
    InvalidateRect(window, &cell, FALSE);
}
