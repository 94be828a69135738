#pragma once

// Command identifiers: the control ids of the picture buttons, also posted as
// WM_COMMAND by the keyboard handler, so a key and a click run the same code. The music
// switch has a key only (10006 is the page label sprite's identifier); the picture book
// opens by its key or by a click on the page label.
enum {
    ID_PLAY = 10000,
    ID_QUIT = 10001,
    ID_INFO = 10002,
    ID_PREVPAGE = 10003,
    ID_NEXTPAGE = 10004,
    ID_CLEAR = 10005,
    ID_MUSIC = 10007,
    ID_BOOK = 10008,
};

// Private messages posted to the main window: create a screen's button windows after
// the message that asked for them has been handled, and follow the board's first paint
// (the one-time directions) once that paint is done, so painting never opens a dialog.
// UM_RESTOREWINDOW asks the main window to come back full screen if the platform left it
// minimised or out of its display mode (after a picture dialog, on activation); it is
// posted so the platform's own handling of what happened is over first.
enum {
    UM_CREATECONTROLS_BOARD = 2024,
    UM_CREATECONTROLS_TITLE = 2025,
    UM_FIRSTBOARDPAINT = 2026,
    UM_RESTOREWINDOW = 2027,
};
