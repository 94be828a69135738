#pragma once

// A yes-or-no picture: a borderless picture dialog with two picture buttons, a yes and a
// no, that ask a grown-up before something that cannot be undone. Only a click on yes
// says yes: Escape, Enter and a click on no say no, and the keyboard starts on no, so a
// key pressed by chance cannot say yes.

#include <windows.h>

struct YesNoPicture {
    const char* background;  // the picture, a bitmap resource as large as the dialog
    SIZE size;               // in pixels, even numbers
    RECT yes, no;            // the buttons' places on the picture, even numbers
    const char* yesUp;       // the buttons' faces, as large as their places
    const char* yesDown;
    const char* noUp;
    const char* noDown;
};

// Shows the picture modally over owner, centred on the game's picture. True only when
// its yes button was clicked; false for no, and when the dialog could not be made.
bool AskYesNo(HWND owner, const YesNoPicture& picture);
