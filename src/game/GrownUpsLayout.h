#pragma once

// The grown-ups' picture: one row of big picture buttons per setting, each button one
// value of its row, and the OK button that closes it; and the small gear on the About
// picture that a grown-up holds to open it. Plain numbers and resource names, shared by
// the game and the content generator, which draws every face to these places and sizes.

#include "game/ids/DialogLayout.h"
#include "game/ids/ScreenSize.h"

enum GrownUpsRow {
    GrownUpsMusic,    // 0 off, then a VolumeLevel (1 quiet, 2 medium, 3 loud)
    GrownUpsSounds,   // a VolumeLevel, 0 off to 3 loud
    GrownUpsScreen,   // 0 full screen, 1 a window
    GrownUpsLock,     // the child lock: 0 off, 1 on
    GrownUpsHelp,     // the helping hand: 0 off, 1 on
    GrownUpsBedtime,  // minutes of play: 0 never, 10, 20, 30
    GrownUpsFresh,    // every page new again: one button, it has no value to show
    GrownUpsRowCount
};

struct GrownUpsBox {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// One button: its control id in the dialog, the row and the value it chooses, its box on
// the picture, and its two faces (bitmap resources): up, and chosen (also shown while it
// is pushed).
struct GrownUpsButton {
    int id;
    int row;
    int value;
    GrownUpsBox box;
    const char* upFace;
    const char* onFace;
};

// The picture fills the game's screen.
const int grownUpsWidth = screenWidth, grownUpsHeight = screenHeight;
// The rows, top to bottom, and the button slots along each, left to right.
const int grownUpsRowTop = 96, grownUpsRowStep = 84;
const int grownUpsSlotLeft = 320, grownUpsSlotStep = 170;
const int grownUpsFaceWidth = 150, grownUpsFaceHeight = 76;

const int grownUpsFirstId = 100;
const int grownUpsButtonCount = 19;
extern const GrownUpsButton grownUpsButtons[grownUpsButtonCount];
// The button with control id `id`, or null.
const GrownUpsButton* GrownUpsButtonById(int id);

// The OK button (IDOK), with the About picture's OK faces; it lies on the same paper.
extern const GrownUpsBox grownUpsOk;
// The words of the picture (its title and each row's name) come on a strip of their own
// in every language, laid on the picture here; the picture itself has none.
extern const GrownUpsBox grownUpsWords;
// Each row's own picture, and the gear beside the title, lie left of the strip.
const int grownUpsRowPictureX = 30, grownUpsRowPictureSize = 64;
// Where row r's name goes on that strip (its middle), in the strip's own pixels.
int GrownUpsRowNameY(int row);
extern const GrownUpsBox grownUpsTitleBox;  // the title, in the strip's pixels

// The gear on the About picture (360 x 360) a grown-up holds to open this picture.
extern const GrownUpsBox aboutGear;
const int aboutPictureSize = okDialogPlace.width;
// True when (x, y) of an About picture shown width x height pixels large lies on the gear.
bool AboutGearAt(int x, int y, int width, int height);
