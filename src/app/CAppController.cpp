#include "app/CAppController.h"

#include <string>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/AboutDialog.h"
#include "app/CCursorSet.h"
#include "app/CFullScreenWindow.h"
#include "game/ids/Commands.h"
#include "app/Globals.h"
#include "app/TabletGestures.h"
#include "base/Log.h"
#include "game/ids/PageCount.h"
#include "screens/CBoardScreen.h"
#include "game/SystemTickClock.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "game/FreshStart.h"
#include "game/FreshStartLayout.h"
#include "game/ScreenLayout.h"
#include "screens/CTitleScreen.h"
#include "imaging/CPresentation.h"
#include "music/CMusicPlayer.h"
#include "music/VolumeMidiOutPort.h"
#include "persistence/CInitialization.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "widgets/ButtonGroup.h"
#include "widgets/ButtonSubclass.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PictureDialog.h"
#include "widgets/YesNoDialog.h"

CAppController::CAppController() : CAppController(CSystemTickClock::Instance()) {}

CAppController::CAppController(CTickClock& bedtimeClock)
    : mode(ModeTitle),
      cursors(CCursorSet::Instance()),
      sounds(CSoundEffects::Instance()),
      musicPort(&CVolumeMidiOutPort::Instance()),
      bedtime(bedtimeClock) {}

void CAppController::MakeCurrent(CScreen* screen) {
    previousScreen = currentScreen;
    currentScreen = screen;
}

int CAppController::OnCreate(HWND window, const CREATESTRUCTA* create) {
    // The same folder WinMain checked; taken again here for whoever creates the window
    // without it (the tests).
    CaptureGameFolder();
    std::string directory;
    MakePath(directory, "");
    EnsureDirectory(directory + "\\save2");
    CInitialization* options = CInitialization::Instance();
    options->SetDirectory(directory);  // loads or writes "\options2.dta"
    // The board opens on the page the player last saw; the music follows the switch the
    // player left, before anything starts it.
    CPageSelector::Instance()->page = options->lastPage;
    musicPort->SetVolume(options->musicVolume);
    sounds->SetVolume(options->soundVolume);
    musicPlayer.SetMusicOn(options->musicOn, window);
    // The choices for small hands, as the parent left them.
    view.helpingHand = options->helpingHand != 0;
    view.tapToCarry = options->tapToCarry != 0;
    lock.Set(window, options->childLock != 0);
    char testSeconds[16] = {};
    const DWORD length = GetEnvironmentVariableA(testBedtimeVariable, testSeconds, sizeof testSeconds);
    testBedtimeSeconds = length < sizeof testSeconds ? TestBedtimeSeconds(testSeconds) : 0;
    ApplyBedtime(window);
    OptOutOfTabletGestures(window);
    MakeCurrent(&titleScreen);
    titleScreen.Enter(window);
    boardScreen.SetupButtons(window);
    // Behind the title: Play then reads only the pieces of its page (which the loop
    // reads too while the title waits), and its paint finds the view's off-screen
    // picture made.
    boardScreen.ReadLabel(window);
    document.ReadBoardPictures();
    view.PrepareOffscreen(window, document.pictures.Background());
    // The play button is made once this message is done and the loop runs.
    PostMessageA(window, UM_CREATECONTROLS_TITLE, 0, 0);
    HINSTANCE instance = create ? create->hInstance : GetModuleHandleA(nullptr);
    for (int kind = CCursorSet::Arrow; kind <= CCursorSet::SecondHand; ++kind)
        cursors->cursors[kind].Load(instance, CCursorSet::resourceNames[kind]);
    cursors->Select(CCursorSet::Arrow);
    SetButtonCursor(cursors->cursors[CCursorSet::Arrow].handle);
    return 0;
}

