#pragma once

#include "sprites/CDirtyRectSink.h"
#include "sprites/CSpriteObserver.h"

class CSpriteList;

// The observer of every sprite in a list: re-sorts a sprite whose z changed and hands
// every changed rectangle to the view as a dirty rectangle.
class CSpriteListObserver : public CSpriteObserver {
public:
    explicit CSpriteListObserver(CSpriteList* list) : list(list) {}

    // Only the first flag set, in the order z, moved, redraw, added, is acted on.
    void SpriteChanged(CSprite* sprite, int flags, const RECT& rect,
                       const RECT* second) override;

    // None until the application wires the view in; changes are then only re-sorted.
    void SetView(CDirtyRectSink* newView) { view = newView; }
    CDirtyRectSink* GetView() const { return view; }

private:
    void Dirty(const RECT& rect);

    CSpriteList* list;
    CDirtyRectSink* view = nullptr;
};
