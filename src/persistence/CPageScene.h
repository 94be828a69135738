#pragma once

#include <functional>
#include <vector>

#include "persistence/SaveRecord.h"

class CSerializable;

// What the page store needs of the scene whose sprites it saves and recreates. The
// board's document implements it; the store knows a sprite only by its id and its
// save record.
class CPageScene {
public:
    // The number of pieces the player has placed on the page.
    virtual int PlacedCount() const = 0;
    virtual void SetPlacedCount(int count) = 0;
    // False for a scene that was never built.
    virtual bool HasSprites() = 0;
    // Each sprite's id and save record, from the back of the scene to the front.
    virtual void ForEachSprite(const std::function<void(int id, CSerializable& record)>& visit) = 0;
    // The most save records the current page has; reading its save stops there.
    virtual int StoredSpriteLimit() = 0;
    // Recreates the current page from the records its save file gave, in their order,
    // made whole, with its placed count. Returns the records whose sprite could not be
    // made (an image that did not load).
    virtual std::vector<SaveRecord> RestoreSprites(const std::vector<SaveRecord>& records) = 0;

protected:
    // Never deleted through this interface.
    ~CPageScene() = default;
};
