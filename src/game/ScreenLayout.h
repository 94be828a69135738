#pragma once

// Where the two screens put their pictures and buttons, as plain numbers and file
// names, shared by the game and the content generator (which draws every picture,
// button face and label cell to these places and sizes). Free of any platform header.
// The game's image descriptors, button windows and board sprites are all made from it.

#include "game/ids/ButtonCounts.h"
#include "game/ids/Commands.h"

// A picture button: the command it sends (also its window's control id and the id of
// its sprite on the board), the file holding its two faces stacked (up above pushed),
// and its window's place and size on the screen, which is each face's size.
struct ScreenButton {
    int commandId;
    const char* fileName;
    int x, y, width, height;
};

// The top of the bar along the bottom edge of the board that holds its buttons.
const int buttonBarTop = 693;

extern const ScreenButton titleButtons[titleButtonCount];  // play
// Quit, info, previous page, next page, clear: along the bottom edge, in command order.
extern const ScreenButton boardButtons[boardButtonCount];

// A picture and where its top-left corner goes on the screen.
struct ScreenPicture {
    const char* fileName;
    int x, y, width, height;
};

// The wooden table every page lies on, as 0xRRGGBB: the plain colour of the bars beside
// the picture where a screen of another shape shows it scaled.
const unsigned tableColour = 0xD9A566;

// Centred on the title screen.
extern const ScreenPicture titlePicture;
// Drawn every tileStep pixels, each tile covers the one before except its top-left
// tileStep x tileStep pixels, so only that corner shows, repeated over the title screen.
extern const ScreenPicture titleTile;
const int tileStep = 8;
// Behind every page.
extern const ScreenPicture boardBackground;

// The page labels: one file of cells stacked from the top, cell k the label of page k
// (cell 0 is never shown), drawn between the two page buttons.
const int pageLabelCellCount = 31;
struct LabelStrip {
    const char* fileName;
    int x, y;
    int cellWidth, cellHeight;
};
extern const LabelStrip pageLabelStrip;
// The id of the page label's sprite on the board, after the buttons' commands.
const int pageLabelId = ID_CLEAR + 1;
