/*
 * Drops chosen keys before other programs see them: Proc puts each key event to LockSwallowsKey
 * and returns 1 to swallow it, or passes it along the hook chain.
 */
#include "app/CKeyboardHook.h"

#include "app/Globals.h"
#include "base/Log.h"

bool LockSwallowsKey(DWORD virtualKey, bool altDown, bool gameActive) {
    if (!gameActive) return false;
    switch (virtualKey) {
    case VK_LWIN:
    case VK_RWIN:
        return true;
    case VK_TAB:
    case VK_ESCAPE:
        // Without Alt, Tab and Escape pass through to the game.
        return altDown;
    default:
        return false;
    }
}

LRESULT CALLBACK CKeyboardHook::Proc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (LockSwallowsKey(key->vkCode, (key->flags & LLKHF_ALTDOWN) != 0, appActive != 0)) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Windows calls a low-level hook on the thread that installed it, so that thread must keep
// handling messages. A repeated call keeps the one hook, leaving Remove a single handle to undo.
bool CKeyboardHook::Install() {
    if (hook) return true;
    hook = SetWindowsHookExW(WH_KEYBOARD_LL, Proc, GetModuleHandleW(nullptr), 0);
    if (!hook) LogMessage("CKeyboardHook::Install: no hook (%lu)", GetLastError());
    return hook != nullptr;
}

void CKeyboardHook::Remove() {
    if (!hook) return;
    UnhookWindowsHookEx(hook);
    hook = nullptr;
}
