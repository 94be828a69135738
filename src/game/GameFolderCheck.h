#pragma once

// The game cannot start without its own pictures: a player who copied only the exe
// would get a black full-screen window with no way out. The entry checks for them
// before the display mode changes and tells the player what to do.

// True when the title picture and the board background can be read from the data
// folder, with the readers the screens use.
bool GameFolderIsWhole();

// What the player is told when they cannot.
extern const char gameFolderNotWholeText[];
