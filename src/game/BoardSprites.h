#pragma once

#include "game/SpriteSpec.h"

// The board scene's own sprites, made after a page's pieces: the five button images
// (two rows each: up and pushed) exactly under the button windows, and the page label
// (31 rows, the row is the page number). Their ids are the buttons' commands and 10006.
const int kBoardButtonCount = 5;
const int kFirstButtonId = 10001;  // quit, info, previous page, next page, clear
const int kPageLabelId = 10006;

extern const SpriteSpec boardButtonSprites[kBoardButtonCount];
extern const char* const boardButtonSpriteFiles[kBoardButtonCount];
// Its row is set to the current page just before the sprite is made.
extern const SpriteSpec pageLabelSprite;

// Where the board screen draws the page label cell.
const int kPageLabelX = 459;
const int kPageLabelY = 704;
