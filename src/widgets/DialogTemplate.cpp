/*
 * Holds the layouts of the picture dialogs and turns one into a dialog template in memory.
 * FillDialogLayouts has to run before the first two layouts are built, or they come out without
 * controls. BuildDialogTemplate then takes the system's dialog base units and has
 * WriteDialogTemplate convert the table units and write the fields in the order the dialog manager
 * reads them. TemplateWriter tracks the position and whether space ran out, which ends as a size
 * of 0 and a null handle.
 */
#include "widgets/DialogTemplate.h"

#include <cstring>
#include <cwchar>

#include "base/ScopedHandles.h"
#include "game/ids/DialogLayout.h"

namespace {

// The table's pixels in table units; every place is a whole number of them.
constexpr int16_t Units(int pixels) { return static_cast<int16_t>(pixels / dialogTableUnit); }

constexpr bool WholeUnits(const DialogPlace& p) {
    return p.width % dialogTableUnit == 0 && p.height % dialogTableUnit == 0 &&
           p.buttonX % dialogTableUnit == 0 && p.buttonY % dialogTableUnit == 0 &&
           p.buttonWidth % dialogTableUnit == 0 && p.buttonHeight % dialogTableUnit == 0;
}
static_assert(WholeUnits(okDialogPlace) && WholeUnits(quitDialogPlace),
              "a dialog place that is not a whole number of table units would move");

DialogItemDef ButtonAt(const DialogPlace& p) {
    return {Units(p.buttonX), Units(p.buttonY), Units(p.buttonWidth), Units(p.buttonHeight),
            IDOK, WS_VISIBLE | BS_OWNERDRAW, L"BUTTON", L"&OK", 0, {}};
}

// The position stays 0, 0 because PlaceOnPicture moves the dialog on WM_INITDIALOG.
DialogDef DialogOf(const DialogPlace& p) {
    return {WS_POPUP, 0, 0, 0, Units(p.width), Units(p.height), L"", L"", L"", 0, L""};
}

const DialogItemDef okLayoutItems[] = {
    ButtonAt(okDialogPlace),
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};

const DialogItemDef quitLayoutItems[] = {
    ButtonAt(quitDialogPlace),
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};

// Appends little-endian fields to the template buffer and remembers when the
// buffer ran out, so one check at the end covers every write.
class TemplateWriter {
public:
    TemplateWriter(void* out, size_t capacity)
        : base(static_cast<uint8_t*>(out)), capacity(capacity) {}

    void Word(uint16_t v) { Bytes(&v, 2); }
    void Dword(uint32_t v) { Bytes(&v, 4); }
    void String(const wchar_t* s) {
        if (!s) s = L"";
        Bytes(s, (std::wcslen(s) + 1) * sizeof(wchar_t));
    }
    // Rounds up to a multiple of 4: 30 becomes 32, and 32 stays. The skipped bytes are not
    // written, so they keep the zeros the caller filled in.
    void AlignDword() {
        size_t aligned = (used + 3) & ~size_t(3);
        if (aligned > capacity) overflow = true;
        else used = aligned;
    }
    size_t Offset() const { return used; }
    uint8_t* At(size_t offset) { return base + offset; }
    bool Overflowed() const { return overflow; }

private:
    void Bytes(const void* p, size_t n) {
        // used never exceeds capacity, so the subtraction cannot wrap. Once overflow is set, later
        // fields are refused even if they would fit, so no field follows a gap.
        if (overflow || n > capacity - used) {
            overflow = true;
            return;
        }
        std::memcpy(base + used, p, n);
        used += n;
    }

    uint8_t* base;
    size_t capacity;
    size_t used = 0;
    bool overflow = false;
};

}  // namespace

DialogLayout* dialogLayouts() {
    static DialogLayout layouts[DialogLayoutCount] = {
        {DialogOf(okDialogPlace), nullptr},
        {DialogOf(quitDialogPlace), nullptr},
        // The grown-ups' picture covers the screen; its buttons are its own table's.
        {{WS_POPUP, 0, 0, 0, Units(screenWidth), Units(screenHeight), L"", L"", L"", 0, L""}, nullptr},
    };
    return layouts;
}

void FillDialogLayouts() {
    dialogLayouts()[DialogLayoutOk].items = okLayoutItems;
    dialogLayouts()[DialogLayoutQuit].items = quitLayoutItems;
}

// A table unit is 8/bx horizontal and 16/by vertical dialog units; the dialog
// manager makes a dialog unit bx/4 and by/8 pixels, so a table unit is 2 pixels.
size_t WriteDialogTemplate(const DialogLayout& layout, int bx, int by, void* out, size_t capacity) {
    if (bx <= 0 || by <= 0) return 0;
    // With bx 8, 100 table units give 100 dialog units, or 100 * 8 / 4 = 200 pixels. With bx 7
    // they give 114, just under 200 pixels, as the division truncates.
    auto dx = [bx](int32_t v) { return static_cast<uint16_t>(v * 8 / bx); };
    auto dy = [by](int32_t v) { return static_cast<uint16_t>(v * 16 / by); };

    const DialogDef& def = layout.def;
    TemplateWriter w(out, capacity);
    w.Dword(def.style);
    w.Dword(0);  // extended style
    const size_t countOffset = w.Offset();
    w.Word(0);   // item count, raised per item below
    w.Word(static_cast<uint16_t>(def.x));
    w.Word(static_cast<uint16_t>(def.y));
    w.Word(dx(def.cx));
    w.Word(dy(def.cy));
    w.String(def.menu);
    w.String(def.klass);
    w.String(def.title);
    // Without this style the dialog manager goes straight on to the items, so a font written here
    // would be misread as the first of them.
    if (def.style & DS_SETFONT) {
        w.Word(def.pointSize);
        w.String(def.font);
    }

    uint16_t count = 0;
    for (const DialogItemDef* item = layout.items; item && item->klass; ++item) {
        // Each item has to start on a 4-byte boundary, while the strings before it can end on any
        // even offset.
        w.AlignDword();
        w.Dword(item->style | WS_CHILD);
        w.Dword(0);  // extended style
        w.Word(dx(item->x));
        w.Word(dy(item->y));
        w.Word(dx(item->cx));
        w.Word(dy(item->cy));
        w.Word(static_cast<uint16_t>(item->id));
        w.String(item->klass);
        w.String(item->text);
        w.Word(0);  // no creation data
        ++count;
    }
    if (w.Overflowed()) return 0;
    // The count is known only after the walk, so it goes into the word kept for it. The overflow
    // check comes first because that word may not have fitted.
    std::memcpy(w.At(countOffset), &count, sizeof count);
    return w.Offset();
}

HGLOBAL BuildDialogTemplate(int n) {
    if (n < 0 || n >= DialogLayoutCount) return nullptr;
    return BuildDialogTemplate(dialogLayouts()[n]);
}

HGLOBAL BuildDialogTemplate(const DialogLayout& layout) {
    const LONG units = GetDialogBaseUnits();
    const int bx = LOWORD(units), by = HIWORD(units);
    // For fixed memory the handle is the pointer itself, so it can be written to without locking.
    ScopedGlobal memory(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, DialogTemplateBytes));
    if (!memory.IsOpen() || !WriteDialogTemplate(layout, bx, by, memory.Get(), DialogTemplateBytes))
        return nullptr;
    return memory.Release();
}
