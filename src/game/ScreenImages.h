#pragma once

// The image descriptors of the screens and their buttons, and the tables their button
// windows are made from, all made from the screen layout (game/ScreenLayout.h). Frame 0
// of a button is its up look, frame 1 its pushed look. The screen pictures are complete
// from the start; the button descriptors start empty and are filled by the screens
// before their images are loaded. Each is made on first use (app/Globals.cpp makes them
// in their place among the global objects).

#include "game/ScreenLayout.h"
#include "imaging/FrameSet.h"
#include "widgets/ButtonGroup.h"

const FrameSet& titlePictureFrames();
const FrameSet& titleTileFrames();
const FrameSet& pageLabelFrames();  // cell k = page k

FrameSet& playButtonFrames();
FrameSet* boardButtonFrames();  // boardButtonCount of them

// Fill the descriptors: the play button's, and the five board buttons' in layout order.
void FillPlayButtonFrames();
void FillBoardButtonFrames();

// The frames of a picture shown whole, and the cells of the page label strip.
struct FrameRect WholeFrame(const ScreenPicture& picture);
struct LabelCells {
    struct FrameRect cells[pageLabelCellCount];
};
LabelCells CellsOf(const LabelStrip& strip);

// The button windows of the title and of the board, in layout order; CreateButtons
// fills in their handles.
ButtonDef (&titleButtonDefs())[titleButtonCount];
ButtonDef (&boardButtonDefs())[boardButtonCount];
