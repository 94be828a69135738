#pragma once
#include <string>
#include <vector>

// What each page shows: the scenery behind the pieces and one kind of object per piece,
// in piece order. Piece 0 sits at the top-left corner of its page's picture.
struct PageTheme {
    const char* backdrop;
    std::vector<const char*> kinds;
};

const std::vector<PageTheme>& PageThemes();  // 30 pages, page 1 first

// Writes every page's scenery and kinds, one page a line ("page 1 meadow: sun cloud ..."),
// for review and for the tests that check each page's cast.
bool WriteCastList(const std::string& path);
