#pragma once

#include <windows.h>

#include "anim/CCursorChoice.h"

// One cursor loaded from the program's resources; destroyed with the object.
class CAppCursor {
public:
    CAppCursor() : handle(nullptr) {}
    virtual ~CAppCursor();
    CAppCursor(const CAppCursor&) = delete;
    CAppCursor& operator=(const CAppCursor&) = delete;

    // Loads the named CURSOR resource at its default size; false when it is missing.
    bool Load(HINSTANCE instance, const char* name);

    // Owned: loaded by Load and destroyed with the CAppCursor (or by the next Load), so it
    // lives exactly as long as its object, which the cursor set keeps for the whole run.
    HCURSOR handle;
};

// The three cursors of the game and the kind in use. The view picks the kind, the
// window procedure applies it on every WM_SETCURSOR.
class CCursorSet : public CCursorChoice {
public:
    // The one process-wide set, made on first use.
    static CCursorSet* Instance();

    virtual ~CCursorSet() {}

    void Select(int kind) override { current = kind; }
    // Sets the system cursor to the selected kind's cursor.
    void Apply() const override;
    int Selected() const override { return current; }

    // The CURSOR resources of the three kinds, by kind.
    static const char* const resourceNames[3];

    CAppCursor cursors[3];
    int current = Arrow;
};