void CAppController::OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (currentScreen) currentScreen->Paint(dc);
    CPresentation::Instance().PaintBars(
        dc, RGB(tableColour >> 16, (tableColour >> 8) & 0xFF, tableColour & 0xFF));
    EndPaint(window, &paint);
    // The board has been painted once: what follows it waits until painting is over.
    if (mode == ModeEnteringBoard) {
        mode = ModeBoard;
        PostMessageA(window, UM_FIRSTBOARDPAINT, 0, 0);
    }
}

void CAppController::OnQueueEmpty(HWND window) {
    if (mode == ModeBoard) titleScreen.DestroyControls();
    if (focusWhenShown) {
        focusWhenShown = false;
        if (GetFocus() != window) SetFocus(window);
    }
    if (soundWhenShown < 0) return;
    const int kind = soundWhenShown;
    soundWhenShown = -1;
    sounds->Play(window, kind);
}

void CAppController::OnFirstBoardPaint(HWND window) {
    ShowDirectionsOnce(window);
    SetFocus(window);
}

// Over the first painted board, once per options file.
void CAppController::ShowDirectionsOnce(HWND window) {
    CInitialization* options = CInitialization::Instance();
    if (!options->showDirections) return;
    RunPictureDialog(window, DialogLayoutOk, OkDialogProc, directionsPicture);
    options->showDirections = 0;
    SaveOptions();
}

// Every write of the options file takes the page shown along, for the next run. A page
// turn alone does not write it: a run that is killed opens the next one on the page of
// the last write.
void CAppController::SaveOptions() {
    CInitialization* options = CInitialization::Instance();
    options->lastPage = CPageSelector::Instance()->page;
    options->Save();
}

namespace {

RECT Place(const PicturePlace& at) { return RECT{at.x, at.y, at.x + at.width, at.y + at.height}; }

// The fresh start's question, laid out as the generator drew it.
bool AskForFreshStart(HWND window) {
    const YesNoPicture question = {
        freshStartPicture, SIZE{freshStartPictureSize, freshStartPictureSize},
        Place(freshStartYes), Place(freshStartNo),
        yesButtonUp, yesButtonDown, noButtonUp, noButtonDown};
    return AskYesNo(window, question);
}

}  // namespace

void CAppController::StartAfresh(HWND window) {
    // The picture needs the mouse: a piece in the hand goes back, a reward ends. It lies
    // over the page, not the picture book, whose cards would show the pages as they were.
    CloseBook(window, 0);
    view.CancelDrag(window);
    view.EndCelebration(window);
    const bool yes = AskForFreshStart(window);
    LogMessage("StartAfresh: %s", yes ? "yes" : "no");
    if (yes) {
        PuzzleFileOps* store = PageSaveFiles();
        const int written = StartEveryPageAfresh(
            [store](const char* slot, int placed, const std::vector<SaveRecord>& records) {
                return store->WritePageRecords(slot, placed, records);
            });
        LogMessage("StartAfresh: %i of %i pages written new", written, pageCount);
        // The page shown is built again from its new save, without saving the old one
        // over it; on the title the board is built when it is entered.
        if (mode != ModeTitle) document.BuildScene(window);
    }
    SetFocus(window);
}

void CAppController::OnClose(HWND window) {
    StopPlay(window);
    // Its result is not used: closing cannot be cancelled.
    RunPictureDialog(window, DialogLayoutQuit, QuitDialogProc, endingPicture);
    EndRun(window);
}

void CAppController::StopPlay(HWND window) {
    // No hold may ask to close again behind the ending picture, nor bedtime come.
    lock.Stop(window);
    // The page, not the book, lies behind the ending picture; it is saved as it was.
    CloseBook(window, 0);
    KillTimer(window, kBedtimeTimerId);
    // A piece still in the player's hand goes back first: the dialog needs the mouse,
    // and the page must be saved whole.
    view.CancelDrag(window);
    view.EndCelebration(window);
}

