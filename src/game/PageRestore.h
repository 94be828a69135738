#pragma once

#include <vector>

#include "persistence/SaveRecord.h"

struct PageLayout;

// A page's sprites made whole from the records its save file gave, so the page shows
// every one of its pieces exactly once, either loose or placed, where it can be played.
//
// Of the records it keeps the first of each of the page's own sprites; other pages'
// sprites and repeats are passed over. A sprite the records do not supply is taken as
// the fresh page has it. A piece whose four sprites do not show one of its two states
// (loose: loose sprite and hole shown; placed: placed sprite alone shown) goes back
// loose.
//
// Where each sprite lies comes from the page table, whatever an old or damaged save
// says, except for a loose piece: it stays where the save put it while at least half of
// it lies on the board above the button bar (LooseWithinReach). Its lifted sprite, which
// the pointer's press is tested against, always lies over it as the table has the two.
struct RestoredPage {
    // Every sprite of the page once, in the order to make them (the back first): the
    // records kept, in their order, then the sprites they did not supply in the order
    // of a fresh page. visible is 0 or 1.
    std::vector<SaveRecord> sprites;
    // Pieces shown placed.
    int placedCount = 0;
};

RestoredPage RestorePage(const std::vector<SaveRecord>& records, const PageLayout& layout);

// The sprites of a page: four for each piece. A save of the page holds no more records.
int PageSpriteCount(const PageLayout& layout);

// A loose image of piece number `piece` (its size from the page table) with its top-left
// corner at (x, y) has at least half of its pixels on the board above the button bar.
bool LooseWithinReach(int piece, int x, int y);
