// The help side of the board view: the hint a piece gets after missing its hole, the
// glide of a piece the helping hand takes in from nearby, and the marks of the child
// lock (the ring around a held button and the padlock on the page label).

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/ScreenLayout.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

void CAnimView::MarkDirty(const RECT& r) {
    if (r.right > r.left && r.bottom > r.top) AddDirtyRect(r);
}

void CAnimView::StartHint(DWORD now) {
    const int k = groups->current;
    if (k < 0 || !misses.HintDue(k)) return;
    CSprite* hole = PieceSprite(groups->holeBase, k);
    if (!hole) return;
    glow.Start(*hole, now);
    MarkDirty(glow.Bounds());
}

void CAnimView::StopHint() {
    if (!glow.IsOn()) return;
    MarkDirty(glow.Bounds());
    glow.Stop();
}

void CAnimView::StartSlide(HWND window, DWORD now) {
    const int k = groups->current;
    CSprite* hole = PieceSprite(groups->holeBase, k);
    if (!hole || !dragged) return;
    // To where the usual rule would have taken it exactly.
    const POINT to{hole->GetX() + kPlaceOffsetX, hole->GetY() + kPlaceOffsetY};
    slide.Start(k, POINT{dragged->GetX(), dragged->GetY()}, to, now);
    slideWindow = window;
}

void CAnimView::StepHelp(DWORD now) {
    if (glow.Step(now)) MarkDirty(glow.Bounds());
    if (!slide.IsOn()) return;
    CSprite* lifted = PieceSprite(groups->liftedBase, slide.Piece());
    if (!lifted) {
        slide.Clear();
        return;
    }
    const POINT at = slide.At(now);
    if (at.x != lifted->GetX() || at.y != lifted->GetY()) lifted->SetPosition(at.x, at.y);
    if (slide.Arrived(now)) FinishSlide();
}

void CAnimView::FinishSlide() {
    if (!slide.IsOn()) return;
    const int k = slide.Piece();
    slide.Clear();
    if (CSprite* lifted = PieceSprite(groups->liftedBase, k)) lifted->SetPosition(slide.To().x, slide.To().y);
    groups->current = k;
    PlaceCurrent(slideWindow);
    ParkLiftedPiece();
    groups->current = -1;
    // Kept at once, as every piece placed by a drop is.
    if (document) document->SavePage();
}

void CAnimView::ShowHoldRing(const RECT& button, double progress) {
    MarkDirty(holdRing.Bounds());
    holdRing.Show(button, progress);
    MarkDirty(holdRing.Bounds());
}

void CAnimView::HideHoldRing() {
    MarkDirty(holdRing.Bounds());
    holdRing.Hide();
}

void CAnimView::ShowPadlock(bool on) {
    MarkDirty(padlock.Bounds());
    if (on) {
        // In the label's top-right corner, clear of its number.
        padlock.Show(POINT{pageLabelStrip.x + pageLabelStrip.cellWidth - CPadlockMark::kWidth - 3,
                           pageLabelStrip.y + 3});
    } else {
        padlock.Hide();
    }
    MarkDirty(padlock.Bounds());
}