void CAppController::EndRun(HWND window) {
    // The page is saved only once one has been built in this run (the board was
    // entered): a close from the title screen must not overwrite a stored page with
    // an empty scene.
    if (mode != ModeTitle) {
        document.ChangePage(window, 2);
        SaveOptions();
    }
    musicPlayer.Stop();
    DestroyWindow(window);
}

void CAppController::ApplyBedtime(HWND window) {
    bedtime.SetMinutes(CInitialization::bedtimeMinutes);
    if (testBedtimeSeconds && bedtime.state() == CBedtime::Playing)
        bedtime.SetPlayTime(testBedtimeSeconds * 1000);
    LogMessage("Bedtime: %i minutes, %u ms left", CInitialization::bedtimeMinutes,
               static_cast<unsigned>(bedtime.PlayLeft()));
    FollowBedtime(window);
}

void CAppController::FollowBedtime(HWND window) {
    if (bedtime.state() == CBedtime::Playing)
        SetTimer(window, kBedtimeTimerId, kBedtimeTickMs, nullptr);
    else
        KillTimer(window, kBedtimeTimerId);
}

void CAppController::OnBedtimeTick(HWND window) {
    // Another picture (the directions, About) has the window disabled: bedtime waits
    // until it has gone, so the sleepy picture never lies over another one.
    if (!IsWindowEnabled(window)) return;
    if (bedtime.Poll() == BedtimeSleep) GoToSleep(window);
}

void CAppController::GoToSleep(HWND window) {
    KillTimer(window, kBedtimeTimerId);
    LogMessage("Bedtime: sleepy");
    // The page is left as a page turn leaves it: the book closed, the piece in the hand
    // back where it lay, the reward and the pulse gone, the page saved (once one was built).
    CloseBook(window, 0);
    view.EndPulse(window);
    view.EndCelebration(window);
    view.CancelDrag(window);
    if (mode != ModeTitle) document.ChangePage(window, 2);
    // The picture fades in over what the window shows: that must be the page as saved.
    if (mode == ModeBoard) view.Redraw(window);
    UpdateWindow(window);
    musicPlayer.PlayTune(lullabyTune, window);
    if (sleepy.Run(window) == BedtimeWake) {
        LogMessage("Bedtime: ten more minutes");
        musicPlayer.PlayTune(gameTune, window);
        FollowBedtime(window);
        SetFocus(window);
        return;
    }
    LogMessage("Bedtime: good night");
    StopPlay(window);
    EndRun(window);
}

void CAppController::OnQueryEndSession(HWND) {
    LogMessage("WM_QUERYENDSESSION");
    SaveProgress();
}

void CAppController::OnEndSession(HWND, bool ending) {
    LogMessage("WM_ENDSESSION: wParam = %i", ending ? 1 : 0);
    if (ending) SaveProgress();
}

// The page as it is now, without ending a drag or changing anything the player sees:
// the session may still go on. Only a page built in this run is saved.
void CAppController::SaveProgress() {
    if (mode != ModeTitle) document.SavePage();
    SaveOptions();
}

void CAppController::OnActivateApp(HWND window, int active) {
    LogMessage("WM_Activateapp: wParam = %i", active);
    // Away from the game the idle step stops; a pulse due meanwhile must not burst out
    // on coming back. A piece in the hand (held or carried) goes back: the pointer is
    // elsewhere now.
    if (!active) {
        view.EndPulse(window);
        view.CancelDrag(window);
    }
    // Bedtime counts only the time the game is played.
    bedtime.SetActive(active != 0);
    // Stops the tune on deactivation and starts it again from the beginning on activation.
    musicPlayer.OnActivate(active, window);
    // Without a window manager the platform may have minimised the full-screen window
    // when it lost the activation; getting it back returns the game to the player.
    if (active) PostMessageA(window, UM_RESTOREWINDOW, 0, 0);
}

void CAppController::OnRestoreWindow(HWND window) {
    if (mainWindow && mainWindow->hwnd == window) mainWindow->RestoreFullScreen();
}

