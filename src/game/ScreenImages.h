#pragma once

#include "imaging/FrameSet.h"

// The image descriptors of the screens and their buttons. Frame 0 of a button is its
// up look, frame 1 its pushed look. The screen pictures are complete from the start;
// the button descriptors start empty and are filled by the screens before their
// images are loaded.

extern const FrameSet titlePictureFrames;  // "\data2\m0008.dat", 460 x 468
extern const FrameSet titleTileFrames;     // "\data2\m0009.dat", its top-left 8 x 8 tiles the title
extern const FrameSet pageLabelFrames;     // "\data2\m0010.dat", cell k = page k

enum BoardButton { QuitButton, InfoButton, PrevPageButton, NextPageButton, ClearButton };
const int boardButtonCount = 5;

extern FrameSet playButtonFrames;
extern FrameSet boardButtonFrames[boardButtonCount];

// Fill the descriptors: the play button's, and the five board buttons' in the order above.
void FillPlayButtonFrames();
void FillBoardButtonFrames();
