// Every global object of the game's construction order, in one file, so that they are
// built in the order written here and torn down in the reverse order (C++ orders the
// construction of globals only within one file). The order of construction is:
//
//   1. animation document
//   2. animation view
//   3. button image descriptors (their image paths are in the screen layout)
//   4. button sets of the title and the board screens
//   5. singleInstance
//   6. directory string
//   7. screen image descriptors: title picture, tile, page label strip
//   8. currentScreen, previousScreen, boardScreen, titleScreen
//   9. the options file's path (one string)
//  10. music player
//  11. data-file and save-slot name tables with the page layouts (the board background
//      path is in the screen layout)
//  12. button-window maps and button subclass records (their invariant is stated in
//      widgets/ButtonSubclass.h)
//  13. controller, last of all: it takes the cursor set (and the sound player) that
//      the view's construction made.
//
// Single instances (cursor set, sound player, page selector, ...) are made on first
// use by their Instance accessors, not here. The constant tables (the screen layout,
// the page table, plain values such as screenWidth) are complete before any of these
// are built. The objects of 3, 6, 7, 9, 11 and 12 belong to lower folders, which keep
// them behind accessors; they are made here all the same (MadeHere below).

#include "app/Globals.h"

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/CCursorSet.h"
#include "app/CSingleInstance.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/ScreenImages.h"
#include "screens/CBoardScreen.h"
#include "screens/CTitleScreen.h"
#include "music/CMusicPlayer.h"
#include "persistence/CInitialization.h"
#include "persistence/Paths.h"
#include "widgets/ButtonGroup.h"
#include "widgets/ButtonSubclass.h"

int appActive = 1;

// In its own section marked shared, so every process of this exe sees one variable.
HWND sharedMainWindow __attribute__((section(".shared"), shared)) = nullptr;

CFullScreenWindow* mainWindow = nullptr;

namespace {

// The objects a lower folder owns live there as function-local statics behind an
// accessor of their own name, so that folder links to nothing above it. Each is made
// here, at its place in the order, by a first call, and so is torn down in the reverse
// order too, interleaved with the objects defined here.
struct MadeHere {
    template <typename... Objects>
    explicit MadeHere(const Objects&...) {}
};

}  // namespace

// 1, 2: the document makes the page selector and the piece groups, the view the
// cursor set and the sound player.
CAnimDoc document;
CAnimView view(*CCursorSet::Instance());

// 3: empty until the screens fill them.
const MadeHere buttonFrames(playButtonFrames(), boardButtonFrames());

// 4
CPlainButtonGroup titleButtonGroup(titleButtonCount);
CTrackingButtonGroup boardButtonGroup(boardButtonCount, &view);

// 5
CSingleInstance singleInstance;

// 6
const MadeHere directoryString(currentDirectory());

// 7: complete from the start.
const MadeHere screenFrames(titlePictureFrames(), titleTileFrames(), pageLabelFrames());

// 8
CScreen* currentScreen = nullptr;
CScreen* previousScreen = nullptr;
CBoardScreen boardScreen(document, view, boardButtonGroup);
CTitleScreen titleScreen(titleButtonGroup);

// 9
const MadeHere optionsPath(CInitialization::optionsPath());

// 10
CMusicPlayer musicPlayer;

// 11
const MadeHere nameTables(catalogueTables());

// 12: the maps before the records, whose destructors unhook and so use the maps.
const MadeHere buttonMaps(trackingButtonMap(), plainButtonMap());
const MadeHere buttonRecords(trackingSubclasses(), plainSubclasses());
CButtonSubclassesEnd buttonSubclassesEnd;

// 13
CAppController controller;
