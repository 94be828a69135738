#pragma once

#include <functional>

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
    // Hands read a scratch sprite to fill from a save record; when read says it did,
    // recreates that sprite at the front, shown or hidden as recorded, and returns true.
    // A record whose id names no data file, or whose sprite cannot be made, is skipped.
    virtual bool ReadSprite(const std::function<bool(CSerializable& record)>& read) = 0;

protected:
    // Never deleted through this interface.
    ~CPageScene() = default;
};
