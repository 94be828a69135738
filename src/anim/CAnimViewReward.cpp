// The reward side of the board view: when a drop places the last loose piece of a page,
// the fanfare plays and the celebration runs over the card for a moment. Only that drop
// starts it: a page built complete from its save file shows none. When it has run out
// and the player then does nothing for a while, the next-page button pulses a few times.

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "game/ids/Commands.h"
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

namespace {

RECT NextPageButton() {
    for (const ScreenButton& b : boardButtons)
        if (b.commandId == ID_NEXTPAGE) return RECT{b.x, b.y, b.x + b.width, b.y + b.height};
    return RECT{0, 0, 0, 0};
}

}  // namespace

void CAnimView::Celebrate(HWND window) {
    sounds->PlayFanfare(window);
    RECT card = {0, 0, 0, 0};
    RECT last = {0, 0, 0, 0};
    for (int k = 0; k < groups->count; ++k) {
        if (const CSprite* placed = PieceSprite(groups->placedBase, k)) {
            RECT r;
            placed->GetRect(r);
            card = RectUnion(card, r);
            if (k == groups->current) last = r;
        }
    }
    pulse.End();
    celebration.Start(card, RectIsEmpty(last) ? card : last, PlayArea(), GetTickCount());
}

void CAnimView::Animate(DWORD now) {
    if (celebration.IsRunning()) {
        celebration.Step(now);
        if (!celebration.IsRunning()) pulse.Start(NextPageButton(), now + kPulseWait);
    }
    if (pulse.Step(now)) AddDirtyRect(pulse.Area());
    StepHelp(now);
}

void CAnimView::EndCelebration(HWND window) {
    if (!celebration.IsRunning() && !pulse.IsActive()) return;
    celebration.End();
    if (pulse.End()) AddDirtyRect(pulse.Area());
    Redraw(window);
}

void CAnimView::EndPulse(HWND window) {
    if (!pulse.IsActive()) return;
    if (pulse.End()) {
        AddDirtyRect(pulse.Area());
        Redraw(window);
    }
}
