#include "app/CLetterGesture.h"

#include <windows.h>

namespace {

bool IsModifier(unsigned key) {
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool CLetterGesture::Feed(unsigned key, bool ctrl, bool shift) {
    // Pressing the modifiers themselves, in either order, keeps the word going.
    if (IsModifier(key) || word.empty()) return false;
    if (!ctrl || !shift) {
        typed = 0;
        return false;
    }
    if (key == static_cast<unsigned char>(word[typed])) {
        if (++typed < word.size()) return false;
        typed = 0;
        return true;
    }
    // A wrong letter may still begin the word afresh.
    typed = key == static_cast<unsigned char>(word[0]) ? 1 : 0;
    return false;
}
