// The pointer side of the board view: picking up, dragging and dropping pieces, the
// clear command and the pressed look of the button sprites.
//
// A piece k is four sprites found by identifier: loose (looseBase + k), hole, placed
// and lifted. While idle the lifted sprite lies hidden 14, 7 from its loose piece, and
// a press is tested against those hidden shapes; a drag shows the lifted sprite in
// front of everything and hides the loose one.

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "anim/CCursorChoice.h"
#include "base/Log.h"
#include "game/Catalogue.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "sprites/CGridSprite.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

CSprite* CAnimView::PieceSprite(int base, int k) const {
    return document ? document->FindSprite(base + k) : 0;
}

void CAnimView::OnMouseMove(HWND, int x, int y) {
    if (dragging) {
        carry.Move(x, y);
        dragged->SetPosition(x - grabX, y - grabY);
        cursors->Apply();
        return;
    }
    const int shown = cursors->Selected();
    if (shown != CCursorChoice::Arrow && shown != CCursorChoice::Hand) return;
    if (!document) return;
    CSprite* s = document->sprites.HitTestPiece(x, y);
    if (!s) {
        cursors->Select(CCursorChoice::Arrow);
        return;
    }
    groups->current = s->GetId() - groups->liftedBase;
    CSprite* loose = PieceSprite(groups->looseBase, groups->current);
    groups->current = -1;
    // A placed piece, or one being dragged, cannot be picked up.
    if (!loose || loose->IsHidden()) return;
    cursors->Select(CCursorChoice::Hand);
    cursors->Apply();
}

void CAnimView::OnLButtonDown(HWND window, int x, int y) {
    EndPulse(window);
    if (!document) return;
    FinishSlide();
    if (dragging) {
        // The click that puts a carried piece down, by the rules of a drop.
        if (carry.IsCarrying()) {
            swallowRelease = true;
            Drop(window, x, y);
            EndDrag(window);
        }
        return;
    }
    dragged = document->sprites.HitTestPiece(x, y);
    if (!dragged) return;
    groups->current = dragged->GetId() - groups->liftedBase;
    CSprite* loose = PieceSprite(groups->looseBase, groups->current);
    if (!loose || loose->IsHidden()) {
        groups->current = -1;
        return;
    }
    loose->Hide();
    dragging = 1;
    dragged->SetZ(kDragZ);  // the list's observer brings it to the front
    dragged->Show();
    cursors->Select(CCursorChoice::SecondHand);
    cursors->Apply();
    // Centred on the pointer; the grab offset keeps that point under it while dragging.
    dragged->SetPosition(x - dragged->GetWidth() / 2, y - dragged->GetHeight() / 2);
    grabX = x - dragged->GetX();
    grabY = y - dragged->GetY();
    sounds->Play(window, SoundPickup);
    SetCapture(window);
    carry.Press(x, y);
    StartHint(GetTickCount());
}

void CAnimView::OnLButtonUp(HWND window, int x, int y) {
    if (swallowRelease) {
        swallowRelease = false;
        return;
    }
    // A tap: the piece stays in the hand. A carried piece waits for the next press.
    if (carry.IsCarrying()) return;
    if (dragging && carry.Release(x, y, tapToCarry)) {
        // No button is held now: a click on a board button reaches the button (which
        // puts the piece back as it turns the page or clears), not the board.
        ReleaseCapture();
        return;
    }
    Drop(window, x, y);
    EndDrag(window);
    ReleaseCapture();
    ClipCursor(0);
}

void CAnimView::Drop(HWND window, int x, int y) {
    if (groups->current == -1) return;
    StopHint();
    const DropResult result = dragged ? JudgeDrop(FactsOfDrop(x, y), helpingHand) : DropReturns;
    if (result == DropSlides) {
        // It glides in on the idle steps and is placed (and kept) when it arrives.
        StartSlide(window, GetTickCount());
        groups->current = -1;
        return;
    }
    const bool placing = result == DropPlaces;
    if (placing) {
        PlaceCurrent(window);
    } else {
        misses.Missed(groups->current);
        ReturnToLoose();
    }
    ParkLiftedPiece();
    groups->current = -1;
    // Every piece placed is kept at once: a crash, a power cut or Escape loses nothing.
    if (placing && document) document->SavePage();
}

