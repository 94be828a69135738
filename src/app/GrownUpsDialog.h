#pragma once

// The grown-ups' picture as a modal dialog over the main window: a row of picture buttons
// per setting (game/GrownUpsLayout.h) showing the value chosen now, and OK. A press on a
// setting's button takes effect at once, through the controller; OK and Escape close it.

#include <windows.h>

#include "game/GrownUpsChoices.h"

class CAppController;

// What the dialog ends with besides IDOK and IDCANCEL: the fresh start's button, which
// closes the picture first, so that the question it asks is not shown on top of it; or
// the id of a screen button that switches the screen, which is done with the picture
// closed (it opens again over the screen switched).
enum { GrownUpsEndFreshStart = 3 };

// The settings as the options hold them now.
GrownUpsSettings CurrentGrownUpsSettings();

// Shows the picture over `owner` until it is closed; returns how it ended (as
// RunPictureDialog does).
INT_PTR RunGrownUpsDialog(HWND owner, CAppController& controller);

INT_PTR CALLBACK GrownUpsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
