#pragma once

// Modal picture dialogs: a background bitmap from the program's resources fills
// the borderless dialog and one owner-drawn button shows an up or a down bitmap.

#include <windows.h>

// The BITMAP resources of the dialogs: their pictures, and the faces of their buttons.
extern const char aboutPicture[];       // About, with an OK button
extern const char directionsPicture[];  // the one-time directions, with an OK button
extern const char endingPicture[];      // the ending picture, with a Quit button
extern const char sleepyPicture[];      // bedtime's night scene, with no button: it goes by itself
extern const char sleepyWords[];        // and its words, laid on it (game/SleepyLayout.h)
extern const char grownUpsPicture[];       // the grown-ups' settings, in no language
extern const char grownUpsWordsPicture[];  // and its words, laid on it (game/GrownUpsLayout.h)
extern const char okButtonUp[];
extern const char okButtonDown[];
extern const char quitButtonUp[];
extern const char quitButtonDown[];

// Builds layout n's template and runs it modally over `owner` with `procedure`;
// `background` (a bitmap resource name) reaches the procedure as its init
// parameter. Returns the dialog's end code, 0 when no template could be made
// (after telling the player), -1 when the dialog could not be created. An owner left
// minimised when the dialog ends is sent UM_RESTOREWINDOW.
INT_PTR RunPictureDialog(HWND owner, int n, DLGPROC procedure, const char* background);

// Runs the in-memory dialog template modally over `owner` with `procedure`, `param`
// reaching it as its init parameter, and sends a minimised owner UM_RESTOREWINDOW when
// it ends. Returns the dialog's end code, -1 when it could not be created.
INT_PTR RunDialogTemplate(HWND owner, HGLOBAL dialogTemplate, DLGPROC procedure, LPARAM param);

// OK dialogs (About, directions): the button ends with 1, Esc with 2.
INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The ending dialog: only its Quit button ends it (with 1); Esc does nothing.
INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Puts a picture dialog where the game's picture shows it, as large as the picture shows
// it: centred on the picture, its buttons scaled with it. Unscaled, on a main window at
// the screen's corner, that is CenterOnParent (dialog, 0). For WM_INITDIALOG.
void PlaceOnPicture(HWND dialog);

// Draws the dialog's picture `background` over the whole of it, as large as the dialog
// now is. For WM_ERASEBKGND; returns 1.
int ErasePicture(HWND dialog, HDC dc, const char* background);

// Centres `window` on its parent's right and bottom edges (for the main window at
// (0, 0), on the screen), then moves it `offset` pixels down.
void CenterOnParent(HWND window, int offset);

// Draws the bitmap resource `name` at its own size at (x, y). Returns 1.
int PaintBackground(HDC dc, const char* name, int x, int y);

// Draws the button face of an owner-drawn button: `down` while it is pushed,
// `up` otherwise, at (0, 0). Returns 0.
int DrawBitmapButton(const DRAWITEMSTRUCT* item, const char* down, const char* up);

// Copies the whole bitmap `name` to (x, y) of dc, or stretched to `size` when one is
// given (each pixel taking the nearest, as the game's scaled picture does); nothing when
// it cannot be loaded.
void BlitResourceBitmap(HDC dc, const char* name, int x, int y, const SIZE* size = nullptr);

// Transparent background, black text; returns the stock hollow brush.
HBRUSH TransparentControlColors(HDC dc);
