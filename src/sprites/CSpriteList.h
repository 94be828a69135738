#pragma once

#include <vector>

#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"
#include "sprites/CSpriteListObserver.h"

// Every sprite of the scene, owned, from front (nearest the viewer, drawn last) to back.
//
// Ordering invariant, true after every Add: ascending z from front to back, and the
// sprites with z 10 or more carry 11, 12, 13, ... from front to back. Sprites with z 9
// or less keep their own values and so always lie in front of the others; a new sprite
// with z 10 becomes the front-most of the ordinary layer.
class CSpriteList {
public:
    CSpriteList();
    virtual ~CSpriteList();

    // Takes ownership and gives the sprite this list's observer. Always 1.
    int Add(CSprite* sprite);
    // Takes the sprite out without deleting it and clears its observer; the caller owns
    // it again. None when it is not in the list.
    CSprite* Remove(CSprite* sprite);
    // Puts a sprite whose z changed back in order.
    void Reorder(CSprite* sprite);
    // Deletes every sprite, front first.
    void DeleteAll();

    // A walk from back to front, the drawing order: First gives the back sprite, each
    // Next the one in front of the last. None at the end or on an empty list. There is
    // one cursor per list, so walks must not be nested.
    CSprite* First();
    CSprite* Next();

    // The front-most lifted piece opaque at the point; hidden ones count, since lifted
    // pieces are normally hidden.
    CSprite* HitTestPiece(int px, int py);
    // The front-most hole whose box holds the point, transparent pixels included.
    CSprite* HitTestHole(int px, int py);

    CSpriteListObserver& GetObserver() { return observer; }
    void SetView(CDirtyRectSink* view) { observer.SetView(view); }

private:
    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    std::vector<CSprite*> sprites;  // front first
    CSpriteListObserver observer;
    int cursor = -1;                // index of the sprite the walk returned last
    CPieceGroups* groups;
};
