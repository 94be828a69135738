#pragma once

#include <windows.h>

#include "base/ScopedHandles.h"

// Owns one named-mutex handle (null until made), closed with the object.
class CNamedMutex {
public:
    CNamedMutex() = default;
    virtual ~CNamedMutex();

protected:
    ScopedHandle handle;
};

// The guard that lets one copy of the game run. Only the existence of the named
// mutex matters: it is released at once and its handle kept open until exit.
class CSingleInstance : public CNamedMutex {
public:
    ~CSingleInstance() override {}
    // 1 when this process may run; 0 when another copy owns the name "prefix"+"suffix".
    // In that case the other copy's window (sharedMainWindow) is brought to the front.
    // While one of that window's dialogs is open, the dialog is brought forward instead and
    // the window under it is left disabled.
    int IsFirstInstance(const char* prefix, const char* suffix);
};
