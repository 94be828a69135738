#pragma once

#include <windows.h>

#include "persistence/CPageScene.h"
#include "sprites/CSpriteList.h"

class CAnimView;
class CDIBImage;
class CPieceGroups;
class CSprite;
struct SpriteSpec;

// The generic half of the board's scene: the background picture and the list of
// sprites in front of it, with the creation of sprites from image files and their
// lookup by identifier. Every new sprite is announced to the view, so it is drawn.
// The page store saves and recreates its sprites through CPageScene.
class CAnimDocBase : public CPageScene {
public:
    CAnimDocBase();
    virtual ~CAnimDocBase();

    // Deletes every sprite and the background.
    virtual void DeleteContents();

    // Replaces the background (deleting every sprite) and has the view rebuild its
    // off-screen picture. On success the document owns the image; on failure the
    // caller still does.
    int SetBackground(HWND window, CDIBImage* image);
    // Starts a new scene on the background held (deleting every sprite), without
    // reading it again; with none, the scene is emptied all the same, so a page whose
    // picture cannot be read is never built on top of the last one.
    void RestartScene(HWND window);

    // A plain sprite at a position, its image loaded from path; null when the image
    // cannot be loaded.
    CSprite* CreateSprite(const char* path, int id, POINT position);
    // The same with its image read before: the picture is taken over, not copied.
    CSprite* CreateSprite(CDIBImage& picture, int id, POINT position);
    void CreateGridSprite(const SpriteSpec& spec, const char* path, int id);
    // The same, showing a picture read before and kept for longer than the sprite lives
    // (CSprite::ShowPicture); none is made without one.
    void CreateGridSprite(const SpriteSpec& spec, const CDIBImage* picture, int id);

    // The sprite with that identifier (the back-most of several), or null.
    CSprite* FindSprite(int id);

    void SetView(CAnimView* animView) { view = animView; }

    // CPageScene. The placed count is the view's (0 without a view).
    int PlacedCount() const override;
    bool HasSprites() override { return sprites.First() != nullptr; }
    void ForEachSprite(
        const std::function<void(CSerializable& sprite, const SaveRecord& record)>& visit) override;

    CPieceGroups* groups;
    CDIBImage* background;
    CSpriteList sprites;
    CAnimView* view;
    // Serial number of the next sprite made; never reset, so no two sprites share one.
    int nextSerial;

protected:
    // Adds a freshly made sprite to the list and announces it to the view.
    void Enlist(CSprite* sprite);

private:
    // A plain sprite just made: enlisted when its image loaded, else deleted (null).
    CSprite* EnlistLoaded(CSprite* sprite, int loaded);
    // Divides a loaded grid sprite as spec says, places it and enlists it.
    void SetUpGridSprite(class CGridSprite* sprite, const SpriteSpec& spec);

    CAnimDocBase(const CAnimDocBase&) = delete;
    CAnimDocBase& operator=(const CAnimDocBase&) = delete;
};
