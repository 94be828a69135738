#pragma once

#include <windows.h>

// The system keys that would take a child out of the game while it is the active
// application: the Windows keys, Alt+Tab and Alt+Esc. (Ctrl+Alt+Del never reaches a
// program, and need not.)
bool LockSwallowsKey(DWORD virtualKey, bool altDown, bool gameActive);

// A low-level keyboard hook that swallows those keys. It is installed only while the
// child lock is on: every key of the whole desktop passes through it while it is.
class CKeyboardHook {
public:
    ~CKeyboardHook() { Remove(); }
    // True when the hook is in place afterwards.
    bool Install();
    void Remove();
    bool IsInstalled() const { return hook != nullptr; }

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam);
    // Held from Install to Remove, which the destructor also calls: the hook never
    // outlives its object.
    HHOOK hook = nullptr;
};