void CAppController::OnKeyDown(HWND window, unsigned key) {
    // The book's way back comes first: under the child lock too, Escape closes the book,
    // and never the game from it.
    if (IsBookOpen() && (key == VK_ESCAPE || key == VK_HOME)) {
        CloseBook(window, 0);
        return;
    }
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    // The grown-ups' word, the child lock's word and the keys the lock holds back while
    // on come next.
    if (grownUpsWord.Feed(key, ctrl, shift)) {
        OpenGrownUps(window);
        return;
    }
    if (lock.TakesKey(window, key, ctrl, shift)) return;
    if (mode == ModeTitle && (key == VK_RETURN || key == VK_SPACE)) {
        LogMessage("VK_RETURN");
        PostMessageA(window, WM_COMMAND, ID_PLAY, 0);
    }
    // The music switch works wherever the music plays: on the title and on the board.
    if (key == 'M' && mode != ModeEnteringBoard) {
        LogMessage("VK_M");
        PostMessageA(window, WM_COMMAND, ID_MUSIC, 0);
    }
    // Behind the book the board's keys do nothing.
    if (mode != ModeBoard || IsBookOpen()) return;
    // Any key is the player doing something: the next-page button need not ask any more.
    view.EndPulse(window);
    switch (key) {
    case VK_ESCAPE:
        // At once: no ending picture, no save, no music stop.
        DestroyWindow(window);
        break;
    case VK_PRIOR:
    case VK_UP:
        boardScreen.PressButton(window, ID_PREVPAGE);
        break;
    case VK_NEXT:
    case VK_DOWN:
        boardScreen.PressButton(window, ID_NEXTPAGE);
        break;
    case 'C':
        boardScreen.PressButton(window, ID_CLEAR);
        break;
    case 'I':
        boardScreen.PressButton(window, ID_INFO);
        break;
    case 'Q':
        LogMessage("VK_Q");
        boardScreen.PressButton(window, ID_QUIT);
        break;
    case VK_HOME:
        PostMessageA(window, WM_COMMAND, ID_BOOK, 0);
        break;
    default:
        break;
    }
}

void CAppController::OnTimer(HWND window, UINT_PTR id) {
    if (id == kBedtimeTimerId) {
        OnBedtimeTick(window);
        return;
    }
    if (id != CChildLock::kTimerId) return;
    // A grown-up's completed hold does what the button would have done; behind the book
    // only the keys' hold to quit is there.
    const bool onBoard = mode == ModeBoard && !IsBookOpen();
    const int granted = lock.OnTimer(window, onBoard, GetTickCount());
    if (granted == ID_QUIT) PostMessageA(window, WM_CLOSE, 0, 0);
    if (granted == ID_CLEAR && onBoard) {
        view.ClearBoard(window);
        SetFocus(window);
    }
}

int CAppController::OnCommand(HWND window, int id) {
    // Under the child lock a click or key press of quit or clear does nothing by itself.
    if (lock.Blocks(id)) return 0;
    // The board's buttons and keys do nothing behind the book.
    if (IsBookOpen() && id >= ID_QUIT && id <= ID_CLEAR) return 0;
    switch (id) {
    case ID_PLAY:
        MakeCurrent(&boardScreen);
        boardScreen.Enter(window);
        PostMessageA(window, UM_CREATECONTROLS_BOARD, 0, 0);
        // Only hidden now: destroying it would hold up the board's first paint, so it
        // goes once the board is on the screen (OnQueueEmpty).
        titleScreen.HideControls();
        mode = ModeEnteringBoard;
        return 1;
    case ID_QUIT:
        PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    case ID_INFO:
        // The board behind the picture shows the page alone.
        view.EndCelebration(window);
        document.ChangePage(window, 2);
        if (RunPictureDialog(window, DialogLayoutOk, AboutDialogProc, aboutPicture) == AboutEndGrownUps) {
            OpenGrownUps(window);
            return 1;
        }
        SetFocus(window);
        return 1;
    case ID_PREVPAGE:
    case ID_NEXTPAGE:
        // The sound starts, and the focus comes back from the button clicked, once the
        // new page is on the screen: under Wine each costs a tenth of the turn, which
        // the player would otherwise wait through.
        soundWhenShown = SoundChangePage;
        focusWhenShown = true;
        document.ChangePage(window, id == ID_PREVPAGE ? 0 : 1);
        boardScreen.RedrawPageLabel(window);
        return 1;
    case ID_CLEAR:
        view.ClearBoard(window);
        SetFocus(window);
        return 1;
    case ID_BOOK:
        OpenBook(window);
        return 1;
    case ID_MUSIC: {
        CInitialization* options = CInitialization::Instance();
        options->musicOn = options->musicOn ? 0 : 1;
        musicPlayer.SetMusicOn(options->musicOn, window);
        SaveOptions();
        return 1;
    }
    default:
        return 0;
    }
}

