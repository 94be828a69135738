#pragma once

#include <windows.h>

class CSprite;

// What changed, one flag per notification.
enum SpriteNotification {
    SN_ZORDER = 1,  // z changed; rect is the sprite's rectangle
    SN_MOVED = 2,   // position set (also to the same place); rect before, second after
    SN_REDRAW = 4,  // shown, hidden or another cell shown; rect is the sprite's rectangle
    SN_ADDED = 8,   // announced; rect is the one announced
};

// Receives every change of a sprite that needs a redraw or a re-sort. A sprite without
// an observer tells nobody.
class CSpriteObserver {
public:
    virtual void SpriteChanged(CSprite* sprite, int flags, const RECT& rect,
                               const RECT* second) = 0;

protected:
    ~CSpriteObserver() = default;
};
