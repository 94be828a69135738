#pragma once
#include <string>

#include "Image.h"

// How a page looks when the player first sees it and when it is complete, composed
// from the written images as the game stacks them.
struct PageViews {
    Image fresh, done;
};

// Draws page p (1 to 30) and writes the four images of each of its pieces into the
// Data2 folder. board is the board background the images are blended with.
bool WritePage(int page, const Image& board, const std::string& data2, PageViews* views);

// The files of piece numbers that belong to no page: small plain pieces.
bool WriteSparePiece(int piece, const Image& board, const std::string& data2);
