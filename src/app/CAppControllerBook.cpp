// The controller's side of the picture book: opening it over the board, the presses it
// takes while open, and the way back to the board.

#include "app/CAppController.h"

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CCursorSet.h"
#include "app/Globals.h"
#include "game/ids/PageCount.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "game/PageProgress.h"
#include "game/ScreenImages.h"
#include "game/ScreenLayout.h"
#include "screens/CBoardScreen.h"
#include "persistence/PuzzleFileOps.h"

namespace {

// The board's button windows would lie over the book and act on the board behind it.
void ShowBoardButtons(bool show) {
    for (int i = 0; i < boardButtonCount; ++i)
        if (HWND button = boardButtonDefs()[i].hwnd) ShowWindow(button, show ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

bool CAppController::IsBookOpen() const { return view.book.IsOpen(); }

void CAppController::OpenBook(HWND window) {
    if (mode != ModeBoard || view.book.IsOpen()) return;
    // As a page turn leaves the page: a piece in the hand goes back where it lay, the
    // reward and the next-page button's pulse end, and the page is saved, so its card
    // shows it as it is.
    view.CancelDrag(window);
    view.EndCelebration(window);
    view.EndPulse(window);
    document.SavePage();
    if (!view.book.Open(document.background, ReadAllPageProgress(PageSaveFiles()))) return;
    ShowBoardButtons(false);
    cursors->Select(CCursorSet::Arrow);
    cursors->Apply();
    view.RefreshBackground(window);
}

void CAppController::CloseBook(HWND window, int page) {
    if (!view.book.IsOpen()) return;
    view.book.Close();
    ShowBoardButtons(true);
    CPageSelector* pages = CPageSelector::Instance();
    if (page >= 1 && page <= pageCount && page != pages->page) {
        sounds->Play(window, SoundChangePage);
        document.GoToPage(window, page);
        boardScreen.RedrawPageLabel(window);
    } else {
        view.RefreshBackground(window);
    }
    SetFocus(window);
}

bool CAppController::BookTakesPress(HWND window, POINT at) {
    const RECT label{pageLabelStrip.x, pageLabelStrip.y, pageLabelStrip.x + pageLabelStrip.cellWidth,
                     pageLabelStrip.y + pageLabelStrip.cellHeight};
    if (IsBookOpen()) {
        // Beside the cards is the way back.
        CloseBook(window, view.book.PageAt(at.x, at.y));
    } else if (mode == ModeBoard && PtInRect(&label, at)) {
        // A carried piece goes back, as on a button.
        OpenBook(window);
    } else {
        return false;
    }
    // Its release is no one else's.
    swallowRelease = true;
    return true;
}
