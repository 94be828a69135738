/*
 * Keeps the scene's sprites in one vector sorted by z, walked from the end for drawing and
 * searched from the start for hit tests. A sprite's z change comes back through the observer to
 * Reorder, which removes the sprite and adds it again.
 */
#include "sprites/CSpriteList.h"

#include <algorithm>

#include "base/Log.h"

CSpriteList::CSpriteList() : observer(this), groups(&CPieceGroups::Instance()) {}

CSpriteList::~CSpriteList() { DeleteAll(); }

int CSpriteList::Add(CSprite* sprite) {
    sprite->SetObserver(&observer);
    sprites.insert(sprites.begin(), sprite);
    std::sort(sprites.begin(), sprites.end(),
              [](const CSprite* a, const CSprite* b) { return a->GetZ() < b->GetZ(); });
    // Counting from 11 keeps 10 free: a new sprite at 10 joining 11 and 12 yields 11, 12, 13, with
    // the new one in front.
    int next = 11;
    // AssignZ notifies nobody; SetZ would re-enter Add through Reorder during this loop.
    for (CSprite* s : sprites)
        if (s->GetZ() >= 10) s->AssignZ(next++);
    return 1;
}

CSprite* CSpriteList::Remove(CSprite* sprite) {
    const auto found = std::find(sprites.begin(), sprites.end(), sprite);
    if (found == sprites.end()) return nullptr;
    sprites.erase(found);
    sprite->SetObserver(nullptr);
    return sprite;
}

void CSpriteList::Reorder(CSprite* sprite) {
    if (Remove(sprite))
        Add(sprite);
    else
        LogMessage("CSpriteList::Reorder(): Unable to find sprite");
}

void CSpriteList::DeleteAll() {
    while (!sprites.empty()) {
        CSprite* front = sprites.front();
        sprites.erase(sprites.begin());
        delete front;
    }
    cursor = -1;
}

CSprite* CSpriteList::First() {
    cursor = static_cast<int>(sprites.size()) - 1;
    return cursor >= 0 ? sprites[cursor] : nullptr;
}

CSprite* CSpriteList::Next() {
    // At 0 the front sprite was already returned; -1 keeps later calls returning null.
    if (cursor <= 0) {
        cursor = -1;
        return nullptr;
    }
    return sprites[--cursor];
}

CSprite* CSpriteList::HitTestPiece(int px, int py) {
    for (CSprite* s : sprites)
        if (groups->IsLiftedId(s->GetId()) && s->HitTest(px, py)) return s;
    return nullptr;
}

CSprite* CSpriteList::HitTestHole(int px, int py) {
    for (CSprite* s : sprites)
        if (groups->IsHoleId(s->GetId()) && s->ContainsPoint(px, py)) return s;
    return nullptr;
}
