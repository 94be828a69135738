#pragma once

#include <functional>
#include <vector>

#include "persistence/SaveRecord.h"

class CSerializable;

// What the page store needs of the scene whose sprites it saves and recreates. The
// board's document implements it; the store knows a sprite only by its save record.
class CPageScene {
public:
    // The number of pieces the player has placed on the page, which a save writes. A
    // save's own count is not read back: the scene counts the placed pieces it restores.
    virtual int PlacedCount() const = 0;
    // False for a scene that was never built.
    virtual bool HasSprites() = 0;
    // Each sprite, as it writes itself and as its record is now, from the back of the
    // scene to the front.
    virtual void ForEachSprite(
        const std::function<void(CSerializable& sprite, const SaveRecord& record)>& visit) = 0;
    // The most save records the current page has; reading its save stops there.
    virtual int StoredSpriteLimit() = 0;
    // Recreates the current page from the records its save gave, in their order, made
    // whole, with its placed count.
    virtual void RestoreSprites(const std::vector<SaveRecord>& records) = 0;
    // The records of the current page whose sprite could not be made this run (an image
    // that did not load), as its save or its layout had them; a save keeps them.
    virtual const std::vector<SaveRecord>& UnmadeRecords() const = 0;

protected:
    // Never deleted through this interface.
    ~CPageScene() = default;
};