// The pointer's client position is mapped to the game's own picture, where the view
// picks, drags and places: the placing tolerance and the cursor's hot spot mean there
// what they mean on a screen of the game's size.
void CAppController::OnMouseMove(HWND window, int x, int y) {
    // A button window may hold the focus after a click; the board keys need it back.
    if (GetFocus() != window) SetFocus(window);
    // Over the book there is nothing to pick up.
    if (IsBookOpen()) return;
    const POINT at = CPresentation::Instance().ToGame(x, y);
    view.OnMouseMove(window, at.x, at.y);
}

void CAppController::OnLButtonDown(HWND window, int x, int y) {
    const POINT at = CPresentation::Instance().ToGame(x, y);
    if (BookTakesPress(window, at)) return;
    view.OnLButtonDown(window, at.x, at.y);
}

void CAppController::OnLButtonUp(HWND window, int x, int y) {
    if (swallowRelease || IsBookOpen()) {
        swallowRelease = false;
        return;
    }
    const POINT at = CPresentation::Instance().ToGame(x, y);
    view.OnLButtonUp(window, at.x, at.y);
}

void CAppController::OnSize(HWND window, int width, int height) {
    if (!CPresentation::Instance().SetClientSize(width, height)) return;
    // The kept context may not follow a window whose frame changed.
    view.ReleaseWindowDC();
    titleButtonGroup.PlaceButtons();
    boardButtonGroup.PlaceButtons();
    InvalidateRect(window, nullptr, FALSE);
}

bool CAppController::OnSysKeyDown(HWND window, unsigned key, bool repeat) {
    if (key != VK_RETURN) return false;
    if (!repeat) SwitchScreenChoice(window);
    return true;
}

// Full screen <-> window, remembered in the options for the next run.
void CAppController::SwitchScreenChoice(HWND window) {
    // A piece in the player's hand goes back: the window is about to move under it.
    view.CancelDrag(window);
    CInitialization* options = CInitialization::Instance();
    options->windowed = options->windowed ? 0 : 1;
    LogMessage("Alt+Enter: windowed = %i", options->windowed);
    if (mainWindow) {
        if (options->windowed) mainWindow->ShowWindowed();
        else mainWindow->ShowFullScreen();
    }
    SaveOptions();
    // The frame changed: everything is drawn again, frame and buttons too.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    SetFocus(window);
}

void CAppController::OnDrawItem(const DRAWITEMSTRUCT* item, int id) {
    if (currentScreen) currentScreen->DrawItem(item, id);
}

void CAppController::OnCreateControls(HWND window) {
    if (currentScreen) currentScreen->CreateControls(window);
    // Behind the title the board's buttons are made too, hidden: Play then only shows
    // them, at a fifth of the cost.
    if (currentScreen == &titleScreen) boardScreen.MakeControls(window);
    // The keys go to the main window, not to a new button.
    SetFocus(window);
}
