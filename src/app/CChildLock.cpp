/*
 * Decides from key messages and a timer when quit and clear may go through. TakesKey flips the
 * lock when the word is complete and saves the choice, while Set brings the hook, timer and
 * padlock into line. OnTimer samples what is held, lets Tick advance the two hold timers, then
 * draws the ring from those same timers, so ring and granted command agree.
 */
#include "app/CChildLock.h"

#include "anim/CAnimView.h"
#include "app/Globals.h"
#include "game/ids/Commands.h"
#include "base/Log.h"
#include "game/ScreenImages.h"
#include "persistence/CInitialization.h"

namespace {

// The high bit of GetKeyState means down, which makes the SHORT negative.
bool KeyHeld(int key) { return GetKeyState(key) < 0; }

// The board button of command id is shown pushed: the left button is held on it.
bool ButtonPushed(int id) {
    // Command ids from ID_QUIT on run parallel to the button table: ID_QUIT gives 0, ID_QUIT + 2
    // gives 2. An id outside the table counts as not pushed.
    const int index = id - ID_QUIT;
    HWND button = index >= 0 && index < boardButtonCount ? boardButtonDefs()[index].hwnd : nullptr;
    return button && (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

// Needs the id of a board button, as the index is not checked; ShowRing passes only ID_QUIT or
// ID_CLEAR.
RECT ButtonRect(int id) {
    const ScreenButton& b = boardButtons[id - ID_QUIT];
    return RECT{b.x, b.y, b.x + b.width, b.y + b.height};
}

}  // namespace

void CChildLock::Set(HWND window, bool turnOn) {
    on = turnOn;
    // A hold begun before the change must not carry over, or its old start time would count
    // towards the new one.
    quitHold.Reset();
    clearHold.Reset();
    if (on) {
        hook.Install();
        SetTimer(window, kTimerId, kTickMs, nullptr);
    } else {
        hook.Remove();
        KillTimer(window, kTimerId);
        if (ringShown) view.HideHoldRing();
        ringShown = false;
    }
    view.ShowPadlock(on);
    LogMessage("CChildLock::Set: %s", on ? "on" : "off");
}

bool CChildLock::TakesKey(HWND window, unsigned key, bool ctrl, bool shift) {
    if (word.Feed(key, ctrl, shift)) {
        Set(window, !on);
        CInitialization* options = CInitialization::Instance();
        // Set has already changed on, so this stores the new choice.
        options->childLock = on ? 1 : 0;
        options->Save();
        return true;
    }
    if (ctrl && shift) return true;
    return on && (key == VK_ESCAPE || key == 'Q' || key == 'C');
}

bool CChildLock::Blocks(int command) const { return on && (command == ID_QUIT || command == ID_CLEAR); }

int CChildLock::Tick(bool quitHeld, bool clearHeld, DWORD now) {
    if (!on) return 0;
    // Leaving comes first when both are held.
    if (quitHold.Update(quitHeld, now)) return ID_QUIT;
    // Pressing quit during a clear hold feeds false here, which resets the clear hold; it starts
    // again from zero once quit is let go.
    if (clearHold.Update(clearHeld && !quitHold.IsHeld(), now)) return ID_CLEAR;
    return 0;
}

int CChildLock::HoldingCommand() const {
    if (quitHold.IsHeld()) return ID_QUIT;
    if (clearHold.IsHeld()) return ID_CLEAR;
    return 0;
}

double CChildLock::HoldProgress(DWORD now) const {
    const int command = HoldingCommand();
    if (command == ID_QUIT) return quitHold.Progress(now);
    if (command == ID_CLEAR) return clearHold.Progress(now);
    return 0;
}

int CChildLock::OnTimer(HWND window, bool onBoard, DWORD now) {
    if (!on) return 0;
    // A disabled window makes both values below false, so a hold under way is dropped, not paused.
    const bool ready = IsWindowEnabled(window) != 0;
    const bool quitHeld = ready && (KeyHeld('Q') || (KeyHeld(VK_F4) && KeyHeld(VK_MENU)) ||
                                    (onBoard && ButtonPushed(ID_QUIT)));
    const bool clearHeld = ready && onBoard && (KeyHeld('C') || ButtonPushed(ID_CLEAR));
    const int granted = Tick(quitHeld, clearHeld, now);
    if (onBoard) ShowRing(now);
    return granted;
}

void CChildLock::ShowRing(DWORD now) {
    const int command = HoldingCommand();
    if (command) {
        view.ShowHoldRing(ButtonRect(command), HoldProgress(now));
        ringShown = true;
    } else if (ringShown) {
        view.HideHoldRing();
        ringShown = false;
    }
}

void CChildLock::Stop(HWND window) {
    KillTimer(window, kTimerId);
    hook.Remove();
    if (ringShown) view.HideHoldRing();
    ringShown = false;
}
