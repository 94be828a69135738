// Every global object of the game, in one file so that they are built in the order
// written here and torn down in the reverse order. The order of construction is:
//
//   1. animation document
//   2. animation view
//   3. button image descriptors and button image paths (constant data, game/ScreenImages)
//   4. button sets of the title and the board screens  (widgets)
//   5. singleInstance
//   6. directory string and file helpers                (imaging/persistence)
//   7. screen image descriptors: title picture, tile, page label strip (game/ScreenImages)
//   8. currentScreen, previousScreen, boardScreen, titleScreen
//   9. options-file path strings                        (persistence)
//  10. music player                                     (music)
//  11. board background path, data-file and save-slot name tables (game/Catalogue)
//  12. button-window maps and button subclass records   (widgets/ButtonSubclass.cpp,
//      kept there with the invariant they share)
//  13. controller, last of all: it takes the cursor set (and the sound player) that
//      the view's construction made.
//
// Single instances (cursor set, sound player, page selector, ...) are made on first
// use by their Instance accessors, not here.

#include "app/Globals.h"

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/CCursorSet.h"
#include "app/CSingleInstance.h"
#include "game/screens/CBoardScreen.h"
#include "game/CPageSelector.h"
#include "game/screens/CTitleScreen.h"
#include "music/CMusicPlayer.h"
#include "persistence/PuzzleFileOps.h"
#include "widgets/ButtonGroup.h"

int screenWidth = 1024;
int screenHeight = 768;
int appActive = 1;

// In its own section marked shared, so every process of this exe sees one variable.
HWND sharedMainWindow __attribute__((section(".shared"), shared)) = nullptr;

CFullScreenWindow* mainWindow = nullptr;

// 1, 2: the document makes the page selector and the piece groups, the view the
// cursor set and the sound player.
CAnimDoc document;
CAnimView view(*CCursorSet::Instance());

// 4
CPlainButtonGroup titleButtonGroup(TitleButtonCount);
CTrackingButtonGroup boardButtonGroup(BoardButtonCount, &view);

// 5
CSingleInstance singleInstance;

// 8
CScreen* currentScreen = nullptr;
CScreen* previousScreen = nullptr;
CBoardScreen boardScreen(document, view, boardButtonGroup);
CTitleScreen titleScreen(titleButtonGroup);

// 10
CMusicPlayer musicPlayer;

// 13
CAppController controller;

// The save files of the pages the page selector chooses; made on first use, like the
// other single instances.
PuzzleFileOps* PuzzleFileOps::Instance() {
    static PuzzleFileOps instance(*CPageSelector::Instance());
    return &instance;
}
