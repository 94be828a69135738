#include "app/CCursorSet.h"

CAppCursor::~CAppCursor() {
    if (handle) DestroyCursor(handle);
}

bool CAppCursor::Load(HINSTANCE instance, const char* name) {
    if (handle) DestroyCursor(handle);
    handle = static_cast<HCURSOR>(LoadImageA(instance, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    return handle != nullptr;
}

const char* const CCursorSet::resourceNames[3] = {"ArrowCursor", "HandCursor", "HandCursor2"};

CCursorSet* CCursorSet::Instance() {
    // A function-local static: made on first use, destroyed at exit in reverse order
    // of creation with the other single instances.
    static CCursorSet set;
    return &set;
}

void CCursorSet::Apply() const {
    if (current >= 0 && current < 3) SetCursor(cursors[current].handle);
}
