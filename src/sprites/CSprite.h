#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "imaging/CDIBImage.h"
#include "persistence/CSerializable.h"
#include "persistence/SaveRecord.h"
#include "sprites/CSpriteObserver.h"

class CFileBase;

// One picture on the board: a piece in one of its guises, a hole, a button or the page
// label. It draws itself with one colour key (magenta) left out, answers pixel-accurate
// point tests, and tells its observer about every change that needs a redraw or a
// re-sort. Its save record is id, x, y, z, visible, mirrored.
class CSprite : public CDIBImage, public CSerializable {
public:
    static const int32_t kTransparent = 0xFF00FF;

    // Starts as a blank 32 x 32 image, until an image is loaded.
    explicit CSprite(int serial = 0, int id = 0, POINT position = POINT{0, 0});
    ~CSprite() override {}

    // The bounding rectangle x, y, x + width, y + height.
    void GetRect(RECT& rect) const override;
    virtual int GetX() const { return x; }
    virtual int GetY() const { return y; }
    virtual int GetZ() const { return z; }
    // Sets z without telling anyone (the sprite list's renumbering).
    virtual void AssignZ(int newZ) { z = newZ; }
    // Draws into destination, within clip when given. Hidden sprites draw nothing.
    virtual void Draw(CDIBImage* destination, const RECT* clip);
    // A failed load leaves the sprite without an image (0 x 0), so nothing stale is
    // ever drawn or hit; its creator is expected to delete it.
    virtual int LoadFromFile(CFileBase& file);
    virtual int LoadFromPath(const std::string& name);
    // The pixels of a picture kept by its reader shown as this sprite's image, not
    // copied (CDIBImage::Borrow): the picture must outlive the sprite.
    int ShowPicture(const CDIBImage& picture);
    // The image taken over from a picture read before, which is left empty.
    int TakePicture(CDIBImage& picture);
    virtual void ResetTransparentColor() { transparentColor = kTransparent; }
    virtual void SetPosition(int newX, int newY);
    virtual void SetZ(int newZ);
    // Strict on the left and top edge; a pixel of the key colour is no hit. Visibility
    // plays no part: a hidden sprite answers like a shown one.
    virtual int HitTest(int px, int py);
    virtual void SetObserver(CSpriteObserver* newObserver) { observer = newObserver; }
    virtual void Announce(const RECT& rect);
    virtual int GetSerial() const { return serial; }
    virtual int GetId() const { return id; }
    virtual int IsVisible() const { return visible; }
    virtual int IsShown() const { return visible; }
    virtual int IsHidden() const { return visible == 0 ? 1 : 0; }
    virtual void Show();
    virtual void Hide();
    // These three change the picture only at the next redraw of the sprite's area.
    virtual void SetVisible(int flag) { visible = flag; }
    virtual void ToggleMirror() { mirrored ^= 1; }
    virtual void SetMirror(int flag) { mirrored = flag; }
    virtual int IsMirrored() const { return mirrored; }
    // A file holding the save record alone. Stream errors (TextError) reach the caller.
    virtual void SaveToFile(const std::string& path);
    virtual void LoadSaved(const std::string& path);

    // The save record of the sprite as it is now.
    SaveRecord Record() const;
    void Serialize(Serializer& out) override;
    // Assigns the fields directly: nothing is notified. A record cut short changes nothing.
    void DeSerialize(DeSerializer& in) override;

    // The bounding-box part of HitTest alone, on the whole image.
    int ContainsPoint(int px, int py) const;

protected:
    void Notify(int flags, const RECT& rect, const RECT* second = nullptr);
    RECT CurrentRect() const;
    // Before each keyed draw: from the second draw of a picture on, its blits copy runs.
    void CountKeyedDraw();

    int32_t x;
    int32_t y;
    int32_t z = 10;
    int32_t transparentColor = kTransparent;
    CSpriteObserver* observer = nullptr;
    int32_t serial;
    int32_t id;
    int32_t visible = 1;
    int32_t mirrored = 0;

private:
    int Loaded(int result);

    // Keyed draws of the picture loaded, counted up to the one that records its runs.
    int32_t keyedDraws = 0;
};
