#pragma once

// A row of owner-drawn picture buttons on the main window: the windows made from a
// fixed table, their images, and the hooks on their window procedures.

#include <windows.h>

#include <cstdint>

#include "imaging/CPresentation.h"

class CButtonFaceSink;
class CButtonImage;
struct FrameSet;

struct ButtonDef {
    HWND hwnd;  // null in the table, filled by CreateButtons
    int32_t id; // control id, and the command it sends
    int32_t x, y, width, height;
};

// The game area a button covers (its window lies where the picture shows that area).
inline RECT ButtonArea(const ButtonDef& def) {
    return RECT{def.x, def.y, def.x + def.width, def.y + def.height};
}

// Puts what was just drawn on the screen before the caller blocks (the key press's
// wait with the button pushed). Windows draws a button face straight to the screen;
// Wine holds a window's drawing back until the thread next looks at its queue.
void ShowDrawingNow();

class CButtonGroup {
public:
    explicit CButtonGroup(int count);
    // Destroys the images; each group unhooks its records in its own destructor.
    virtual ~CButtonGroup();
    // Record i hooks button i's window.
    virtual void SubclassAll() = 0;
    virtual void UnsubclassAll() = 0;

    // Image i gets sets[i] and reads its picture (window: reference for the DIB).
    void LoadImages(const FrameSet* sets, HWND window);
    // Creates the button windows on `parent` from `table`, filling their handles, each
    // where the window's scaled picture shows its area (imaging/CPresentation.h); shown,
    // or hidden until ShowButtons.
    void CreateButtons(HWND parent, ButtonDef* table, bool shown = true);
    // Shows or hides every button window made, without drawing anything: what lies
    // under them is the parent's to paint (showing costs a fifth of making them).
    void ShowButtons(bool show);
    // Moves the existing button windows to where the picture now shows their areas.
    void PlaceButtons();

    CButtonImage* images;
    int32_t count;
    ButtonDef* defs = nullptr;

protected:
    // Draws button `index` in `state` through ShowState, or ShowStateAndNotify to
    // faces when that is given.
    void Draw(HDC dc, int state, int index, const POINT* point, CButtonFaceSink* faces);

private:
    CButtonGroup(const CButtonGroup&) = delete;
    CButtonGroup& operator=(const CButtonGroup&) = delete;
};

// The board's buttons: they repaint while held and keep the scene's button sprites
// (reached through faces) showing the same faces.
class CTrackingButtonGroup : public CButtonGroup {
public:
    CTrackingButtonGroup(int count, CButtonFaceSink* faces) : CButtonGroup(count), faces(faces) {}
    ~CTrackingButtonGroup() override;
    void SubclassAll() override;
    void UnsubclassAll() override;
    // point null means (0, 0).
    void DrawButton(HDC dc, int state, int index, const POINT* point = nullptr);

    CButtonFaceSink* faces;
};

// The title's play button.
class CPlainButtonGroup : public CButtonGroup {
public:
    explicit CPlainButtonGroup(int count) : CButtonGroup(count) {}
    ~CPlainButtonGroup() override;
    void SubclassAll() override;
    void UnsubclassAll() override;
    void DrawButton(HDC dc, int state, int index, const POINT* point = nullptr);
};

// Answers WM_DRAWITEM for button index of a group whose windows exist: its pushed face
// while the button reports itself selected, its up face otherwise, drawn where the main
// window's picture shows the button (CPresentation::DrawChild).
template <class Group>
void DrawItemButton(Group& group, const DRAWITEMSTRUCT* item, int index) {
    if (!group.defs || index < 0 || index >= group.count) return;
    const int state = (item->itemState & ODS_SELECTED) ? 2 : 0;
    CPresentation::Instance().DrawChild(item->hDC, ButtonArea(group.defs[index]),
                                        [&](HDC dc, int x, int y) {
                                            const POINT at = {x, y};
                                            group.DrawButton(dc, state, index, &at);
                                        });
}
