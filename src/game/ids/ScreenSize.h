#pragma once

// Size of the window, of the display mode and of every full-screen drawing surface;
// never changed at run time. Defined with the other globals in app/Globals.cpp.
extern int screenWidth;
extern int screenHeight;
