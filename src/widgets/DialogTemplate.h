#pragma once

// Layouts of the picture dialogs and the in-memory dialog templates made from them.
// The dialogs are not dialog resources: each time one is shown its template is
// written afresh, so the sizes follow the display's dialog base units.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Header of one layout. Sizes are in table units (two pixels each, see
// WriteDialogTemplate); x and y go to the template unchanged.
struct DialogDef {
    uint32_t style;
    uint8_t itemCount;  // 0 in the tables: the writer counts the items
    int16_t x, y;
    int16_t cx, cy;
    const wchar_t* menu;   // "" means no menu
    const wchar_t* klass;  // "" means the standard dialog class
    const wchar_t* title;
    uint16_t pointSize;    // pointSize and font only with DS_SETFONT
    const wchar_t* font;
};

// One control; a list ends with an entry whose klass is null. The creation
// data fields are kept for the record's shape; items are written without any.
struct DialogItemDef {
    int32_t x, y, cx, cy;  // table units
    uint32_t id;
    uint32_t style;
    const wchar_t* klass;
    const wchar_t* text;
    uint8_t creationBytes;
    uint8_t creationData[10];
};

#pragma pack(pop)

struct DialogLayout {
    DialogDef def;
    const DialogItemDef* items;  // null until FillDialogLayouts
};

// The grown-ups' picture fills the screen as the ending does; its many buttons come from
// a table above this folder, whose owner hooks their item list up before showing it.
enum { DialogLayoutOk = 0, DialogLayoutQuit = 1, DialogLayoutGrownUps = 2, DialogLayoutCount = 3 };

// Layout 0 (About, directions) and layout 1 (the ending) at the places of
// game/ids/DialogLayout.h, in its table units. The item lists are hooked up by
// FillDialogLayouts at start-up. The one table, made on first use.
DialogLayout* dialogLayouts();  // DialogLayoutCount of them
void FillDialogLayouts();

enum { DialogTemplateBytes = 4096 };

// Writes the DLGTEMPLATE of `layout` for dialog base units bx x by into `out`
// (`capacity` bytes, zero-filled by the caller, 4-byte aligned). Returns the
// bytes used, or 0 when the template would not fit.
size_t WriteDialogTemplate(const DialogLayout& layout, int bx, int by, void* out, size_t capacity);

// The template of layout n in fixed global memory (the caller frees it with
// GlobalFree), for the system font's base units; null when memory is short or
// n is not a layout.
HGLOBAL BuildDialogTemplate(int n);
// The same for a layout of the caller's own (a dialog outside the table).
HGLOBAL BuildDialogTemplate(const DialogLayout& layout);
