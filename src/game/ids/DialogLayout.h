#pragma once

// Where the picture dialogs put their one button, in pixels of the dialog's picture,
// shared by the game (whose dialog templates count in table units of dialogTableUnit
// pixels, widgets/DialogTemplate.h) and the content generator (which draws each
// dialog's picture at the dialog's size and the button's faces to fit its place). Free
// of any platform header.

#include "game/ids/ScreenSize.h"

struct DialogPlace {
    int width, height;                                // the dialog and its picture
    int buttonX, buttonY, buttonWidth, buttonHeight;  // its button and each of its faces
};

// About and the one-time directions, with the OK button.
constexpr DialogPlace okDialogPlace = {360, 360, 114, 296, 128, 50};
// The ending picture, over the whole screen, with the quit button.
constexpr DialogPlace quitDialogPlace = {screenWidth, screenHeight, 450, 696, 124, 52};

constexpr int dialogTableUnit = 2;
