#pragma once

// The buttons of the two screens: the title's play button and the board's five. Their
// places and files are in game/ScreenLayout.h; the button records are sized by these.
const int titleButtonCount = 1;
const int boardButtonCount = 5;
