#pragma once

// Which save file belongs to the page being shown; the page selector answers.
class CSaveSlots {
public:
    // "\save2\page01.sav" ... "\save2\page30.sav" for the current page; null when the
    // page has none.
    virtual const char* CurrentSaveSlot() const = 0;

protected:
    // Never deleted through this interface.
    ~CSaveSlots() = default;
};
