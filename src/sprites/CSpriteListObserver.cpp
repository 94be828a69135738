/*
 * Turns a sprite's notification into a re-sort of the list, dirty rectangles for the view, or
 * both.
 */
#include "sprites/CSpriteListObserver.h"

#include "sprites/CSpriteList.h"

void CSpriteListObserver::Dirty(const RECT& rect) {
    if (view) view->AddDirtyRect(rect);
}

void CSpriteListObserver::SpriteChanged(CSprite* sprite, int flags, const RECT& rect,
                                        const RECT* second) {
    if (flags & SN_ZORDER) {
        list->Reorder(sprite);
        Dirty(rect);
    } else if (flags & SN_MOVED) {
        // The area left behind needs recomposing as well as the one now covered.
        Dirty(rect);
        if (second) Dirty(*second);
    } else if (flags & (SN_REDRAW | SN_ADDED)) {
        Dirty(rect);
    }
}
