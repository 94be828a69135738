#pragma once
#include <vector>

// What each page shows: the scenery behind the pieces and one kind of object per piece,
// in piece order. Piece 0 sits at the top-left corner of its page's picture.
struct PageTheme {
    const char* backdrop;
    std::vector<const char*> kinds;
};

const std::vector<PageTheme>& PageThemes();  // 30 pages, page 1 first
