#pragma once

// The game's top-level logic: the mode, the switch between the two screens, the
// commands of the buttons and the keys that post them. The window procedure hands it every message
// it handles; the controller is the only place that switches screens, turns pages,
// opens dialogs and closes the window.

#include <windows.h>

#include <cstdint>

#include "app/CChildLock.h"
#include "app/CLetterGesture.h"
#include "app/CSleepyPicture.h"
#include "game/CBedtime.h"

class CCursorSet;
class CSoundEffects;
class CVolumeMidiOutPort;
struct GrownUpsButton;

class CAppController {
public:
    // The mode only moves forward: title, then board entered, then board painted.
    enum Mode {
        ModeTitle = 0,
        ModeEnteringBoard = 1,  // board is current, its first paint has not happened
        ModeBoard = 2,          // board keys work, the main loop runs the view's idle step
    };

    CAppController();
    // With the clock bedtime reads (a test's own).
    explicit CAppController(CTickClock& bedtimeClock);

    int OnCreate(HWND window, const CREATESTRUCTA* create);
    void OnPaint(HWND window);
    void OnClose(HWND window);
    // Windows asks whether the session may end, then says it ends: both times the page
    // and the options are written, as the game may be ended without another message.
    // The session may always end.
    void OnQueryEndSession(HWND window);
    void OnEndSession(HWND window, bool ending);
    // Logs the change and starts or stops the tune; on activation it also asks for the
    // window back full screen (UM_RESTOREWINDOW), in case the platform minimised it.
    void OnActivateApp(HWND window, int active);
    // The main window comes back full screen if it was minimised or lost its mode.
    void OnRestoreWindow(HWND window);
    void OnKeyDown(HWND window, unsigned key);
    // True when a system key is held back from the default window procedure (Alt+F4
    // under the child lock).
    bool HoldsBackSysKey(unsigned key) const { return lock.TakesSysKey(key); }
    void OnTimer(HWND window, UINT_PTR id);
    // 1 for the commands that were carried out here, 0 otherwise (quit only posts).
    int OnCommand(HWND window, int id);
    void OnMouseMove(HWND window, int x, int y);
    void OnLButtonDown(HWND window, int x, int y);
    void OnLButtonUp(HWND window, int x, int y);
    void OnDrawItem(const DRAWITEMSTRUCT* item, int id);
    // The client is now width x height: the picture is scaled to it from here on.
    void OnSize(HWND window, int width, int height);
    // Alt+Enter switches between full screen and a window (key: the virtual key pressed
    // with Alt; repeat: it is held down); true when the key was that one.
    bool OnSysKeyDown(HWND window, unsigned key, bool repeat);
    void OnCreateControls(HWND window);
    // (Re)starts the bedtime clock from the parent's choice in the options, counted from
    // now: at the start of the run and whenever the choice changes. When the time is up
    // the page is saved, the lullaby plays and the sleepy picture fades in; ten seconds
    // later the run ends as Quit ends it, but without the ending picture, which would wait
    // for a click. The parent's gesture during those seconds gives ten more minutes.
    void ApplyBedtime(HWND window);
    // After the board's first paint: the one-time directions, then the focus back.
    void OnFirstBoardPaint(HWND window);
    // Asks with the yes-or-no picture; on yes every page goes back to new (each page's
    // save replaced whole) and the board, when it is shown, shows its page new. The
    // options stay as they are. On no nothing changes.
    void StartAfresh(HWND window);
    // The loop found its queue empty, so what the last commands drew is on the screen:
    // the sound a page turn left waiting for that starts now, and the keys come back
    // to the board from the button clicked. Once the board has been painted, the
    // title's hidden play button is destroyed.
    void OnQueueEmpty(HWND window);

    // The picture book over the board (a click on the page label, or Home): every page
    // as a card, from the saves, the page shown saved first as a page turn saves it. A
    // click on a card turns to that page; Escape, Home or a click beside the cards goes
    // back to the page as it was. Meanwhile the board's buttons are hidden and its keys
    // do nothing; the child lock lets the book be opened and closed (Escape closes it,
    // never the game).
    void OpenBook(HWND window);
    bool IsBookOpen() const;
    // The grown-ups' picture over the title or the board, until it is closed (not while
    // the board is being entered: the directions come over its first paint).
    void OpenGrownUps(HWND window);
    // A press on one of its setting's buttons: the setting takes effect at once and the
    // options file keeps it.
    void ChooseGrownUps(HWND window, const GrownUpsButton& button);

    int mode;
    CCursorSet* cursors;
    CSoundEffects* sounds;
    CChildLock lock;
    // The tune's loudness is set here: the port the sequencer plays through.
    CVolumeMidiOutPort* musicPort;
    // Ctrl+Shift with P A R E N T opens the grown-ups' picture.
    CLetterGesture grownUpsWord{"PARENT"};
    // The sound kind to start at the next OnQueueEmpty, or -1.
    int soundWhenShown = -1;
    // Whether the next OnQueueEmpty takes the keyboard focus back to the window.
    bool focusWhenShown = false;
    // Asked on the main window's timer while it counts play; its sleepy picture reads it.
    CBedtime bedtime;
    CSleepyPicture sleepy{bedtime};
    // The end-to-end tests' short bedtime in seconds (testBedtimeVariable, read once in
    // OnCreate), 0 without one: it stands in for the minutes chosen, never for off.
    uint32_t testBedtimeSeconds = 0;
    static const UINT_PTR kBedtimeTimerId = 0x4244;
    static const UINT kBedtimeTickMs = 500;

private:
    void MakeCurrent(class CScreen* screen);
    void ShowDirectionsOnce(HWND window);
    void SaveOptions();
    void SaveProgress();
    void SwitchScreenChoice(HWND window);
    // Back to the board from the book: on page `page`, turned to as a page turn does;
    // with 0 or the page shown, to that page as it was.
    void CloseBook(HWND window, int page);
    // A press of the left button at a game point: true when it was the book's (on the
    // page label of the board, or anywhere while the book is open).
    bool BookTakesPress(HWND window, POINT at);

    // The press that opened or closed the book: its release is no one else's.
    bool swallowRelease = false;
    // The bedtime timer runs while the clock counts play, and only then.
    void FollowBedtime(HWND window);
    void OnBedtimeTick(HWND window);
    void GoToSleep(HWND window);
    // The two halves of the way out through Quit, around its picture: play stops (no hold,
    // no bedtime, nothing in the hand, no reward over the board); then the page and the
    // options are written (a page built in this run only), the tune stops and the window
    // goes.
    void StopPlay(HWND window);
    void EndRun(HWND window);
};
