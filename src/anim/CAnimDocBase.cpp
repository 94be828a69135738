/*
 * Keeps one background and a list of sprites in step with the view that draws them. Setting or
 * restarting the background empties the list first; sprites are then made, loaded and enlisted one
 * by one, and the view is told of each. Without a view, sprites are still enlisted but a
 * background is refused.
 */
#include "anim/CAnimDocBase.h"

#include "anim/CAnimView.h"
#include "base/Log.h"
#include "game/Catalogue.h"
#include "imaging/CDIBImage.h"
#include "sprites/CGridSprite.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

CAnimDocBase::CAnimDocBase()
    : groups(&CPieceGroups::Instance()), background(0), view(0), nextSerial(0) {}

CAnimDocBase::~CAnimDocBase() { delete background; }

void CAnimDocBase::DeleteContents() {
    sprites.DeleteAll();
    delete background;
    background = 0;
}

// A null image returns before anything is touched, while the later failures leave the scene
// already emptied.
int CAnimDocBase::SetBackground(HWND window, CDIBImage* image) {
    if (!image) return 0;
    sprites.DeleteAll();
    delete background;
    background = 0;
    if (!view) {
        LogMessage("CAnimView not available in CAnimDocBase::SetBackground");
        return 0;
    }
    // Set before the view is called, because the view composes from this field; cleared again on
    // failure so that the caller can delete the image without a second delete here.
    background = image;
    if (!view->NewBackground(window, background)) {
        background = 0;
        return 0;
    }
    return 1;
}

void CAnimDocBase::RestartScene(HWND window) {
    // Detached first, since SetBackground deletes the background held and would otherwise destroy
    // the very image passed to it.
    CDIBImage* previous = background;
    background = 0;
    if (previous && SetBackground(window, previous)) return;
    delete previous;
    sprites.DeleteAll();
    // NewBackground normally zeroes the count; this covers the paths where it did not run or
    // failed.
    if (view) view->RestartCount(0);
}

void CAnimDocBase::Enlist(CSprite* sprite) {
    sprites.Add(sprite);
    if (view) view->AddSprite(sprite);
}

CSprite* CAnimDocBase::EnlistLoaded(CSprite* sprite, int loaded) {
    if (!loaded) {
        delete sprite;
        return 0;
    }
    Enlist(sprite);
    return sprite;
}

CSprite* CAnimDocBase::CreateSprite(const char* path, int id, POINT position) {
    // The serial is used up even when loading fails: if sprite 7 fails, the next is 8.
    CSprite* sprite = new CSprite(nextSerial++, id, position);
    return EnlistLoaded(sprite, sprite->LoadFromPath(path));
}

CSprite* CAnimDocBase::CreateSprite(CDIBImage& picture, int id, POINT position) {
    CSprite* sprite = new CSprite(nextSerial++, id, position);
    return EnlistLoaded(sprite, sprite->TakePicture(picture));
}

void CAnimDocBase::CreateGridSprite(const SpriteSpec& spec, const char* path, int id) {
    CGridSprite* sprite = new CGridSprite(nextSerial++, id);
    if (!sprite->LoadFromPath(path)) {
        delete sprite;
        return;
    }
    SetUpGridSprite(sprite, spec);
}

void CAnimDocBase::CreateGridSprite(const SpriteSpec& spec, const CDIBImage* picture, int id) {
    if (!picture) return;  // its reader has logged why
    CGridSprite* sprite = new CGridSprite(nextSerial++, id);
    if (!sprite->ShowPicture(*picture)) {
        delete sprite;
        return;
    }
    SetUpGridSprite(sprite, spec);
}

void CAnimDocBase::SetUpGridSprite(CGridSprite* sprite, const SpriteSpec& spec) {
    sprite->SetColumns(spec.columns);
    sprite->SetRows(spec.rows);
    sprite->SetColumn(spec.column);
    sprite->SetRow(spec.row);
    sprite->SetPosition(spec.x, spec.y);
    sprite->SetZ(spec.z);
    sprite->SetVisible(spec.visible);
    // Comes last because the view reads the sprite's rectangle as soon as it is enlisted.
    Enlist(sprite);
}

int CAnimDocBase::PlacedCount() const { return view ? view->placedCount : 0; }

void CAnimDocBase::ForEachSprite(
    const std::function<void(CSerializable& sprite, const SaveRecord& record)>& visit) {
    // The list itself keeps the walking position, so visit must not call FindSprite or HasSprites,
    // which restart it.
    for (CSprite* sprite = sprites.First(); sprite; sprite = sprites.Next()) visit(*sprite, sprite->Record());
}

CSprite* CAnimDocBase::FindSprite(int id) {
    for (CSprite* s = sprites.First(); s; s = sprites.Next()) {
        if (s->GetId() == id) return s;
    }
    return 0;
}
