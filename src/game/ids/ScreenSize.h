#pragma once

// Size of the window, of the display mode and of every full-screen drawing surface;
// never changed at run time, so constants every folder may read.
const int screenWidth = 1024;
const int screenHeight = 768;