void CAnimView::PlaceCurrent(HWND window) {
    PutPieceInHole();
    sounds->PlayPlaceSound(window);
    ++placedCount;
    misses.Placed(groups->current);
    if (IsPageComplete()) Celebrate(window);
}

DropFacts CAnimView::FactsOfDrop(int x, int y) {
    DropFacts facts{false, false, 0, 0, 0};
    if (!document || !dragged) return facts;
    CSprite* own = PieceSprite(groups->holeBase, groups->current);
    if (!own) return facts;
    CSprite* front = document->sprites.HitTestHole(x, y);
    facts.overOwnHoleBox = front == own;
    facts.overOwnHoleShape = own->HitTest(x, y) != 0;
    facts.dx = dragged->GetX() - kPlaceOffsetX - own->GetX();
    facts.dy = dragged->GetY() - kPlaceOffsetY - own->GetY();
    facts.pieceWidth = dragged->GetWidth();
    return facts;
}

bool CAnimView::IsOverOwnHole(int x, int y) {
    return JudgeDrop(FactsOfDrop(x, y), false) == DropPlaces;
}

void CAnimView::PutPieceInHole() {
    CSprite* hole = PieceSprite(groups->holeBase, groups->current);
    if (!hole) {
        // The line keeps its fixed wording (the base class's name and all): log readers
        // look for it as it is.
        LogMessage("CAnimViewBase::PutPieceInHole: sprite not found");
        return;
    }
    hole->Hide();
    if (CSprite* placed = PieceSprite(groups->placedBase, groups->current)) placed->Show();
}

void CAnimView::ReturnToLoose() {
    if (CSprite* loose = PieceSprite(groups->looseBase, groups->current)) loose->Show();
}

void CAnimView::ParkLiftedPiece() {
    CSprite* lifted = PieceSprite(groups->liftedBase, groups->current);
    if (!lifted) return;
    lifted->Hide();
    // Back over its loose piece, as the page's layout has the two (the loose piece may
    // lie elsewhere than the layout, as a save left it); it keeps its front z.
    const PageLayout* layout = GetPageLayout(pages->page);
    CSprite* loose = PieceSprite(groups->looseBase, groups->current);
    if (loose && layout && groups->current >= 0 && groups->current < groups->count) {
        const SpriteSpec& rest = layout->lists[PieceSetLifted][groups->current];
        const SpriteSpec& under = layout->lists[PieceSetLoose][groups->current];
        lifted->SetPosition(loose->GetX() + rest.x - under.x, loose->GetY() + rest.y - under.y);
    }
}

void CAnimView::EndDrag(HWND) {
    if (!dragging) return;
    ReleaseCapture();
    ClipCursor(0);
    dragging = 0;
    dragged = 0;
    carry.End();
    cursors->Select(CCursorChoice::Arrow);
}

void CAnimView::CancelDrag(HWND window) {
    FinishSlide();
    if (!dragging) return;
    if (groups->current != -1) {
        StopHint();
        ReturnToLoose();
        ParkLiftedPiece();
        groups->current = -1;
    }
    EndDrag(window);
}

void CAnimView::ClearBoard(HWND window) {
    EndCelebration(window);
    // A piece in the hand goes back with the others; left in the hand it would also lie
    // loose on the board once the loose pieces are shown. A carried piece goes back even
    // when there is nothing to clear.
    CancelDrag(window);
    if (placedCount == 0) return;
    sounds->Play(window, SoundClear);
    const int count = groups->count;
    for (int k = 0; k < count; ++k)
        if (CSprite* s = PieceSprite(groups->looseBase, k)) s->Show();
    for (int k = 0; k < count; ++k)
        if (CSprite* s = PieceSprite(groups->placedBase, k)) s->Hide();
    for (int k = 0; k < count; ++k)
        if (CSprite* s = PieceSprite(groups->holeBase, k)) s->Show();
    placedCount = 0;
    if (document) document->SavePage();
}

void CAnimView::SetSpriteRow(int id, int state) {
    CSprite* s = document ? document->FindSprite(id) : 0;
    if (!s || (state != 0 && state != 1)) return;
    // Only the button sprites (grid sprites) are asked for; a plain sprite has no rows.
    if (CGridSprite* grid = dynamic_cast<CGridSprite*>(s)) grid->SetRow(state);
}
