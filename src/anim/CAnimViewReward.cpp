// The reward side of the board view: when a drop places the last loose piece of a page,
// the fanfare plays and sparkles burst from the card for a moment. Only that drop starts
// it: a page built complete from its save file shows none.

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/ScreenLayout.h"
#include "game/CSoundEffects.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

bool CAnimView::IsPageComplete() const {
    if (groups->count <= 0) return false;
    for (int k = 0; k < groups->count; ++k) {
        const CSprite* loose = PieceSprite(groups->looseBase, k);
        if (loose && loose->IsVisible()) return false;
    }
    return true;
}

RECT CAnimView::PlayArea() const {
    RECT area;
    GetOffscreenRect(area);
    if (buttonBarTop < area.bottom) area.bottom = buttonBarTop;
    return area;
}

void CAnimView::Celebrate(HWND window) {
    sounds->PlayFanfare(window);
    RECT card = {0, 0, 0, 0};
    for (int k = 0; k < groups->count; ++k) {
        if (const CSprite* placed = PieceSprite(groups->placedBase, k)) {
            RECT r;
            placed->GetRect(r);
            card = RectUnion(card, r);
        }
    }
    celebration.Start(card, PlayArea(), GetTickCount());
}

void CAnimView::Animate(DWORD now) { celebration.Step(now); }

void CAnimView::EndCelebration(HWND window) {
    if (!celebration.IsRunning()) return;
    celebration.End();
    Redraw(window);
}
