#pragma once

// The process-wide values and the global objects of the game's construction order.
// Those objects are all defined in Globals.cpp, in that order (the objects declared in
// the headers of their own folders among them); C++ orders construction only within
// one file.

#include <windows.h>

#include "game/ids/ScreenSize.h"

class CAnimDoc;
class CAnimView;
class CFullScreenWindow;
class CSingleInstance;
class CAppController;
class CScreen;
class CTitleScreen;
class CBoardScreen;
class CPlainButtonGroup;
class CTrackingButtonGroup;
class CMusicPlayer;

// Nonzero while the game is the active application; written only by the window
// procedure on WM_ACTIVATEAPP.
extern int appActive;

// The main window of the copy that owns the single-instance mutex. Shared by every
// process started from the same exe, so a second copy can bring the first forward.
extern HWND sharedMainWindow;

// The one main-window object; null until its constructor has returned (so nothing
// reached from WM_CREATE may use it).
extern CFullScreenWindow* mainWindow;

// The title's play button and the board's five buttons.
extern CPlainButtonGroup titleButtonGroup;
extern CTrackingButtonGroup boardButtonGroup;

// The board's scene and the view that shows it; linked by the entry function.
extern CAnimDoc document;
extern CAnimView view;

extern CSingleInstance singleInstance;

// The screen being shown and the one before it; set only by the controller. Nothing
// reads previousScreen: it is one of the fixed globals, kept up to date on every switch.
extern CScreen* currentScreen;
extern CScreen* previousScreen;
extern CBoardScreen boardScreen;
extern CTitleScreen titleScreen;

// Plays the tune while the game is the active application.
extern CMusicPlayer musicPlayer;

extern CAppController controller;
