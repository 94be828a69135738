#include "sprites/CSprite.h"

#include "base/Log.h"
#include "persistence/DeSerializer.h"
#include "persistence/Serializer.h"
#include "sprites/Clip.h"

CSprite::CSprite(int serial, int id, POINT position)
    : CDIBImage(32, 32), x(position.x), y(position.y), serial(serial), id(id) {}

void CSprite::GetRect(RECT& rect) const {
    rect = RECT{x, y, x + GetWidth(), y + GetHeight()};
}

RECT CSprite::CurrentRect() const {
    RECT rect;
    GetRect(rect);
    return rect;
}

void CSprite::Notify(int flags, const RECT& rect, const RECT* second) {
    if (observer) observer->SpriteChanged(this, flags, rect, second);
}

void CSprite::Draw(CDIBImage* destination, const RECT* clip) {
    if (!destination || !visible) return;
    RECT r = CurrentRect();
    if (!ClipForDrawing(r, clip, *destination)) return;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    CountKeyedDraw();
    if (mirrored)
        BlitMirrored(destination, r.left, r.top, w, h, r.left - x, r.top - y, transparentColor);
    else
        Blit(destination, r.left, r.top, w, h, r.left - x, r.top - y, transparentColor);
}

// Piece pictures never change once loaded, so their keyed blits may copy runs instead of
// testing every pixel. Recording the runs costs about two such tests, and a page turn
// loads every picture of the page while its first paint draws only the shown ones once:
// the runs wait for the second draw, which mostly comes with dragging.
void CSprite::CountKeyedDraw() {
    if (keyedDraws >= 2) return;
    if (++keyedDraws == 2) RecordKeySpans(transparentColor);
}

int CSprite::Loaded(int result) {
    if (result) {
        ResetTransparentColor();
        keyedDraws = 0;
        return 1;
    }
    // Whatever the image held before (the blank start-up image, or a half-read one)
    // must not be drawn or hit-tested under this sprite's name.
    Create(0, 0);
    return 0;
}

int CSprite::LoadFromFile(CFileBase& file) {
    if (Loaded(Read(file))) return 1;
    LogMessage("Failed to load Sprite; CFile");
    return 0;
}

int CSprite::LoadFromPath(const std::string& name) {
    if (Loaded(ReadPath(name))) return 1;
    LogMessage("Failed to load Sprite; LPSTR %s", name.c_str());
    return 0;
}

int CSprite::ShowPicture(const CDIBImage& picture) {
    if (Loaded(Borrow(picture))) return 1;
    LogMessage("Failed to load Sprite; kept picture");
    return 0;
}

int CSprite::TakePicture(CDIBImage& picture) {
    if (Loaded(TakeFrom(picture))) return 1;
    LogMessage("Failed to load Sprite; picture read ahead");
    return 0;
}

void CSprite::SetPosition(int newX, int newY) {
    const RECT before = CurrentRect();
    x = newX;
    y = newY;
    const RECT after = CurrentRect();
    Notify(SN_MOVED, before, &after);
}

void CSprite::SetZ(int newZ) {
    if (newZ == z) return;
    z = newZ;
    Notify(SN_ZORDER, CurrentRect());
}

int CSprite::ContainsPoint(int px, int py) const {
    return x < px && px < x + GetWidth() && y < py && py < y + GetHeight() ? 1 : 0;
}

int CSprite::HitTest(int px, int py) {
    if (!ContainsPoint(px, py)) return 0;
    int32_t colour = 0;
    const int read = mirrored ? GetMirroredPixel(px - x, py - y, colour)
                              : GetPixel(px - x, py - y, colour);
    return read && colour != transparentColor ? 1 : 0;
}

void CSprite::Announce(const RECT& rect) { Notify(SN_ADDED, rect); }

void CSprite::Show() {
    visible = 1;
    Notify(SN_REDRAW, CurrentRect());
}

void CSprite::Hide() {
    visible = 0;
    Notify(SN_REDRAW, CurrentRect());
}

void CSprite::SaveToFile(const std::string& path) {
    Serializer out(path);
    Serialize(out);
}

void CSprite::LoadSaved(const std::string& path) {
    LogMessage("CSprite::LoadSaved %s", path.c_str());
    DeSerializer in(path);
    DeSerialize(in);
}

SaveRecord CSprite::Record() const {
    SaveRecord record;
    record.id = id;
    record.x = x;
    record.y = y;
    record.z = z;
    record.visible = visible;
    record.mirrored = mirrored;
    return record;
}

void CSprite::Serialize(Serializer& out) { Record().Write(out); }

void CSprite::DeSerialize(DeSerializer& in) {
    SaveRecord record;
    record.Read(in);
    id = record.id;
    x = record.x;
    y = record.y;
    z = record.z;
    visible = record.visible;
    mirrored = record.mirrored;
}
