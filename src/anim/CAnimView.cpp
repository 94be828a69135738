#include "anim/CAnimView.h"

#include "anim/CAnimDoc.h"
#include "base/Log.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "imaging/CDIBImage.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

CAnimView::CAnimView(CCursorChoice& cursors)
    : CAnimViewBase(1),
      document(0),
      dragging(0),
      dragged(0),
      grabX(0),
      grabY(0),
      cursors(&cursors),
      groups(&CPieceGroups::Instance()),
      pages(CPageSelector::Instance()),
      sounds(CSoundEffects::Instance()),
      placedCount(0) {
    celebration.SetView(this);
}

CAnimView::~CAnimView() {}

void CAnimView::SetDocument(CAnimDoc* doc) { document = doc; }

void CAnimView::Compose(const RECT* r) {
    // Without a background (or before the first one) there is nothing to draw on.
    CDIBImage* background = document ? document->background : 0;
    if (!offscreen || !background) return;
    RECT c;
    background->GetRect(c);
    if (r && !RectIntersect(*r, c, &c)) return;
    if (book.IsOpen()) {
        book.Draw(offscreen, c);
        return;
    }
    background->Blit(offscreen, c.left, c.top, c.right - c.left, c.bottom - c.top, c.left,
                     c.top, -1);
    CSpriteList& list = document->sprites;
    for (CSprite* s = list.First(); s; s = list.Next()) {
        // The hint lies over the board but under the piece in the hand.
        if (s == dragged && dragging) glow.Draw(offscreen, &c);
        if (s->IsVisible()) s->Draw(offscreen, &c);
    }
    holdRing.Draw(offscreen, &c);
    padlock.Draw(offscreen, &c);
    celebration.Draw(offscreen, &c);
    pulse.Draw(offscreen, &c);
}

int CAnimView::NewBackground(HWND window, const CDIBImage* background) {
    if (!CreateOffscreen(window, background)) {
        LogMessage("CAnimView::NewBackground Create failed");
        return 0;
    }
    RECT whole;
    background->GetRect(whole);
    AddDirtyRect(whole);
    placedCount = 0;
    // A new page shows nothing of the old one's reward (the whole board is redrawn anyway).
    celebration.End();
    pulse.End();
    // The scene is about to be replaced: no sprite of the old one may stay in use.
    if (dragging) EndDrag(window);
    dragged = 0;
    groups->current = -1;
    // Nothing of the old page's help stays: its sprites are gone.
    slide.Clear();
    glow.Stop();
    misses.Reset();
    swallowRelease = false;
    // The main window alone: the button windows on the board show the faces their
    // sprites draw over them, so having them paint themselves again only costs time.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    return 1;
}

void CAnimView::ReadBookAhead() {
    if (!dragging && !slide.IsOn()) book.ReadAhead();
}

void CAnimView::AddSprite(CSprite* sprite) {
    RECT r;
    sprite->GetRect(r);
    sprite->Announce(r);
}

void CAnimView::RefreshBackground(HWND window) {
    CDIBImage* background = document ? document->background : 0;
    if (!background) return;
    RECT whole;
    background->GetRect(whole);
    AddDirtyRect(whole);
    Redraw(window);
}
