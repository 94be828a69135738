#include <windows.h>

#include "anim/CAnimDoc.h"
#include "app/Globals.h"
#include "app/CSingleInstance.h"
#include "base/Log.h"
#include "app/MainWindowProc.h"
#include "app/MessageLoop.h"
#include "app/CFullScreenWindow.h"
#include "game/CPageSelector.h"
#include "game/GameFolderCheck.h"
#include "music/CMusicPlayer.h"
#include "persistence/CInitialization.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "widgets/DialogTemplate.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // A second copy brings the first one forward and ends.
    if (!singleInstance.IsFirstInstance("Brixola2", "S-{5e0b7a21-c39d-4f62-8a17-d24e6b90f3c5}"))
        return 0;

    // Without its pictures the game could show nothing but a black screen with no way
    // out: say so while the desktop is still as it was, and stop.
    CaptureGameFolder();
    if (!GameFolderIsWhole()) {
        LogMessage("The game's pictures cannot be read.");
        MessageBoxA(nullptr, gameFolderNotWholeText, "Brixola2", MB_OK | MB_ICONERROR);
        return 1;
    }

    // WM_CREATE runs inside this constructor, builds the title screen and loads the
    // options; then the window takes the screen choice they hold: full screen with the
    // display mode switched (scaled where the switch fails), or a normal window.
    mainWindow = new CFullScreenWindow(MainWindowProc, "Brixola 2", "Brixola2", instance,
                                       showCommand, 100, 100, screenWidth, screenHeight,
                                       WS_POPUP, nullptr, &CInitialization::windowed);
    if (!mainWindow->hwnd) {
        LogMessage("No handle was created.");
        return 0;
    }
    sharedMainWindow = mainWindow->hwnd;

    // Until now the view and the sprite list report to nobody.
    document.LinkView(&view);
    // Pages are kept in their save files from here on; saves a crash cut short go first.
    PageSaveFiles()->Attach(&document);
    PageSaveFiles()->RemoveInterruptedSaves();
    document.saveOps = PageSaveFiles();
    static const char* const kTune[] = {gameTune};
    musicPlayer.folder = currentDirectory();
    musicPlayer.Play(kTune, mainWindow->hwnd);
    musicPlayer.enabled = 1;  // from now on every activation starts the tune again
    FillDialogLayouts();  // before any dialog can be shown

    const int exitCode = RunMessageLoop();
    // Restores the display mode.
    delete mainWindow;
    mainWindow = nullptr;
    return exitCode;
}
